// The Test's rules without a window: whole tests as tables of answers.
#include "learning/testsession.h"

#include "data/dberror.h"
#include "results/resultsstore.h"
#include "fixture.h"
#include "scriptedservices.h"

#include <QtTest>

using namespace tq;

namespace {

struct Run {
    fixture::Fixture fx;
    SeededRandom random;
    QDateTime clock = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    TestSession session{random, [this] { return clock = clock.addSecs(3); }};
    QString bank;
    QString results;

    explicit Run(int items = 30)
    {
        std::vector<QuestionRecord> rows;
        for (int n = 1; n <= items; ++n)
            rows.push_back(fixture::item(n, 1 + n % 3, "1", "a", n));
        bank = fx.questionDb("bank.mdb", rows);
        results = resultsStorePath(fx.dir() + QLatin1Char('/'));
        session.setFiles(bank, results);
    }
    // Every item's right filler is A (fixture::item).
    void answer(char letter) { session.choose(letter - 'a'); }
};

} // namespace

class TestTestSession : public QObject {
    Q_OBJECT

private slots:
    void wholeTest_data();
    void wholeTest();
    void evaluationEndsAnUnlimitedTest();
    void inOrderFromAStartingPointGoesRound();
    void randomTestNeverRepeats_data();
    void randomTestNeverRepeats();
    void countdownTicks();
    void emptyBankIsNotReady();
};

void TestTestSession::wholeTest_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("answers");   // one letter per item; '-' lets the time run out
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("logged");

    QTest::addRow("all right") << 20 << QString(20, 'a') << "20/20" << 0;
    QTest::addRow("time-outs are wrong") << 20 << QString(15, 'a') + "-----" << "15/20" << 5;
    QTest::addRow("mixed, 30 items") << 30 << QString("abcd-").repeated(6) << "6/30" << 24;
}

// A whole test: the score, the failed-items log and the stored results agree.
void TestTestSession::wholeTest()
{
    QFETCH(int, count);
    QFETCH(QString, answers);
    QFETCH(QString, score);
    QFETCH(int, logged);

    Run run;
    run.session.chooseCount((count - 20) / 10);
    QVERIFY(run.session.ready());
    run.session.start();
    for (const QChar letter : answers) {
        QVERIFY(run.session.running());
        QVERIFY(run.session.item());
        if (letter != QLatin1Char('-'))
            run.answer(char(letter.unicode()));
        const auto notices = run.session.next();
        QVERIFY(!notices.failedItemNotSaved && !notices.resultsNotSaved);
    }
    QVERIFY(run.session.ended() && !run.session.running());
    QCOMPARE(run.session.score().fraction, score);
    QCOMPARE(run.session.failedItemsToReview(), logged > 0);

    // The placeholder first, then one row per failed item; a time-out is logged as "0".
    const auto log = fixture::storedFailedItems(run.bank);
    QCOMPARE(int(log.size()), logged + 1);
    if (answers.contains(QLatin1Char('-')))
        QVERIFY(std::any_of(log.begin() + 1, log.end(), [](const FailedItemRecord& row) { return row.guess == "0"; }));

    const History history = readHistory(run.results);
    QCOMPARE(int(history.tests.size()), 1);
    QCOMPARE(history.tests[0].itemCount, count);
    QCOMPARE(history.tests[0].rightCount, run.session.correctCount());
    QCOMPARE(history.tests[0].ending, TestEnding::Count);
}

void TestTestSession::evaluationEndsAnUnlimitedTest()
{
    Run run;
    QVERIFY(run.session.ready());
    run.session.start();
    QCOMPARE(run.session.sentenceCount(), 0);
    for (char letter : {'a', 'b', 'a'}) {
        run.answer(letter);
        run.session.next();
    }
    // The item on screen when Evaluation comes is judged too.
    run.answer('a');
    run.session.evaluate();
    QVERIFY(run.session.ended());
    QCOMPARE(run.session.score().fraction, QString("3/4"));
    QCOMPARE(readHistory(run.results).tests.at(0).ending, TestEnding::Evaluation);
}

void TestTestSession::inOrderFromAStartingPointGoesRound()
{
    Run run(3);
    run.session.chooseStartingPoint(0);   // the first point: the first item in the order of the order keys
    QCOMPARE(run.session.order(), TestSession::Order::InOrder);
    QVERIFY(run.session.ready());
    run.session.start();
    QList<int> shown;
    for (int i = 0; i < 5; ++i) {
        shown << run.session.item()->number;
        QCOMPARE(run.session.itemNumber(), i + 1);
        run.session.next();
    }
    QCOMPARE(shown, (QList<int>{1, 2, 3, 1, 2}));
    // In order, the texts show as stored; drawn at random, after one blank.
    QCOMPARE(run.session.shown("x"), QString("x"));
    run.session.clearSettings();
    QCOMPARE(run.session.shown("x"), QString(" x"));
}

void TestTestSession::randomTestNeverRepeats_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("distinct");   // different items shown
    QTest::addRow("a bank larger than the test") << 60 << 50 << 50;
    QTest::addRow("as many items as the test") << 20 << 20 << 20;
    QTest::addRow("a small bank: every item, then again") << 8 << 20 << 8;
}

void TestTestSession::randomTestNeverRepeats()
{
    QFETCH(int, bank);
    QFETCH(int, count);
    QFETCH(int, distinct);
    Run run(bank);
    run.session.chooseCount((count - 20) / 10);
    QVERIFY(run.session.ready());
    run.session.start();
    QList<int> shown;
    while (run.session.running()) {
        shown << run.session.item()->number;
        run.session.next();
    }
    QCOMPARE(shown.size(), count);
    // No item comes back before every other one has been shown.
    const QList<int> firstRound = shown.mid(0, std::min(bank, count));
    QCOMPARE(int(QSet<int>(firstRound.begin(), firstRound.end()).size()), int(firstRound.size()));
    QCOMPARE(int(QSet<int>(shown.begin(), shown.end()).size()), distinct);
}

void TestTestSession::countdownTicks()
{
    Run run;
    run.session.chooseDelay(0);   // 10 s
    QCOMPARE(run.session.gaugeMax(), 9000);
    QVERIFY(run.session.ready());
    run.session.start();
    int ticks = 0;
    while (run.session.tick())
        ++ticks;
    // 200 ms steps up to 200 ms short of nine tenths, then 50 ms steps up to the whole time.
    QCOMPARE(run.session.gaugeValue(), 10000);
    QCOMPARE(ticks, 44 + 24);
    run.session.next();
    run.session.restartCountdown();
    QCOMPARE(run.session.gaugeValue(), 0);
}

void TestTestSession::emptyBankIsNotReady()
{
    Run run(0);
    QVERIFY(!run.session.ready());
    Run missing;
    missing.session.setFiles(missing.fx.path("none.mdb"), missing.results);
    QVERIFY_THROWS_EXCEPTION(DbError, missing.session.ready());
}

QTEST_GUILESS_MAIN(TestTestSession)
#include "tst_testsession.moc"
