/*
 * Checks the figures drawn from a learner's history: per-test percents and their moving average,
 * the per-topic table with its weakest-first order and trend, the run of consecutive days, the
 * totals, and how percents and trends are printed as text. Each slot builds its input with the
 * history fixture, calls one figure function and compares the result with values worked out by
 * hand. The data-driven slots get their rows from the matching _data slot.
 */
#include "results/progressfigures.h"

#include "data/selections.h"
#include "historyfixture.h"

#include <QtTest>

using namespace tq;

namespace {

using Answers = QList<bool>;
using fixture::answer;

// Copies a QList into a std::vector, so expected values can be compared with QCOMPARE against the
// vectors the figure functions return.
std::vector<double> toVector(const QList<double>& values) { return {values.begin(), values.end()}; }

// Looks up the topic-menu row for a group and key. The optional is dereferenced without a check,
// so callers must pass keys that name a topic.
int row(const char* group, const char* key)
{
    return *topicRowForKeys(QLatin1String(group), QLatin1String(key));
}

} // namespace

// Registers std::optional<double> with Qt's meta-type system, which QTest::addColumn and QFETCH
// need to carry it as a data column.
Q_DECLARE_METATYPE(std::optional<double>)

class TestProgressFigures : public QObject {
    Q_OBJECT

private slots:
    void percentsAndMovingAverage_data();
    void percentsAndMovingAverage();
    void topicTableWeakestFirst();
    void trend_data();
    void trend();
    void daysInARow_data();
    void daysInARow();
    void totalsCountLocalDays();
    void figuresAsShown_data();
    void figuresAsShown();
};

void TestProgressFigures::percentsAndMovingAverage_data()
{
    QTest::addColumn<QList<int>>("rightOfTwenty");
    QTest::addColumn<QList<double>>("percents");
    QTest::addColumn<QList<double>>("averages");

    QTest::addRow("no test") << QList<int>{} << QList<double>{} << QList<double>{};
    QTest::addRow("one test") << QList<int>{17} << QList<double>{85} << QList<double>{85};
    // Until there are five tests the average covers all tests so far: 50, then (50+100)/2 = 75,
    // then (50+100+0)/3 = 50. With seven tests it covers only the last five: (20+30+40+50+60)/5 =
    // 40, then (30+40+50+60+100)/5 = 56.
    QTest::addRow("fewer than five average all so far")
        << QList<int>{10, 20, 0} << QList<double>{50, 100, 0} << QList<double>{50, 75, 50};
    // From the sixth test on, the first ones drop out of the window.
    QTest::addRow("seven tests")
        << QList<int>{2, 4, 6, 8, 10, 12, 20}
        << QList<double>{10, 20, 30, 40, 50, 60, 100}
        << QList<double>{10, 15, 20, 25, 30, 40, 56};
}

void TestProgressFigures::percentsAndMovingAverage()
{
    QFETCH(QList<int>, rightOfTwenty);
    QFETCH(QList<double>, percents);
    QFETCH(QList<double>, averages);

    std::vector<TestResult> tests;
    for (int right : rightOfTwenty)
        tests.push_back(fixture::storedTest(right, 20));
    const std::vector<double> shown = testPercents(tests);
    QCOMPARE(shown, toVector(percents));
    const std::vector<double> average = movingAverage(shown);
    QCOMPARE(int(average.size()), averages.size());
    // Adding 1 to both sides keeps qFuzzyCompare usable when an average is 0, where a relative
    // comparison with zero fails. The index serves as the failure message.
    for (int k = 0; k < averages.size(); ++k)
        QVERIFY2(qFuzzyCompare(average[std::size_t(k)] + 1, averages[k] + 1), qPrintable(QString::number(k)));
}

void TestProgressFigures::topicTableWeakestFirst()
{
    std::vector<ItemResult> items;
    answer(items, "1", "e", {true, false, false, true});           // if clauses: 50 %
    answer(items, "3", "", {true, true, true});                   // adjectives: 100 %
    answer(items, "1", "a", {false, true});                       // tenses: 50 %, fewer answers
    answer(items, "", "", {false});                               // keys of no topic: 0 %
    answer(items, "1", "E", {false, false, true, true});           // if clauses again, any case
    answer(items, "2", "x", {true, true, true});                  // nouns: the group alone names it

    // Lowest percent comes first. Among the three 50 % rows, the one with more answers comes
    // first: 10, then 8, then 2.
    const std::vector<TopicFigures> topics = topicFigures(items);
    QCOMPARE(int(topics.size()), 6);
    QVERIFY(!topics[0].topicRow);
    QCOMPARE(topics[0].answered, 1);
    QCOMPARE(topics[0].percent, 0.0);

    // The general verbs row counts every verb answer, as its Practise opens every verb item.
    QCOMPARE(topics[1].topicRow, std::optional<int>(0));
    // 10 answers are the 8 on if clauses plus the 2 on tenses. The 5 right ones are 4 plus 1.
    QCOMPARE(topics[1].answered, 10);
    QCOMPARE(topics[1].right, 5);

    QCOMPARE(topics[2].topicRow, std::optional<int>(row("1", "e")));
    QCOMPARE(topics[2].answered, 8);
    QCOMPARE(topics[2].right, 4);
    QCOMPARE(topics[2].percent, 50.0);
    // Earlier half T F F T (50 %), later half F F T T (50 %).
    QCOMPARE(topics[2].trend, std::optional<double>(0.0));

    QCOMPARE(topics[3].topicRow, std::optional<int>(row("1", "a")));
    QCOMPARE(topics[3].answered, 2);
    // Two answers are too few for a trend.
    QCOMPARE(topics[3].trend, std::optional<double>());

    // Equal percent and answers: the topic menu's order decides.
    QCOMPARE(topics[4].topicRow, std::optional<int>(row("2", "")));
    QCOMPARE(topics[5].topicRow, std::optional<int>(row("3", "")));
    QCOMPARE(topics[5].percent, 100.0);
}

