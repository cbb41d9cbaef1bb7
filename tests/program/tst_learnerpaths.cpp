// Paths across screens where a learner could lose failed items or get stuck:
// the switch from Practice to Test, the help screens over the main menu, the
// links by keyboard, and Enter before a letter is chosen.
#include "programharness.h"

#include "data/storednames.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

std::vector<FailedItemRecord> twoEarlierFailures()
{
    return {placeholderFailedItem(), fixture::failedItem("A", "E1"), fixture::failedItem("0", "E2")};
}

QStringList failedSentences(const QString& db)
{
    QStringList out;
    for (const FailedItemRecord& row : fixture::storedFailedItems(db))
        out << row.sentence;
    return out;
}

void openFromMainMenu(ProgramHarness& h, const char* taskOption)
{
    h.ctx.screens.show("MainMenu");
    h.find<QRadioButton>("MainMenu", taskOption)->setChecked(true);
    h.click("MainMenu", "openTaskButton");
}

// A test of one unanswered item, ended by Evaluation: the score and the link.
void failOneItem(ProgramHarness& h)
{
    h.click("Test", "startButton");
    h.click("Test", "evaluationButton");
}

QWidget* focusByTab(QWidget* window, QWidget* target)
{
    for (int i = 0; i < 20 && window->focusWidget() != target; ++i)
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
    return window->focusWidget();
}

} // namespace

class TestLearnerPaths : public QObject {
    Q_OBJECT

private slots:
    void practiceThenTestThenCloseKeepsWaitingItems();
    void helpScreensNeverOutliveTheMainMenu_data();
    void helpScreensNeverOutliveTheMainMenu();
    void linksByKeyboard_data();
    void linksByKeyboard();
    void enterBeforeALetterNeverShowsTheSolution_data();
    void enterBeforeALetterNeverShowsTheSolution();
};

// The review, loaded unseen on the way from Practice to Test, deletes nothing;
// the waiting items stay until a review has shown them.
void TestLearnerPaths::practiceThenTestThenCloseKeepsWaitingItems()
{
    ProgramHarness h(English, fixture::items(3), twoEarlierFailures());
    openFromMainMenu(h, "practiceOption");
    h.trigger("Practice", "testAction");
    QVERIFY(h.isShown("Test") && h.ctx.screens.find("Review")->isLoaded());
    h.click("Test", "closeButton");
    QVERIFY(h.isShown("MainMenu") && !h.ctx.screens.find("Review")->isLoaded());
    const QString placeholder = placeholderFailedItem().sentence;
    QCOMPARE(failedSentences(h.db), QStringList({placeholder, "E1", "E2"}));

    openFromMainMenu(h, "testOption");
    failOneItem(h);
    QTest::mouseClick(h.find<QLabel>("Test", "failedItemsLink"), Qt::LeftButton);
    h.click("Review", "startButton");
    QCOMPARE(h.find<QLabel>("Review", "failedCountLabel")->text(), QString("3"));
    // Close removes the one item shown; the two never reached wait for the next review.
    h.click("Review", "closeButton");
    const QStringList kept = failedSentences(h.db);
    QCOMPARE(kept.size(), 3);
    QCOMPARE(kept.mid(0, 2), QStringList({placeholder, "E2"}));
}

void TestLearnerPaths::helpScreensNeverOutliveTheMainMenu_data()
{
    QTest::addColumn<QString>("helpAction");
    QTest::addColumn<QString>("helpScreen");

    QTest::addRow("About") << "aboutAction" << "About";
    QTest::addRow("How-to") << "howToAction" << "HowTo";
}

// A help screen left open over the main menu closes when a task opens, so
// that its OK can never bring the menu back beside the task screen.
void TestLearnerPaths::helpScreensNeverOutliveTheMainMenu()
{
    QFETCH(QString, helpAction);
    QFETCH(QString, helpScreen);

    ProgramHarness h;
    h.ctx.screens.show("MainMenu");
    h.trigger("MainMenu", helpAction);
    QVERIFY(h.isShown(helpScreen));
    h.click("MainMenu", "openTaskButton");

    QVERIFY(!h.ctx.screens.find(helpScreen)->isLoaded());
    QVERIFY(!h.ctx.screens.find("MainMenu")->isLoaded());
    QVERIFY(h.isShown("Practice"));
}

void TestLearnerPaths::linksByKeyboard_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");

    for (const auto& [keyName, key] : {std::pair{"Enter", Qt::Key_Return}, std::pair{"Space", Qt::Key_Space}}) {
        QTest::addRow("failed items, %s", keyName) << "Test" << "failedItemsLink" << int(key);
        QTest::addRow("record number, %s", keyName) << "Practice" << "recordNumberLink" << int(key);
        QTest::addRow("shuffle, %s", keyName) << "MainMenu" << "shuffleLink" << int(key);
    }
}

// Tab reaches each link, shows where the focus is, and Enter or Space acts as a click.
void TestLearnerPaths::linksByKeyboard()
{
    QFETCH(QString, screen);
    QFETCH(QString, link);
    QFETCH(int, key);

    ProgramHarness h;
    h.ctx.screens.show("MainMenu");
    if (screen == "Test") {
        openFromMainMenu(h, "testOption");
        failOneItem(h);
    } else if (screen == "Practice") {
        openFromMainMenu(h, "practiceOption");
        h.click("Practice", "startButton");
    }
    QWidget* window = h.window(screen);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* label = h.find<QLabel>(screen, link);
    QVERIFY(label->isVisible());
    const QImage unfocused = label->grab().toImage();
    QCOMPARE(focusByTab(window, label), label);
    QVERIFY2(label->grab().toImage() != unfocused, "no focus frame");

    QTest::keyClick(label, Qt::Key(key));
    if (screen == "Test") {
        QVERIFY(h.isShown("Review"));
    } else if (screen == "Practice") {
        QVERIFY(h.find("Practice", "recordNumberLabel")->isVisible());
        QVERIFY(!label->isVisible());
    } else {
        QVERIFY(label->text() != loadText(TextId::ShuffleLink, English));
        QVERIFY(h.services.messages.empty());
    }
}

void TestLearnerPaths::enterBeforeALetterNeverShowsTheSolution_data()
{
    QTest::addColumn<bool>("chooseLevel");

    QTest::addRow("after Start in random mode") << false;
    QTest::addRow("after a level choice") << true;
}

void TestLearnerPaths::enterBeforeALetterNeverShowsTheSolution()
{
    QFETCH(bool, chooseLevel);

    ProgramHarness h;
    openFromMainMenu(h, "practiceOption");
    QWidget* window = h.window("Practice");
    QVERIFY(QTest::qWaitForWindowActive(window));
    h.click("Practice", "startButton");
    QVERIFY(h.find("Practice", "randomNextButton")->isVisible());
    if (chooseLevel)
        h.trigger("Practice", "levelAction_0");
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Return);
    QVERIFY(!h.find("Practice", "solutionSentenceLabel")->isVisible());
    QVERIFY(!h.find("Practice", "solutionLetterLabel")->isVisible());
    QVERIFY(h.isShown("Practice"));
}

QTEST_MAIN(TestLearnerPaths)
#include "tst_learnerpaths.moc"
