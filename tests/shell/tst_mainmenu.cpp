/*
 * Drives the main menu window through ShellHarness: choosing a task from the keyboard, the
 * database slot and Database file items, the working-language menu, exit, the first focus frame
 * and start notices. Each test builds a fresh harness and opens MainMenu with openMainMenu, which
 * waits for the window to become active so Alt shortcuts reach it. It then reads controls by
 * object name and checks h.ctx.state. Arrays of menu items are named name_0 to name_3, and
 * checkedItems scans them.
 */
#include "shellharness.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

namespace {

QAction* action(const ShellHarness& h, const QString& name)
{
    // Looks up a QAction on MainMenu by object name; the name is converted to Latin-1 for the
    // lookup.
    return h.control<QAction>("MainMenu", name.toLatin1());
}

// Checks only the four items array_0 to array_3 and returns the names of those checked. Tests
// expect exactly one name, so each array behaves as a single choice.
QStringList checkedItems(const ShellHarness& h, const char* array)
{
    QStringList checked;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i);
        if (action(h, name)->isChecked())
            checked << name;
    }
    return checked;
}

// Returns null if the window is missing or never becomes active; key clicks in the tests go to
// this window.
QWidget* openMainMenu(ShellHarness& h)
{
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    QWidget* menu = h.window("MainMenu");
    if (menu && !QTest::qWaitForWindowActive(menu))
        return nullptr;
    return menu;
}

} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT
private slots:
    void okOpensTheChosenTask_data();
    void okOpensTheChosenTask();
    void databaseSlotInForce_data();
    void databaseSlotInForce();
    void databaseMenuChoosesTheFile();
    void workingLanguageMenu_data();
    void workingLanguageMenu();
    void exitEndsAtOnce();
    void focusFrameShowsFromTheStart();
    void startNoticesAreToldOnceInTheWorkingLanguage();
};

// keys are letters pressed with Alt before Return. The last one decides the task, and with none
// the default Practice opens.
void MainMenuTest::okOpensTheChosenTask_data()
{
    QTest::addColumn<QList<int>>("keys");   // Alt+letter presses before Enter
    QTest::addColumn<QString>("opened");

    QTest::addRow("Enter on a fresh menu") << QList<int>{} << "Practice";
    QTest::addRow("Alt+T then Enter") << QList<int>{Qt::Key_T} << "Test";
    // Alt+P after Alt+T shows that the choice can be moved back before Enter.
    QTest::addRow("Alt+T, Alt+P, Enter") << QList<int>{Qt::Key_T, Qt::Key_P} << "Practice";
    QTest::addRow("Alt+R then Enter") << QList<int>{Qt::Key_R} << "Progress";
}

void MainMenuTest::okOpensTheChosenTask()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, opened);

    ShellHarness h;
    QWidget* menu = openMainMenu(h);
    QVERIFY(menu);
    QVERIFY(h.control<QRadioButton>("MainMenu", "practiceOption")->isChecked());
    // The database option is not visible in the default harness.
    QVERIFY(!h.control<QRadioButton>("MainMenu", "databaseOption")->isVisible());
    for (int key : keys)
        QTest::keyClick(menu, Qt::Key(key), Qt::AltModifier);
    QTest::keyClick(menu, Qt::Key_Return);

    QVERIFY(h.window(opened.toLatin1())->isVisible());
    // Opening a task unloads the main menu instead of only hiding it.
    QVERIFY(!h.loaded("MainMenu"));

    // Back on the main menu, Practice is the choice again.
    h.ctx.screens.unload(opened);
    QVERIFY(openMainMenu(h));
    QVERIFY(h.control<QRadioButton>("MainMenu", "practiceOption")->isChecked());
}

// Slot 0 uses the first bank just as slot 1 does. Slots 1 to 4 map in order to the four file
// items.
void MainMenuTest::databaseSlotInForce_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("checkedItem");

    // The English names; the stored labels stay Hungarian.
    QTest::addRow("no choice yet") << 0 << "Basic" << "en_data1.mdb" << "databaseFileAction_0";
    QTest::addRow("slot 1") << 1 << "Basic" << "en_data1.mdb" << "databaseFileAction_0";
    QTest::addRow("slot 2") << 2 << "Extension" << "antest1d.mdb" << "databaseFileAction_1";
    QTest::addRow("slot 3") << 3 << "Varnelli M." << "en_data2.mdb" << "databaseFileAction_2";
    QTest::addRow("slot 4") << 4 << "Other" << "en_data3.mdb" << "databaseFileAction_3";
}