void TestProgressFigures::trend_data()
{
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<std::optional<double>>("trend");

    // A trend is the later half's percent minus the earlier half's. F F | T T gives 100 − 0 =
    // +100, and T T | T F gives 50 − 100 = −50. Five answers split T F | T T F, giving 66.7 − 50 ≈
    // +16.7.
    QTest::addRow("three answers: none") << Answers{false, true, true} << std::optional<double>();
    QTest::addRow("four, improving") << Answers{false, false, true, true} << std::optional<double>(100);
    QTest::addRow("four, falling") << Answers{true, true, true, false} << std::optional<double>(-50);
    // The later half takes the odd answer.
    QTest::addRow("five") << Answers{true, false, true, true, false} << std::optional<double>(100.0 * 2 / 3 - 50);
}

void TestProgressFigures::trend()
{
    QFETCH(Answers, answers);
    QFETCH(std::optional<double>, trend);

    std::vector<ItemResult> items;
    answer(items, "4", "", answers);
    const std::vector<TopicFigures> topics = topicFigures(items);
    QCOMPARE(int(topics.size()), 1);
    QCOMPARE(topics[0].trend.has_value(), trend.has_value());
    // Shifting both values by 1000 keeps qFuzzyCompare away from zero for trends of 0 and below.
    if (trend)
        QVERIFY(qFuzzyCompare(*topics[0].trend + 1000, *trend + 1000));
}

void TestProgressFigures::daysInARow_data()
{
    QTest::addColumn<QList<int>>("daysAgo");
    QTest::addColumn<int>("run");

    QTest::addRow("no test") << QList<int>{} << 0;
    QTest::addRow("today only") << QList<int>{0} << 1;
    QTest::addRow("two tests today count once") << QList<int>{0, 0} << 1;
    // The run may end yesterday. Tests 1, 2 and 3 days ago count 3 even though there is no test
    // today.
    QTest::addRow("yesterday keeps the run alive") << QList<int>{1, 2, 3} << 3;
    QTest::addRow("today and the three days before") << QList<int>{3, 0, 2, 1} << 4;
    // Day 2 is missing, so days 3 to 5 are not added to the run of today and yesterday.
    QTest::addRow("a gap ends the run") << QList<int>{0, 1, 3, 4, 5} << 2;
    QTest::addRow("last test two days ago") << QList<int>{2, 3} << 0;
}

void TestProgressFigures::daysInARow()
{
    QFETCH(QList<int>, daysAgo);
    QFETCH(int, run);

    // Going back in days from this date crosses 29 February.
    const QDate today(2024, 3, 1);   // the day after a leap day
    std::vector<QDate> days;
    for (int ago : daysAgo)
        days.push_back(today.addDays(-ago));
    QCOMPARE(tq::daysInARow(days, today), run);
}

void TestProgressFigures::totalsCountLocalDays()
{
    const QDate today = QDate::currentDate();
    History history;
    // Stored in UTC; a day is the learner's own calendar day.
    history.tests = {fixture::storedTest(5, 10, QDateTime(today.addDays(-1), QTime(23, 30)).toUTC()),
                     fixture::storedTest(1, 2, QDateTime(today, QTime(0, 30)).toUTC())};
    answer(history.items, "1", "a", Answers(12, true));
    // The two tests fall one hour apart but on two local calendar days, so the run is 2 whatever
    // the UTC offset.
    const Totals totals = totalsOf(history, today);
    QCOMPARE(totals.tests, 2);
    QCOMPARE(totals.items, 12);
    QCOMPARE(totals.daysInARow, 2);
}

void TestProgressFigures::figuresAsShown_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("trend");

    // percentFigure keeps at most one decimal and drops it for whole numbers. trendFigure puts '+'
    // before positive values and shows zero with no sign.
    QTest::addRow("whole") << 85.0 << "85" << "+85";
    QTest::addRow("one decimal") << 12.5 << "12.5" << "+12.5";
    QTest::addRow("thirds") << 100.0 / 3 << "33.3" << "+33.3";
    QTest::addRow("zero") << 0.0 << "0" << "0";
    QTest::addRow("falling") << -8.0 << "-8" << "-8";
    // −0.04 rounds to 0 at one decimal and is shown with no minus sign.
    QTest::addRow("tiny fall rounds to zero") << -0.04 << "0" << "0";
}

void TestProgressFigures::figuresAsShown()
{
    QFETCH(double, value);
    QFETCH(QString, percent);
    QFETCH(QString, trend);

    QCOMPARE(percentFigure(value), percent);
    QCOMPARE(trendFigure(value), trend);
    // An absent trend prints as an empty string.
    QCOMPARE(trendFigure(std::nullopt), QString());
}

QTEST_GUILESS_MAIN(TestProgressFigures)
#include "tst_progressfigures.moc"
