// Practice's rules without a window: drawing, the in-order run, browsing and the settings.
#include "learning/practicesession.h"

#include "data/dberror.h"
#include "fixture.h"
#include "scriptedservices.h"

#include <QtTest>

using namespace tq;

namespace {

// Drives a practice session without a window and checks what it shows and counts. Each test builds
// a Run, which makes a fresh question bank in a fixture folder, opens it and selects everything.
// The session's draws come from a seeded random whose values the test queues ahead. Tests then
// call start, choosing a topic or level, answer, show the solution, step in order or browse, and
// compare the item number, item count, position and what is shown after each call.
struct Run {
    fixture::Fixture fx;
    SeededRandom random;
    // Members are built in declaration order, so random must stay above session, which is
    // constructed with it.
    PracticeSession session{random};

    explicit Run(const std::vector<QuestionRecord>& items)
    {
        session.open(fx.questionDb("bank.mdb", items));
        session.selectEverything();
    }
    // Items 1..n at level 1 + n % 3, stored in order of their numbers.
    static std::vector<QuestionRecord> items(int n)
    {
        std::vector<QuestionRecord> rows;
        for (int k = 1; k <= n; ++k)
            rows.push_back(fixture::item(k, 1 + k % 3, "1", "a", k));
        return rows;
    }
    // Returns 0 when no item is on screen, so comparisons need no null check.
    int number() const { return session.item() ? session.item()->number : 0; }
};

} // namespace

class TestPracticeSession : public QObject {
    Q_OBJECT

private slots:
    void randomStartDraws();
    void answerAndSolution();
    void explanationAfterTheRightLetterOrTheSolution_data();
    void explanationAfterTheRightLetterOrTheSolution();
    void inOrderRunsRoundAfterTheLast();
    void browsing_data();
    void browsing();
    void levelBeforeStartIsKept();
    void emptyTopicKeepsNothing();
    void whyEmpty();
};

void TestPracticeSession::randomStartDraws()
{
    Run run(Run::items(5));
    // With five items the asserts expect the queued 0.5 to draw item 3 at Start and 0.0 to draw
    // item 1 at drawNext.
    run.random.queueDraws({0.5, 0.0});
    run.session.start();
    QCOMPARE(run.session.next(), PracticeSession::Next::Random);
    QCOMPARE(run.number(), 3);
    // The count grows by one per item drawn, so it is 1 after Start and 2 after drawNext.
    QCOMPARE(run.session.itemCount(), 1);
    QVERIFY(run.session.drawNext());
    QCOMPARE(run.number(), 1);
    QCOMPARE(run.session.itemCount(), 2);
    QCOMPARE(run.session.lastDrawnNumber(), 1);
}

void TestPracticeSession::answerAndSolution()
{
    Run run(Run::items(3));
    // No item yet: no answer is right.
    QCOMPARE(run.session.answer(0), false);
    run.session.chooseTopic(1);   // Use of tenses: every item here
    // Before Start the item is not on screen: a letter is no answer, and there is no solution to show.
    QVERIFY(!run.session.answerable());
    QCOMPARE(run.session.answer(0), false);
    QVERIFY(!run.session.guess() && !run.session.verdict());
    run.session.showSolution();
    QVERIFY(!run.session.solutionShown());
    run.session.start();
    QVERIFY(run.session.answerable());
    // A wrong letter returns false and sets the verdict; the right letter after it still returns
    // true, so later tries are judged too.
    QCOMPARE(run.session.answer(1), false);
    QCOMPARE(run.session.verdict(), std::optional<bool>(false));
    QCOMPARE(run.session.answer(0), true);   // another try
    run.session.showSolution();
    QVERIFY(run.session.solutionShown());
    // A new item starts afresh.
    QVERIFY(run.session.nextInOrder());
    // Stepping to the next item clears the guess, the verdict and the solution.
    QVERIFY(!run.session.guess() && !run.session.verdict() && !run.session.solutionShown());
}

void TestPracticeSession::explanationAfterTheRightLetterOrTheSolution_data()
{
    QTest::addColumn<QString>("steps");    // a..d: that letter (A is right); s: Solution; n: the next item
    QTest::addColumn<QString>("shown");    // after each step: 1 the explanation shows, 0 it does not
    QTest::addColumn<bool>("explained");   // whether the items have an explanation
    QTest::addRow("wrong letter") << "b" << "0" << true;
    QTest::addRow("right letter") << "a" << "1" << true;
    QTest::addRow("wrong, then right") << "ba" << "01" << true;
    QTest::addRow("right, then another try") << "ab" << "11" << true;
    QTest::addRow("solution") << "s" << "1" << true;
    QTest::addRow("hidden with the next item") << "asn" << "110" << true;
    QTest::addRow("next item's right letter") << "snca" << "1001" << true;
    QTest::addRow("no explanation to show") << "asn" << "000" << false;
}

void TestPracticeSession::explanationAfterTheRightLetterOrTheSolution()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    QFETCH(bool, explained);
    std::vector<QuestionRecord> items = Run::items(3);
    for (QuestionRecord& r : items)
        r.explanation = explained ? QStringLiteral("Why item %1 is right.").arg(r.number) : QString();
    Run run(items);
    run.session.chooseTopic(1);   // Use of tenses: every item here, in order
    run.session.start();
    QVERIFY(!run.session.explanationShown());
    // After every step the explanation's visibility must match the digit in shown at that index;
    // the failure message names the steps taken so far.
    for (int i = 0; i < steps.size(); ++i) {
        const QChar step = steps.at(i);
        if (step == QLatin1Char('s'))
            run.session.showSolution();
        else if (step == QLatin1Char('n'))
            QVERIFY(run.session.nextInOrder());
        else
            run.session.answer(step.unicode() - 'a');
        QVERIFY2(run.session.explanationShown() == (shown.at(i) == QLatin1Char('1')), qPrintable(steps.left(i + 1)));
    }
}

