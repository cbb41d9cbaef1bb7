/*
 * Tests the score rule, the rule that ends a test by its count, and the item draw. scoreFor turns
 * a right count and an item count into a fraction text, a rounded percent text and whether the
 * link shows. testComplete compares the items shown with the chosen count. ItemDraw picks a
 * question from a database that fixture builds on given item numbers. A SeededRandom whose queued
 * values fix each pick drives it, and the draw tests check the picked number and that lastNumber()
 * follows it.
 */
#include "learning/itemdraw.h"
#include "learning/scoring.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "fixture.h"
#include "scriptedservices.h"

#include <QtTest>
#include <algorithm>
#include <set>

using namespace tq;

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void testComplete_data();
    void testComplete();
    void drawOnlyHitsExistingNumbers_data();
    void drawOnlyHitsExistingNumbers();
    void drawOnEmptyTableGivesNothing();
    void drawLeavesOutItemsDrawnBefore_data();
    void drawLeavesOutItemsDrawnBefore();
};

void TestRules::score_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("link");

    QTest::addRow("5 of 40") << 5 << 40 << "5/40" << "12%" << true;
    QTest::addRow("7 of 40") << 7 << 40 << "7/40" << "18%" << true;
    QTest::addRow("39 of 40") << 39 << 40 << "39/40" << "98%" << true;
    // Halves go to the even neighbour. 5/40 and 1/8 are 12.5 and give 12, 7/40 is 17.5 and gives
    // 18, 3/8 is 37.5 and gives 38, and 39/40 is 97.5 and gives 98.
    QTest::addRow("12.5 goes down to even") << 1 << 8 << "1/8" << "12%" << true;
    QTest::addRow("37.5 goes up to even") << 3 << 8 << "3/8" << "38%" << true;
    QTest::addRow("17 of 20") << 17 << 20 << "17/20" << "85%" << true;
    // The link is hidden when every item is right and when there was no item.
    QTest::addRow("all right") << 20 << 20 << "20/20" << "100%" << false;
    QTest::addRow("nothing right") << 0 << 1 << "0/1" << "0%" << true;
    // With no item at all the percent is 0% with no division, and the link stays hidden.
    QTest::addRow("no item at all") << 0 << 0 << "0/0" << "0%" << false;
}

void TestRules::score()
{
    QFETCH(int, correct);
    QFETCH(int, count);
    QFETCH(QString, fraction);
    QFETCH(QString, percent);
    QFETCH(bool, link);

    const Score s = scoreFor(correct, count);
    QCOMPARE(s.fraction, fraction);
    QCOMPARE(s.percentText, percent);
    QCOMPARE(s.linkShown, link);
}

void TestRules::testComplete_data()
{
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<int>("sentenceCount");
    QTest::addColumn<bool>("complete");

    // A sentence count of 0 means no limit, so the test is never complete by count.
    QTest::addRow("unlimited") << 57 << 0 << false;
    QTest::addRow("before the last") << 19 << 20 << false;
    QTest::addRow("the last") << 20 << 20 << true;
    // More items than the count still counts as complete: the rule is reached or passed, not an
    // exact match.
    QTest::addRow("number chosen below the count") << 26 << 20 << true;
}

void TestRules::testComplete()
{
    QFETCH(int, itemCount);
    QFETCH(int, sentenceCount);
    QFETCH(bool, complete);

    QCOMPARE(tq::testComplete(itemCount, sentenceCount), complete);
}

// Banks with dense numbers, gaps, numbers far apart, and only high numbers, so the draw cannot
// assume numbers start at 1 or run without gaps.
void TestRules::drawOnlyHitsExistingNumbers_data()
{
    QTest::addColumn<QList<int>>("numbers");

    QTest::addRow("dense") << QList<int>{1, 2, 3, 4};
    QTest::addRow("gaps") << QList<int>{2, 7, 9};
    QTest::addRow("far apart") << QList<int>{5, 30000};
    QTest::addRow("no small numbers") << QList<int>{29998, 29999};
}

