/*
 * Checks what the Test screen stores in the results history in the program's folder: each test's
 * setup, score, duration and ending, and one record per judged item with its seconds. Time comes
 * from the scripted clock and random picks from queued draws, so the stored values are exact.
 * storedHistory reads the store back after each action. The slots cover a random test ended by
 * Evaluation, a sequential counted test, a read-only folder, and leaving the screen during a test.
 */
#include "testscreenharness.h"

#include "results/resultsstore.h"
#include "fixture.h"

#include <QFile>

using namespace tq;
using tq::testing::TestScreenHarness;

namespace {

// Three items on three topics; item k is drawn by the draw (k - 1) / 3, and
// the starting point "101" (order key above 440) finds item 2.
std::vector<QuestionRecord> threeTopics()
{
    return {fixture::item(1, 1, "1", "e", 100), fixture::item(2, 2, "3", "", 500),
            fixture::item(3, 3, "a", "2", 600)};
}

History storedHistory(const TestScreenHarness& h)
{
    // Reads from the path derived from ctx.folder, so redirecting ctx.folder, as
    // storeOnReadOnlyFolderIsToldOnce does, moves the check along with the store.
    return readHistory(resultsStorePath(h.ctx.folder));
}

QStringList describe(const ItemResult& i)
{
    // A missing number or level reads "-1". Topic group and key are joined, so group "1" with key
    // "e" gives "1e", and group "3" with an empty key gives "3".
    return {QString::number(i.position), QString::number(i.number.value_or(-1)), i.topicGroup + i.topicKey,
            QString::number(i.level.value_or(-1)), i.guess, i.right ? "right" : "wrong", QString::number(i.seconds)};
}

// Answers the item on screen after `seconds` on the scripted clock; a space
// leaves it unanswered.
void answerAfter(TestScreenHarness& h, int seconds, char key)
{
    // The clock moves before the key, so the seconds count against the item on screen and add to
    // the test's duration.
    h.services.clock = h.services.clock.addSecs(seconds);
    if (key != ' ')
        h.key(key);
}

} // namespace

class TestTestScreenResults : public QObject {
    Q_OBJECT

private slots:
    void randomTestEndedByEvaluationIsStoredExactly();
    void sequentialCountedTestIsStoredWithItsSetup();
    void storeOnReadOnlyFolderIsToldOnce();
    void leavingKeepsAJudgedTest_data();
    void leavingKeepsAJudgedTest();
};

void TestTestScreenResults::randomTestEndedByEvaluationIsStoredExactly()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("bank.mdb", threeTopics());
    TestScreenHarness h(db);
    const QDateTime start(QDate(2024, 5, 1), QTime(18, 0));
    // A fixed start makes both the stored start time and every item's seconds exact.
    h.services.clock = start;
    // Each draw is among the items the test has not shown yet.
    h.services.rng.queueDraws({0.0, 0.0, 0.0});

    h.click("startButton");
    QVERIFY(!h.shown("progressLink"));
    // 4 + 6 + 5 seconds give the duration of 15. Only the first answer, A, is right, so the score
    // is 1/3.
    answerAfter(h, 4, 'a');
    h.enter();
    answerAfter(h, 6, 'b');
    h.enter();
    // A space leaves the third item unanswered; it is stored with guess "0".
    answerAfter(h, 5, ' ');
    h.click("evaluationButton");
    QCOMPARE(h.text("scoreLabel"), QString("1/3"));
    QVERIFY(h.services.messages.empty());

    const History history = storedHistory(h);
    QCOMPARE(int(history.tests.size()), 1);
    const TestResult& t = history.tests[0];
    // The start time is stored in UTC.
    QCOMPARE(t.started, start.toUTC());
    QCOMPARE(t.databaseFile, QString("bank.mdb"));
    QCOMPARE(t.order, TestOrder::Random);
    QCOMPARE(t.startingPoint, QString());
    QCOMPARE(t.delaySeconds, 0);
    QCOMPARE(t.itemCount, 3);
    QCOMPARE(t.rightCount, 1);
    QCOMPARE(t.percent, 100.0 / 3);
    QCOMPARE(t.durationSeconds, 15.0);
    QCOMPARE(t.ending, TestEnding::Evaluation);
    QCOMPARE(int(history.items.size()), 3);
    QCOMPARE(describe(history.items[0]), QStringList({"1", "1", "1e", "1", "A", "right", "4"}));
    QCOMPARE(describe(history.items[1]), QStringList({"2", "2", "3", "2", "B", "wrong", "6"}));
    QCOMPARE(describe(history.items[2]), QStringList({"3", "3", "a2", "3", "0", "wrong", "5"}));
    // The failed-items log is kept as before, beside the history.
    QCOMPARE(int(fixture::storedFailedItems(db).size()), 3);

    // Evaluation again after the end judges nothing and stores nothing more.
    h.click("evaluationButton");
    QCOMPARE(int(storedHistory(h).items.size()), 3);

    // The progress link shows only after a judged test ends. Clicking it opens Progress and
    // unloads the Test screen without storing a second test.
    QVERIFY(h.shown("progressLink"));
    QCOMPARE(h.text("progressLink"), h.ctx.text(TextId::ProgressLink));
    QTest::mouseClick(h.find<QLabel>("progressLink"), Qt::LeftButton);
    QVERIFY(h.ctx.screens.find("Progress")->window()->isVisible());
    QVERIFY(!h.screen().isLoaded());
    QCOMPARE(int(storedHistory(h).tests.size()), 1);
}

