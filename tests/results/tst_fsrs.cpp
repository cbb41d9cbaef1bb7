// The scheduler against values worked out by hand from the published FSRS-5
// formulas and default parameters (w0 = 0.40255, w2 = 3.173, w4 = 7.1949,
// w5 = 0.5345, w6 = 1.4604, w7 = 0.0046, w8 = 1.54575, w9 = 0.1192,
// w10 = 1.01925, w11 = 1.9395, w12 = 0.11, w13 = 0.29605, w14 = 2.2698,
// w17 = 0.51655, w18 = 0.6621; FACTOR = 19/81, DECAY = -0.5).
#include "results/fsrs.h"

#include <QtTest>

using namespace tq;
using fsrs::Grade;

namespace {

// D0(4) = 7.1949 - e^(0.5345 * 3) + 1 = 7.1949 - 4.970398 + 1 = 3.224502,
// the target of mean reversion.
constexpr double kEasyDifficulty = 3.224502;

bool near(double actual, double expected)
{
    return std::abs(actual - expected) < 5e-5 * std::max(1.0, std::abs(expected));
}

} // namespace

class TestFsrs : public QObject {
    Q_OBJECT

private slots:
    void forgettingCurve_data();
    void forgettingCurve();
    void firstGood();
    void firstAgain();
    void sameDayGoodAfterAgain();
    void goodAfterALapse();
    void longOverdueGood();
    void intervals_data();
    void intervals();
};

void TestFsrs::forgettingCurve_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("expected");
    QTest::addRow("at once") << 0.0 << 3.0 << 1.0;
    // R(S, S) = (1 + 19/81)^-0.5 = (100/81)^-0.5 = 0.9, for any S.
    QTest::addRow("after the stability") << 5.0 << 5.0 << 0.9;
    // (1 + 19/81 * 100 / 3.173)^-0.5 = (1 + 7.392622)^-0.5 = 0.345184
    QTest::addRow("a hundred days") << 100.0 << 3.173 << 0.345184;
}

void TestFsrs::forgettingCurve()
{
    QFETCH(double, days);
    QFETCH(double, stability);
    QFETCH(double, expected);
    QVERIFY2(near(fsrs::retrievability(days, stability), expected),
             qPrintable(QString::number(fsrs::retrievability(days, stability), 'f', 6)));
}

void TestFsrs::firstGood()
{
    // S0(3) = w2 = 3.173; D0(3) = 7.1949 - e^(0.5345 * 2) + 1 = 7.1949 - 2.912466 + 1 = 5.282434.
    const fsrs::Memory m = fsrs::firstReview(Grade::Good);
    QVERIFY(near(m.stability, 3.173));
    QVERIFY(near(m.difficulty, 5.282434));
    QCOMPARE(fsrs::intervalDays(m.stability), 3);
}

void TestFsrs::firstAgain()
{
    // S0(1) = w0 = 0.40255; D0(1) = 7.1949 - e^0 + 1 = w4.
    const fsrs::Memory m = fsrs::firstReview(Grade::Again);
    QVERIFY(near(m.stability, 0.40255));
    QVERIFY(near(m.difficulty, 7.1949));
}

void TestFsrs::sameDayGoodAfterAgain()
{
    // Same day: S' = 0.40255 * e^(0.51655 * (3 - 3 + 0.6621)) = 0.40255 * 1.407771 = 0.566698.
    // D: no change for Good before reversion; 0.0046 * 3.224502 + 0.9954 * 7.1949 = 7.176636.
    const fsrs::Memory m = fsrs::nextReview(fsrs::firstReview(Grade::Again), 0, Grade::Good);
    QVERIFY(near(m.stability, 0.566698));
    QVERIFY(near(m.difficulty, 0.0046 * kEasyDifficulty + 0.9954 * 7.1949));
    QCOMPARE(fsrs::intervalDays(m.stability), 1);
}

void TestFsrs::goodAfterALapse()
{
    // Day 0 Good: S = 3.173, D = 5.282434.
    // Day 3 Again: R = (1 + 19/81 * 3 / 3.173)^-0.5 = 0.904698;
    //   S'f = 1.9395 * 5.282434^-0.11 * (4.173^0.29605 - 1) * e^(2.2698 * 0.095302)
    //       = 1.9395 * 0.832699 * 0.526454 * 1.241495 = 1.055561 (below 3.173, so kept);
    //   D: delta = -1.4604 * (1 - 3) = 2.9208, damped by (10 - 5.282434) / 9:
    //      5.282434 + 1.531007 = 6.813441, reverted: 0.0046 * 3.224502 + 0.9954 * 6.813441 = 6.796933.
    const fsrs::Memory lapsed = fsrs::nextReview(fsrs::firstReview(Grade::Good), 3, Grade::Again);
    QVERIFY(near(lapsed.stability, 1.055561));
    QVERIFY(near(lapsed.difficulty, 6.796933));
    // Day 4 Good: R = (1 + 19/81 * 1 / 1.055561)^-0.5 = 0.904534;
    //   S'r = 1.055561 * (1 + e^1.54575 * (11 - 6.796933) * 1.055561^-0.1192 * (e^(1.01925 * 0.095466) - 1))
    //       = 1.055561 * (1 + 4.691489 * 4.203067 * 0.993575 * 0.102195) = 3.168997;
    //   D: 0.0046 * 3.224502 + 0.9954 * 6.796933 = 6.780499.
    const fsrs::Memory relearnt = fsrs::nextReview(lapsed, 1, Grade::Good);
    QVERIFY(near(relearnt.stability, 3.168997));
    QVERIFY(near(relearnt.difficulty, 6.780499));
    QCOMPARE(fsrs::intervalDays(relearnt.stability), 3);
}

void TestFsrs::longOverdueGood()
{
    // Due after 3 days, answered after 100: R = 0.345184, so the memory has
    // held far beyond its stability and grows the more:
    //   S'r = 3.173 * (1 + 4.691898 * 5.717566 * 3.173^-0.1192 * (e^(1.01925 * 0.654816) - 1))
    //       = 3.173 * (1 + 4.691489 * 5.717566 * 0.871414 * 0.949203) = 73.573540.
    const fsrs::Memory m = fsrs::nextReview(fsrs::firstReview(Grade::Good), 100, Grade::Good);
    QVERIFY2(near(m.stability, 73.573540), qPrintable(QString::number(m.stability, 'f', 6)));
    QVERIFY(near(m.difficulty, 0.0046 * kEasyDifficulty + 0.9954 * 5.282434));
    QCOMPARE(fsrs::intervalDays(m.stability), 74);
}

void TestFsrs::intervals_data()
{
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("days");
    // At a desired retention of 0.9 the interval is the stability itself.
    QTest::addRow("rounded down") << 3.4 << 3;
    QTest::addRow("rounded up") << 10.6 << 11;
    QTest::addRow("at least a day") << 0.2 << 1;
    QTest::addRow("at most a year") << 900.0 << 365;
}

void TestFsrs::intervals()
{
    QFETCH(double, stability);
    QFETCH(int, days);
    QCOMPARE(fsrs::intervalDays(stability), days);
}

QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