// Every draw ends on an item of the table, and over many draws every item comes.
void TestRules::drawOnlyHitsExistingNumbers()
{
    QFETCH(QList<int>, numbers);

    fixture::Fixture fx;
    std::vector<QuestionRecord> items;
    // The last argument runs 1, 2, 3 and so on in insertion order, whatever the item number.
    for (int n : numbers)
        items.push_back(fixture::item(n, 1, "1", "a", int(items.size()) + 1));
    auto db = Database::open(fx.questionDb("draw.mdb", items));
    SeededRandom random;
    ItemDraw draw;
    std::set<int> seen;
    // Two hundred seeded draws. Each must land on exactly one number in the bank, and together
    // they must reach every item.
    for (int i = 0; i < 200; ++i) {
        const auto drawn = draw.draw(*db, random);
        QVERIFY(drawn);
        QVERIFY2(std::count(numbers.begin(), numbers.end(), drawn->number) == 1,
                 qPrintable(QString::number(drawn->number)));
        QCOMPARE(draw.lastNumber(), drawn->number);
        seen.insert(drawn->number);
    }
    QCOMPARE(int(seen.size()), int(numbers.size()));
}

void TestRules::drawOnEmptyTableGivesNothing()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("empty.mdb", {}));
    SeededRandom random;
    ItemDraw draw;
    // An empty table gives an empty result rather than a made-up item.
    QVERIFY(!draw.draw(*db, random));
}

// Items drawn before are left out while any other is left; the draw picks
// from the rest in number order, each equally likely. The first draw on a
// file, which reads no list of numbers, picks as a list would.
void TestRules::drawLeavesOutItemsDrawnBefore_data()
{
    QTest::addColumn<QList<int>>("bank");
    QTest::addColumn<QList<int>>("drawnBefore");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("number");

    const QList<int> bank{1, 2, 5, 9};
    QTest::addRow("none before, first") << bank << QList<int>{} << 0.0 << 1;
    QTest::addRow("none before, last") << bank << QList<int>{} << 0.99 << 9;
    QTest::addRow("the low ones before") << bank << QList<int>{1, 2} << 0.0 << 5;
    QTest::addRow("every other before, second of the rest") << bank << QList<int>{1, 5} << 0.5 << 9;
    QTest::addRow("the middle before") << bank << QList<int>{2, 5} << 0.5 << 9;
    QTest::addRow("the ends before") << bank << QList<int>{1, 9} << 0.5 << 5;
    QTest::addRow("a number the bank lacks") << bank << QList<int>{3, 5} << 0.7 << 9;
    QTest::addRow("all before: all again") << bank << QList<int>{1, 2, 5, 9} << 0.5 << 5;
    QTest::addRow("no gap, none before") << QList<int>{3, 4, 5, 6} << QList<int>{} << 0.6 << 5;
    // Numbers below 1 are never drawn, the first draw of a file included.
    QTest::addRow("a zero and a negative number") << QList<int>{-4, 0, 3, 8} << QList<int>{} << 0.0 << 3;
}

void TestRules::drawLeavesOutItemsDrawnBefore()
{
    QFETCH(QList<int>, bank);
    QFETCH(QList<int>, drawnBefore);
    QFETCH(double, r);
    QFETCH(int, number);

    fixture::Fixture fx;
    std::vector<QuestionRecord> items;
    for (int n : bank)
        items.push_back(fixture::item(n, 1, "1", "a", int(items.size()) + 1));
    auto db = Database::open(fx.questionDb("draw.mdb", items));
    SeededRandom random;
    // Fixes the next random value to r so the expected number follows from the trace above.
    random.queueDraws({r});
    ItemDraw draw;
    // The numbers drawn before are passed as a set, so duplicates or numbers missing from the bank
    // have no effect of their own.
    const auto drawn = draw.draw(*db, random, std::set<int>(drawnBefore.begin(), drawnBefore.end()));
    QVERIFY(drawn);
    QCOMPARE(drawn->number, number);
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_scoringanddraw.moc"