// Only databaseSlot is set before opening, so the label, path and checked item are all derived
// from it when the menu opens.
void MainMenuTest::databaseSlotInForce()
{
    QFETCH(int, slot);
    QFETCH(QString, label);
    QFETCH(QString, file);
    QFETCH(QString, checkedItem);

    ShellHarness h;
    h.ctx.state.databaseSlot = qint16(slot);
    QVERIFY(openMainMenu(h));

    QCOMPARE(h.control<QLabel>("MainMenu", "databaseHeadingLabel")->text(),
             QStringLiteral("Selected database:"));
    QCOMPARE(h.control<QLabel>("MainMenu", "selectedDatabaseLabel")->text(), label);
    QCOMPARE(h.ctx.state.databasePath, h.files.path(file));
    // The slot is kept as given: 0 stays 0 even though the first bank is used.
    QCOMPARE(h.ctx.state.databaseSlot, qint16(slot));
    QCOMPARE(checkedItems(h, "databaseFileAction"), QStringList{checkedItem});
}

// In the default harness the first file item is enabled, the second and third are shown disabled,
// and the fourth is hidden. A disabled item still carries its caption.
void MainMenuTest::databaseMenuChoosesTheFile()
{
    ShellHarness h;
    QVERIFY(openMainMenu(h));
    QVERIFY(action(h, "databaseFileAction_0")->isEnabled());
    QVERIFY(!action(h, "databaseFileAction_1")->isEnabled());
    QVERIFY(!action(h, "databaseFileAction_2")->isEnabled());
    QVERIFY(!action(h, "databaseFileAction_3")->isVisible());
    QCOMPARE(action(h, "databaseFileAction_1")->text(), QStringLiteral("&Extension"));

    // Triggering the first item stores slot 1, not 0, and points databasePath at that bank.
    action(h, "databaseFileAction_0")->trigger();
    QCOMPARE(h.ctx.state.databaseSlot, qint16(1));
    QCOMPARE(h.ctx.state.databasePath, h.files.path(QStringLiteral("en_data1.mdb")));
    QCOMPARE(checkedItems(h, "databaseFileAction"), QStringList{"databaseFileAction_0"});

    // A second click keeps the mark instead of toggling it away.
    action(h, "databaseFileAction_0")->trigger();
    QCOMPARE(checkedItems(h, "databaseFileAction"), QStringList{"databaseFileAction_0"});
}

// Each row triggers one working-language item and lists the captions expected afterwards. The
// Spanish row is the only one whose OK caption changes.
void MainMenuTest::workingLanguageMenu_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("captions");   // OK, exit, tasks, Help, About
    QTest::addColumn<QStringList>("bank");       // the first bank's name and menu item

    QTest::addRow("English") << "workingLanguageAction_0"
                             << QStringList{"&OK", "&EXIT", "Tasks:", "&Help", "&About..."}
                             << QStringList{"Basic", "&Basic"};
    QTest::addRow("Magyar") << "workingLanguageAction_1"
                            << QStringList{"&OK", QString::fromUtf8("KILÉ&P"),
                                           QString::fromUtf8("Üzemmód:"), QString::fromUtf8("&Súgó"),
                                           QString::fromUtf8("&Névjegy...")}
                            << QStringList{"Alap", "&Alap"};
    QTest::addRow("Francais") << "workingLanguageAction_2"
                              << QStringList{"&OK", "&QUITTER", QString::fromUtf8("Activités:"), "&Aide",
                                             QString::fromUtf8("&À propos de ...")}
                              << QStringList{"Base", "&Base"};
    QTest::addRow("Espanol") << "workingLanguageAction_3"
                             << QStringList{"&ACEPTAR", "&SALIR", "Actividades:", "A&yuda",
                                            "&Acerca de..."}
                             << QStringList{QString::fromUtf8("Básico"), QString::fromUtf8("&Básico")};
}

