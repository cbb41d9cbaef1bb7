/*
 * Tests the services the program reaches its dialogs, beeps and random numbers through.
 * ScriptedServices records each request and answers from queues filled beforehand, giving empty or
 * no answer once a queue is used up. QtServices opens real modal dialogs; whenOpen schedules a
 * zero-delay timer that finds the active modal widget from inside the loop that exec() runs and
 * clicks, types or rejects in it. The random sources are checked for range, repeatability under
 * one seed, queued draws, and distinct values after quick reseeding. makeMessageBox is checked for
 * the owner window and the stay-on-top flag it gives a box.
 */
#include "toolkit/qtservices.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <set>

using namespace tq;

namespace {

// Acts on the modal dialog as soon as it is open, from the event loop that
// exec() runs, so no test waits for a person.
template <class Dialog>
void whenOpen(std::function<void(Dialog*)> act)
{
    // A zero-delay timer fires only once an event loop runs, and the first one to run is the one
    // inside the dialog's exec().
    QTimer::singleShot(0, [act] {
        // Yields null when no modal widget of the expected type is open.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}

} // namespace

class TestServices : public QObject {
    Q_OBJECT

private slots:
    void scriptedBoxes()
    {
        ScriptedServices services;
        int seen = 0;
        // Adds up the styles as each message passes: 16 + 64 = 80.
        services.onMessage = [&seen](const ScriptedServices::Message& m) { seen += m.style; };
        services.messageBox(nullptr, "Stop!", Stop, "Test");
        services.messageBox(nullptr, "Note", Information, "Practice");
        QCOMPARE(services.messages.size(), size_t(2));
        QCOMPARE(services.messages[0].prompt, QString("Stop!"));
        QCOMPARE(services.messages[0].style, 16);
        QCOMPARE(services.messages[1].title, QString("Practice"));
        QCOMPARE(seen, 16 + 64);

        services.queueInput("42");
        QCOMPARE(services.inputBox(nullptr, "Number?", "Test", "1"), QString("42"));
        // The queue is empty now, so the answer is an empty string, yet the request is still
        // recorded.
        QCOMPARE(services.inputBox(nullptr, "Again?", "Test", "2"), QString());
        QCOMPARE(services.inputs.size(), size_t(2));
        QCOMPARE(services.inputs[1].defaultText, QString("2"));

        const QFont chosen("Serif", 14);
        services.queueFont(chosen);
        QCOMPARE(services.fontDialog(nullptr, QFont()), std::optional<QFont>(chosen));
        // With no font queued, the answer is no font at all.
        QVERIFY(!services.fontDialog(nullptr, QFont()).has_value());
        QCOMPARE(services.fontRequests.size(), size_t(2));

        services.beep();
        services.beep();
        QCOMPARE(services.beeps, 2);
    }

    void seededRandomIsRepeatableAndScriptable()
    {
        SeededRandom first;
        SeededRandom second;
        first.setSeed(7);
        second.setSeed(7);
        for (int i = 0; i < 20; ++i) {
            const double r = first.draw();
            QVERIFY(r >= 0 && r < 1);
            QCOMPARE(second.draw(), r);
        }
        // Queued draws come first, and reseed() does not drop them.
        first.queueDraws({0.0, 0.5});
        first.reseed();
        QCOMPARE(first.draw(), 0.0);
        QCOMPARE(first.draw(), 0.5);
        // After the queue runs out, first continues its seeded sequence: its 21st real draw equals
        // second's 21st, so reseed() left the sequence where it was and only counted the call.
        QCOMPARE(first.draw(), second.draw());
        QCOMPARE(first.reseeds, 1);
    }

    void unitIntervalNeverReachesOne()
    {
        QCOMPARE(unitInterval(0), 0.0);
        // Even the largest 64-bit input maps below 1.
        QVERIFY(unitInterval(~std::uint64_t(0)) < 1.0);
    }

    // Re-seeding in a tight loop, where the clock does not move, must not
    // hand out the same number again.
    void clockRandomDoesNotRepeatAfterReseed()
    {
        ClockRandom random;
        std::set<double> seen;
        // 200 reseeds in a row must give 200 different numbers, checked through the set's size.
        for (int i = 0; i < 200; ++i) {
            random.reseed();
            const double r = random.draw();
            QVERIFY(r >= 0 && r < 1);
            seen.insert(r);
        }
        QCOMPARE(seen.size(), size_t(200));
    }

    void messageBoxHasIconTitleAndOneOk_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("icon");
        // 16, 48 and 64 map to the Critical, Warning and Information icons.
        QTest::addRow("stop") << 16 << int(QMessageBox::Critical);
        QTest::addRow("exclamation") << 48 << int(QMessageBox::Warning);
        QTest::addRow("information") << 64 << int(QMessageBox::Information);
    }
    void messageBoxHasIconTitleAndOneOk()
    {
        QFETCH(int, style);
        QFETCH(int, icon);
        QWidget screen;
        screen.show();
        QtServices services;
        bool checked = false;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(box->windowTitle(), QString("Practice"));
            QCOMPARE(box->text(), QString("Well done."));
            QCOMPARE(box->parentWidget(), &screen);
            QCOMPARE(box->buttons().size(), qsizetype(1));
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            checked = true;
            // Clicking the only button closes the box, so messageBox() returns.
            box->buttons().first()->click();
        });
        services.messageBox(&screen, "Well done.", style, "Practice");
        // Proves the checks in the lambda ran at all.
        QVERIFY(checked);
    }

