/*
 * Tests start-up from the language screen to the main menu. The language screen opens over a
 * maximized, empty background window that is the transient parent of the windows in front. An
 * Alt-letter key picks a working language, opens the splash with wait cursors and an active 30 ms
 * hand-over timer, and leaves the language screen loaded. The tests call handOverToMainMenu
 * directly instead of waiting for that timer, then check the menu's captions, checked language
 * action and any start notice. The last test feeds environment values straight to
 * missingDisplayMessage.
 */
#include "shellharness.h"
#include "toolkit/qtservices.h"

#include "shell/displaycheck.h"
#include "shell/about/aboutscreen.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void languageScreenOpensOverTheBackground();
    void languageKeyWalksToTheMainMenu_data();
    void languageKeyWalksToTheMainMenu();
    void languagesNotOfferedDoNothing();
    void startNoticeStandsAboveTheMenu();
    void missingDisplayIsOneClearLine_data();
    void missingDisplayIsOneClearLine();
};

void StartupTest::languageScreenOpensOverTheBackground()
{
    // The harness starts with langBase 0, before any language is chosen.
    ShellHarness h(0);
    h.ctx.screens.show(QStringLiteral("Language"));

    QWidget* languageWindow = h.window("Language");
    QVERIFY(languageWindow && languageWindow->isVisible());
    QCOMPARE(languageWindow->windowTitle(), QStringLiteral("Tetraquiz English"));
    // The language screen offers no close button, so a language key is the only way forward.
    QVERIFY(!languageWindow->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(h.control<QLabel>("Language", "welcomeLabel")->text(), QStringLiteral("Welcome to"));
    QCOMPARE(h.control<QLabel>("Language", "titleLabel")->text(),
             QStringLiteral("TETRAQUIZ ENGLISH"));

    QWidget* background = h.window("Background");
    QVERIFY(background && background->isVisible());
    QVERIFY(background->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(background->windowTitle(), QStringLiteral("Tetraquiz English"));
    // The background is a bare backdrop with no child widgets.
    QVERIFY(background->findChildren<QWidget*>().isEmpty());
    // The task bar lists the program once: the windows in front belong to the backdrop.
    QCOMPARE(languageWindow->windowHandle()->transientParent(), background->windowHandle());
    QVERIFY(!h.loaded("About"));
    QVERIFY(!h.loaded("MainMenu"));
}

void StartupTest::languageKeyWalksToTheMainMenu_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("aboutCaption");
    QTest::addColumn<QString>("exitCaption");
    QTest::addColumn<QString>("checkedLanguage");

    // Each language's base is 100 above the previous one. The action indices do not follow the row
    // order: Francais is action 2 and Espanol is action 3.
    QTest::addRow("English") << Qt::Key_E << 16 << "About" << "&EXIT"
                             << "workingLanguageAction_0";
    QTest::addRow("Magyar") << Qt::Key_M << 116 << QString::fromUtf8("Névjegy")
                            << QString::fromUtf8("KILÉ&P") << "workingLanguageAction_1";
    QTest::addRow("Espanol") << Qt::Key_S << 216 << "Acerca de" << "&SALIR"
                             << "workingLanguageAction_3";
    QTest::addRow("Francais") << Qt::Key_F << 316 << QString::fromUtf8("À propos de")
                              << "&QUITTER" << "workingLanguageAction_2";
}

void StartupTest::languageKeyWalksToTheMainMenu()
{
    QFETCH(Qt::Key, key);
    QFETCH(int, langBase);
    QFETCH(QString, aboutCaption);
    QFETCH(QString, exitCaption);
    QFETCH(QString, checkedLanguage);

    ShellHarness h(0);
    h.ctx.screens.show(QStringLiteral("Language"));
    QWidget* languageWindow = h.window("Language");
    // The key click is sent only once the window is active, so it reaches the language screen.
    QVERIFY(QTest::qWaitForWindowActive(languageWindow));
    QTest::keyClick(languageWindow, key, Qt::AltModifier);

    // The splash is up in the chosen language; the language screen waits
    // under the hourglass.
    QCOMPARE(h.ctx.state.langBase, langBase);
    QVERIFY(h.loaded("Language"));
    QCOMPARE(languageWindow->cursor().shape(), Qt::WaitCursor);
    QWidget* splash = h.window("About");
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(splash->windowTitle(), aboutCaption);
    QCOMPARE(splash->cursor().shape(), Qt::WaitCursor);
    QVERIFY(!h.control<QPushButton>("About", "closeButton")->isVisible());
    // The timer is checked as set up but never allowed to fire; the explicit hand-over call makes
    // the next step deterministic.
    auto* handOver = h.control<QTimer>("About", "handOverTimer");
    QVERIFY(handOver->isActive());
    QCOMPARE(handOver->interval(), 30);
    QVERIFY(!h.ctx.state.aboutShown);
    QVERIFY(!h.loaded("MainMenu"));

    h.ctx.screens.get<AboutScreen>(QStringLiteral("About"))->handOverToMainMenu();

    QVERIFY(h.ctx.state.aboutShown);
    QVERIFY(!h.loaded("About"));
    QVERIFY(!h.loaded("Language"));
    QVERIFY(h.window("Background")->isVisible());
    QWidget* menu = h.window("MainMenu");
    QVERIFY(menu && menu->isVisible());
    QCOMPARE(menu->windowTitle(), QStringLiteral("TETRAQUIZ ENGLISH"));
    QCOMPARE(menu->windowHandle()->transientParent(), h.window("Background")->windowHandle());
    QCOMPARE(menu->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(h.control<QPushButton>("MainMenu", "exitButton")->text(), exitCaption);
    // By the time the menu shows, a bank path has been chosen.
    QVERIFY(!h.ctx.state.databasePath.isEmpty());
    // Exactly one of the four working-language actions may be checked: the one the row names.
    for (int i = 0; i < 4; ++i) {
        const QString item = QStringLiteral("workingLanguageAction_%1").arg(i);
        QCOMPARE(h.control<QAction>("MainMenu", item.toLatin1())->isChecked(), item == checkedLanguage);
    }
}

// A notice of start-up is told once the main menu stands on screen, in a box
// above it and above the splash that handed over, which waits meanwhile.
void StartupTest::startNoticeStandsAboveTheMenu()
{
    ShellHarness h(0);
    // The notice is stored as a function of the base and evaluated only when it is told, so it
    // comes out in the language chosen later.
    h.ctx.state.startNotices.push_back([](int langBase) { return loadText(TextId::OneNewItem, langBase); });
    h.ctx.screens.show(QStringLiteral("Language"));
    QVERIFY(QTest::qWaitForWindowActive(h.window("Language")));
    QTest::keyClick(h.window("Language"), Qt::Key_E, Qt::AltModifier);
    // The key alone tells nothing; the notice waits for the hand-over.
    QVERIFY(h.services.messages.empty());
    bool checked = false;
    // The callback runs while the message is being told. A QVERIFY failing inside it returns only
    // from the lambda, so checked is set only when every check has passed, and the test outside
    // depends on that flag.
    h.services.onMessage = [&](const ScriptedServices::Message& told) {
        QWidget* menu = h.window("MainMenu");
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!h.control<QTimer>("About", "handOverTimer")->isActive());
        // A real box is built from the told values to check its parent and its stays-on-top flag.
        const auto box = makeMessageBox(told.parent, told.prompt, told.style, told.title);
        QCOMPARE(box->parentWidget(), menu);
        QVERIFY(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        checked = true;
    };
    h.ctx.screens.get<AboutScreen>(QStringLiteral("About"))->handOverToMainMenu();
    QVERIFY(checked);
    QCOMPARE(h.services.messages.size(), std::size_t(1));
    // Key_E chose English, so the prompt must match the English text.
    QCOMPARE(h.services.messages.front().prompt, loadText(TextId::OneNewItem, English));
    QVERIFY(!h.loaded("About"));
}

void StartupTest::languagesNotOfferedDoNothing()
{
    ShellHarness h(0);
    h.ctx.screens.show(QStringLiteral("Language"));
    QWidget* languageWindow = h.window("Language");
    QVERIFY(QTest::qWaitForWindowActive(languageWindow));
    // German and Italian are shown but disabled, so their Alt keys must change nothing.
    for (const char* name : {"germanButton", "italianButton"})
        QVERIFY(!h.control<QPushButton>("Language", name)->isEnabled());

    QTest::keyClick(languageWindow, Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(languageWindow, Qt::Key_I, Qt::AltModifier);

    // The base stays 0 and no splash opens.
    QCOMPARE(h.ctx.state.langBase, 0);
    QVERIFY(!h.loaded("About"));
    QCOMPARE(languageWindow->cursor().shape(), Qt::ArrowCursor);
}

void StartupTest::missingDisplayIsOneClearLine_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("refused");

    QTest::addRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::addRow("empty display") << QByteArray("") << QByteArray() << QByteArray() << true;
    QTest::addRow("X display") << QByteArray(":0") << QByteArray() << QByteArray() << false;
    QTest::addRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << false;
    QTest::addRow("chosen platform") << QByteArray() << QByteArray() << QByteArray("offscreen") << false;
}

void StartupTest::missingDisplayIsOneClearLine()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, platform);
    QFETCH(bool, refused);

    // A null QByteArray stands for an unset variable and becomes nullptr; an empty one stays a
    // non-null empty string.
    auto value = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
    const QString message = shell::missingDisplayMessage(value(display), value(wayland), value(platform),
                                                  QStringLiteral("./tetraquiz"));
    // An empty message means start-up may go ahead; the first two rows show that an empty DISPLAY
    // is refused just like an unset one.
    QCOMPARE(!message.isEmpty(), refused);
    if (refused) {
        QVERIFY(!message.contains(QLatin1Char('\n')));
        QVERIFY(message.contains(QStringLiteral("xvfb-run -a ./tetraquiz")));
    }
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