void TestTestScreenResults::sequentialCountedTestIsStoredWithItsSetup()
{
    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("bank.mdb", threeTopics()));
    // Count 20, the 20-second delay of delayAction_1, and a start at item 2, stored as "2".
    h.trigger("sentenceCountAction_0");
    h.trigger("delayAction_1");
    h.trigger("startingPointAction_1");
    h.click("startButton");
    for (int k = 0; k < 20; ++k) {
        // Odd k gives a (right) and even k gives c (wrong): 10 of 20. The twentieth Next ends the
        // test, so the ending is Count without Evaluation.
        h.key(k % 2 ? 'a' : 'c');
        h.click("sequentialNextButton");
    }
    QCOMPARE(h.text("scoreLabel"), QString("10/20"));

    const History history = storedHistory(h);
    QCOMPARE(int(history.tests.size()), 1);
    const TestResult& t = history.tests[0];
    QCOMPARE(t.order, TestOrder::Sequential);
    QCOMPARE(t.startingPoint, QString("2"));
    QCOMPARE(t.delaySeconds, 20);
    QCOMPARE(t.itemCount, 20);
    QCOMPARE(t.rightCount, 10);
    QCOMPARE(t.ending, TestEnding::Count);
    QCOMPARE(int(history.items.size()), 20);
    // The items follow their order keys from the second on, round and round.
    QList<int> numbers;
    for (const ItemResult& i : history.items)
        numbers << i.number.value_or(-1);
    // From item 2 the order keys 500, 600, 100 wrap around: 2, 3, 1, 2.
    QCOMPARE(numbers.mid(0, 4), QList<int>({2, 3, 1, 2}));
}

void TestTestScreenResults::storeOnReadOnlyFolderIsToldOnce()
{
    fixture::Fixture fx;
    fixture::Fixture readOnly;
    const QString db = fx.questionDb("bank.mdb", threeTopics());
    TestScreenHarness h(db);
    // The folder is redirected after the harness is built, so only the results store goes there.
    h.ctx.folder = withTrailingSeparator(readOnly.dir());
    // The owner may read and enter the folder but not write to it, so creating the store fails.
    QFile::setPermissions(readOnly.dir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    h.click("startButton");
    // Four answers with Next, then Evaluation judges a fifth with no letter: the two a's are
    // right, so the score is 2/5.
    for (char key : {'b', 'a', 'c', 'a'}) {
        h.key(key);
        h.click("randomNextButton");
    }
    h.click("evaluationButton");
    // Write permission returns right after Evaluation, so only the store's write meets the
    // read-only folder.
    QFile::setPermissions(readOnly.dir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::ResultsNotSaved));
    QCOMPARE(h.services.messages[0].style, 48);
    QCOMPARE(h.services.messages[0].title, QString("Test"));
    QCOMPARE(h.text("scoreLabel"), QString("2/5"));
    // Nothing lost from the failed-items log: the placeholder and three failures.
    QCOMPARE(int(fixture::storedFailedItems(db).size()), 4);
    // A failed write leaves no store file behind.
    QVERIFY(!QFile::exists(resultsStorePath(h.ctx.folder)));
}

void TestTestScreenResults::leavingKeepsAJudgedTest_data()
{
    // The object name to leave through, whether it is an action (triggered) or a button (clicked),
    // the screen that must open, and how many items are judged first.
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("isAction");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("judged");

    QTest::addRow("Close") << "closeButton" << false << "MainMenu" << 2;
    QTest::addRow("Tasks: Tetraquiz") << "mainMenuAction" << true << "MainMenu" << 1;
    QTest::addRow("Tasks: Progress") << "progressAction" << true << "Progress" << 1;
    // With nothing judged, leaving stores no test at all.
    QTest::addRow("Tasks: Practice, nothing judged") << "practiceAction" << true << "Practice" << 0;
}

void TestTestScreenResults::leavingKeepsAJudgedTest()
{
    QFETCH(QString, leave);
    QFETCH(bool, isAction);
    QFETCH(QString, opened);
    QFETCH(int, judged);

    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("bank.mdb", threeTopics()));
    h.click("startButton");
    // Each a and Next judges one item; the item on screen when leaving is not counted, so
    // itemCount equals judged.
    for (int k = 0; k < judged; ++k) {
        h.key('a');
        h.click("randomNextButton");
    }
    if (isAction)
        h.trigger(leave);
    else
        h.click(leave);
    QVERIFY(!h.screen().isLoaded());
    QVERIFY(h.ctx.screens.find(opened)->window()->isVisible());

    const History history = storedHistory(h);
    QCOMPARE(int(history.tests.size()), judged > 0 ? 1 : 0);
    if (judged > 0) {
        QCOMPARE(history.tests[0].ending, TestEnding::Left);
        QCOMPARE(history.tests[0].itemCount, judged);
        QCOMPARE(int(history.items.size()), judged);
    }
}

QTEST_MAIN(TestTestScreenResults)
#include "tst_testscreen_results.moc"