    // A box stands above the windows that stay on top, and belongs to a
    // window on screen even when its screen is still loading.
    void messageBoxStandsAboveTheProgramsWindows_data()
    {
        QTest::addColumn<bool>("callerShown");
        QTest::addColumn<bool>("otherOnTop");     // another shown window of the program stays on top
        QTest::addColumn<QString>("owner");       // caller, other
        QTest::addColumn<bool>("onTop");
        QTest::addRow("caller on screen, on top") << true << false << "caller" << true;
        QTest::addRow("caller on screen, under the splash") << true << true << "caller" << true;
        QTest::addRow("caller still loading, the menu on top") << false << true << "other" << true;
        QTest::addRow("no window on top") << true << false << "caller" << false;
    }
    void messageBoxStandsAboveTheProgramsWindows()
    {
        QFETCH(bool, callerShown);
        QFETCH(bool, otherOnTop);
        QFETCH(QString, owner);
        QFETCH(bool, onTop);
        QWidget caller;
        QWidget other;
        // The caller holds the stay-on-top flag only in rows where the box should be on top and no
        // other window already holds it.
        caller.setWindowFlag(Qt::WindowStaysOnTopHint, onTop && !otherOnTop);
        other.setWindowFlag(Qt::WindowStaysOnTopHint, otherOnTop);
        // The other window is shown when it stays on top or when the caller is not on screen, so
        // there is a window for the box to belong to.
        if (otherOnTop || !callerShown) {
            other.show();
            other.activateWindow();
        }
        if (callerShown)
            caller.show();
        // The box is built without being shown, so its owner and flags can be read directly.
        const auto box = makeMessageBox(&caller, "The file is damaged.", 16, "Practice");
        QCOMPARE(box->parentWidget(), owner == "caller" ? &caller : &other);
        QCOMPARE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        QCOMPARE(box->text(), QString("The file is damaged."));
    }

    void inputBoxGivesTextOrEmptyOnCancel()
    {
        QtServices services;
        whenOpen<QInputDialog>([](QInputDialog* dialog) {
            QCOMPARE(dialog->labelText(), QString("Number?"));
            QCOMPARE(dialog->textValue(), QString("12"));
            dialog->setTextValue("34");
            dialog->accept();
        });
        QCOMPARE(services.inputBox(nullptr, "Number?", "Test", "12"), QString("34"));
        // Cancel gives an empty string, the same answer as an empty entry.
        whenOpen<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
        QCOMPARE(services.inputBox(nullptr, "Number?", "Test", "12"), QString());
    }

    void scriptedFileDialogs()
    {
        ScriptedServices services;
        services.queueFile(FileChoice{"/tmp/a.csv", 2});
        const std::optional<FileChoice> chosen = services.openFileDialog(nullptr, "Import", {FileType{"All", {}}, FileType{"GIFT", {"gift"}}});
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->path, QString("/tmp/a.csv"));
        QCOMPARE(chosen->fileType, 2);
        // Nothing is queued, so no file is chosen, yet the save request is still recorded with its
        // suggested name.
        QVERIFY(!services.saveFileDialog(nullptr, "Export", "items.gift", {FileType{"GIFT", {"gift"}}}).has_value());
        QCOMPARE(services.fileRequests.size(), size_t(2));
        QCOMPARE(services.fileRequests[0].fileTypes.size(), 2);
        QCOMPARE(services.fileRequests[1].save, true);
        QCOMPARE(services.fileRequests[1].suggestedName, QString("items.gift"));
    }

    // A name typed without an extension gets the one of the file type chosen.
    void saveDialogGivesPathAndFileType()
    {
        QTemporaryDir dir;
        QtServices services;
        bool checked = false;
        whenOpen<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("Export items"));
            QCOMPARE(dialog->nameFilters(), (QStringList{"GIFT (*.gift)", "Aiken (*.txt)"}));
            // These object names belong to the dialog Qt builds itself; they are found only when
            // that dialog is used, not a native one.
            auto* fileTypes = dialog->findChild<QComboBox*>("fileTypeCombo");
            QVERIFY(fileTypes);
            // Moves the type choice to the second filter, Aiken.
            QTest::keyClick(fileTypes, Qt::Key_Down);
            auto* fileName = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(fileName);
            // Typed without an extension, so the extension must come from the chosen type.
            fileName->setText(dir.filePath("items"));
            checked = true;
            QTest::keyClick(fileName, Qt::Key_Return);
        });
        const std::optional<FileChoice> chosen =
            services.saveFileDialog(nullptr, "Export items", "items.gift", {FileType{"GIFT", {"gift"}}, FileType{"Aiken", {"txt"}}});
        QVERIFY(checked);
        QVERIFY(chosen.has_value());
        // The .txt extension comes from Aiken, and fileType 1 is its zero-based place in the list.
        QCOMPARE(chosen->path, dir.filePath("items.txt"));
        QCOMPARE(chosen->fileType, 1);
        // Cancelling an open dialog gives no choice.
        whenOpen<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(!services.openFileDialog(nullptr, "Import items", {FileType{"CSV", {"csv"}}}).has_value());
    }

    void fontDialogGivesNothingOnCancel()
    {
        QtServices services;
        // Cancel yields no font, not the one the dialog was given.
        whenOpen<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
        QVERIFY(!services.fontDialog(nullptr, QFont()).has_value());
    }
};

QTEST_MAIN(TestServices)
#include "tst_services.moc"