// Starts at langBase 116, so the Hungarian item is checked first; every row, Hungarian included,
// then triggers its item.
void MainMenuTest::workingLanguageMenu()
{
    QFETCH(QString, item);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, bank);

    ShellHarness h(116);
    QVERIFY(openMainMenu(h));
    QCOMPARE(checkedItems(h, "workingLanguageAction"), QStringList{"workingLanguageAction_1"});

    action(h, item)->trigger();

    const QStringList shown = {
        h.control<QPushButton>("MainMenu", "openTaskButton")->text(),
        h.control<QPushButton>("MainMenu", "exitButton")->text(),
        h.control<QLabel>("MainMenu", "tasksLabel")->text(),
        h.control<QMenu>("MainMenu", "helpMenu")->title(),
        action(h, "aboutAction")->text(),
    };
    QCOMPARE(shown, captions);
    QCOMPARE(checkedItems(h, "workingLanguageAction"), QStringList{item});
    // The window title stays the same in every row.
    QCOMPARE(h.window("MainMenu")->windowTitle(), QStringLiteral("TETRAQUIZ ENGLISH"));
    // The bank's name and its heading follow at once, not at the menu's next opening.
    QCOMPARE(h.control<QLabel>("MainMenu", "selectedDatabaseLabel")->text(), bank[0]);
    QCOMPARE(h.control<QLabel>("MainMenu", "databaseHeadingLabel")->text(),
             loadText(TextId::SelectedDatabaseCaption, h.ctx.state.langBase));
    // The French item keeps its own-language caption whatever language is in force.
    QCOMPARE(action(h, "workingLanguageAction_2")->text(), QString::fromUtf8("&Français"));
    QCOMPARE(action(h, "databaseFileAction_0")->text(), bank[1]);

    // Opened again, the menu shows the same language and marks it.
    h.ctx.screens.unload(QStringLiteral("MainMenu"));
    QVERIFY(openMainMenu(h));
    QCOMPARE(h.control<QPushButton>("MainMenu", "exitButton")->text(), captions[1]);
    QCOMPARE(checkedItems(h, "workingLanguageAction"), QStringList{item});
}

// Alt+E and a click on the exit button each call the end action once, at once and with no question
// asked. The menu stays loaded because this end action only counts.
void MainMenuTest::exitEndsAtOnce()
{
    ShellHarness h;
    int ends = 0;
    h.ctx.screens.setEndAction([&ends] { ++ends; });
    QWidget* menu = openMainMenu(h);
    QVERIFY(menu);

    QTest::keyClick(menu, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(ends, 1);
    QTest::mouseClick(h.control<QPushButton>("MainMenu", "exitButton"), Qt::LeftButton);
    QCOMPARE(ends, 2);
    QVERIFY(h.loaded("MainMenu"));
}

// The style draws the focus frame only for a control whose window has seen a
// keyboard focus change; the menu shows it before any key is pressed.
void MainMenuTest::focusFrameShowsFromTheStart()
{
    ShellHarness h;
    QVERIFY(openMainMenu(h));
    // After opening, a widget must already hold focus, and initFrom must report both flags so the
    // style draws the frame.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QStyleOption option;
    option.initFrom(focused);
    QVERIFY(option.state.testFlag(QStyle::State_HasFocus));
    QVERIFY(option.state.testFlag(QStyle::State_KeyboardFocusChange));
}

// An updated question bank is told when the main menu first appears, in the
// language chosen just before, and never again in the run.
void MainMenuTest::startNoticesAreToldOnceInTheWorkingLanguage()
{
    // A start notice is a function of langBase, so its text is built when the menu shows, in the
    // language in force then.
    ShellHarness h(Hungarian);
    h.ctx.state.startNotices.push_back([](int langBase) { return loadText(TextId::OneNewItem, langBase); });
    QVERIFY(openMainMenu(h));

    // Exactly one message, with the Hungarian text and the Information style.
    QCOMPARE(h.services.messages.size(), std::size_t(1));
    QCOMPARE(h.services.messages.front().prompt, QString("1 új mondat"));
    QCOMPARE(h.services.messages.front().style, int(Information));
    h.ctx.screens.unload(QStringLiteral("MainMenu"));
    // Reopening after an unload tells nothing more.
    QVERIFY(openMainMenu(h));
    QCOMPARE(h.services.messages.size(), std::size_t(1));
}

QTEST_MAIN(MainMenuTest)
#include "tst_mainmenu.moc"