void TestPracticeSession::inOrderRunsRoundAfterTheLast()
{
    Run run(Run::items(3));
    run.session.chooseTopic(1);
    run.session.start();
    QCOMPARE(run.session.next(), PracticeSession::Next::InOrder);
    QList<int> seen{run.number()};
    QList<int> counts{run.session.itemCount()};
    // Four steps over three items: at item 3 nextInOrder returns false and restartInOrder goes
    // back to item 1, giving 1, 2, 3, 1, 2.
    for (int i = 0; i < 4; ++i) {
        if (!run.session.nextInOrder())
            run.session.restartInOrder();
        seen << run.number();
        counts << run.session.itemCount();
    }
    QCOMPARE(seen, (QList<int>{1, 2, 3, 1, 2}));
    // The restart does not count as an item of its own.
    QCOMPARE(counts, (QList<int>{1, 2, 3, 3, 4}));
    // After the restart the run is at item 2 again, so position is 2 of 3.
    QCOMPARE(run.session.position(), 2);
    QCOMPARE(run.session.total(), 3);
}

void TestPracticeSession::browsing_data()
{
    QTest::addColumn<QList<int>>("steps");   // PracticeSession::Browse values
    QTest::addColumn<int>("number");         // the item on screen, 0 for the last one kept
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("pastEnd");

    using B = PracticeSession::Browse;
    // Browsing is checked without Start, over four items in topic 1.
    QTest::addRow("last") << QList<int>{int(B::Last)} << 4 << 4 << false;
    QTest::addRow("next, next") << QList<int>{int(B::Next), int(B::Next)} << 3 << 3 << false;
    // A Next from the last item goes past the end: nothing new is shown and item 4 stays current
    // at position 4.
    QTest::addRow("past the last item") << QList<int>{int(B::Last), int(B::Next)} << 4 << 4 << true;
    QTest::addRow("back from past the last") << QList<int>{int(B::Last), int(B::Next), int(B::Previous)} << 4 << 4
                                             << false;
    QTest::addRow("first after browsing") << QList<int>{int(B::Last), int(B::First)} << 1 << 1 << false;
}

void TestPracticeSession::browsing()
{
    QFETCH(QList<int>, steps);
    QFETCH(int, number);
    QFETCH(int, position);
    QFETCH(bool, pastEnd);

    Run run(Run::items(4));
    run.session.chooseTopic(1);
    PracticeSession::BrowseOutcome last;
    for (int step : steps)
        last = run.session.browse(PracticeSession::Browse(step));
    QCOMPARE(run.number(), number);
    QCOMPARE(run.session.position(), position);
    QCOMPARE(last.pastEnd, pastEnd);
    QCOMPARE(last.shown, !pastEnd);
    // Browsing never leaves a guess behind.
    QVERIFY(!run.session.guess());
}

void TestPracticeSession::levelBeforeStartIsKept()
{
    Run run(Run::items(6));
    // Choosing a level before Start already shows its first item, and Start keeps that selection
    // for the in-order run.
    run.session.chooseLevel(1);   // level 2: items 1 and 4
    QCOMPARE(run.session.markedLevel(), 1);
    QCOMPARE(run.number(), 1);
    QCOMPARE(run.session.levelText(), QString("2"));
    QCOMPARE(run.session.total(), 2);
    QCOMPARE(run.session.next(), PracticeSession::Next::InOrder);
    run.session.start();
    QCOMPARE(run.session.next(), PracticeSession::Next::InOrder);
    QVERIFY(run.session.nextInOrder());
    QCOMPARE(run.number(), 4);
    QCOMPARE(run.session.levelText(), QString("2"));
}

void TestPracticeSession::emptyTopicKeepsNothing()
{
    Run run(Run::items(2));
    // Topic 21 holds no fixture item, so choosing it throws, yet the topic stays marked and no
    // selection is kept.
    QVERIFY_THROWS_EXCEPTION(DbError, run.session.chooseTopic(21));
    QVERIFY(!run.session.hasSelection());
    QCOMPARE(run.session.markedTopic(), 21);
    // Nothing to step through.
    QVERIFY(!run.session.nextInOrder());
    // With nothing selected, restarting the in-order run throws instead of showing an item.
    QVERIFY_THROWS_EXCEPTION(DbError, run.session.restartInOrder());
}

void TestPracticeSession::whyEmpty()
{
    fixture::Fixture fx;
    SeededRandom random;
    PracticeSession empty(random);
    // A bank without items reports NoItems; a bank with items that was never given a selection
    // reports NothingSelected.
    empty.open(fx.questionDb("empty.mdb", {}));
    QCOMPARE(empty.whyEmpty(), PracticeSession::Emptiness::NoItems);
    PracticeSession some(random);
    some.open(fx.questionDb("some.mdb", Run::items(2)));
    QCOMPARE(some.whyEmpty(), PracticeSession::Emptiness::NothingSelected);
}

QTEST_GUILESS_MAIN(TestPracticeSession)
#include "tst_practicesession.moc"
