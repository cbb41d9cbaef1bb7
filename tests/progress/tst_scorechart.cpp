/*
 * Checks that scoreLines keeps both the score line and its average line within 0 to 100, whatever
 * percent a results file holds. A percent over 100 is expected at 100, and a negative, NaN or
 * infinite one at 0. A sound 62.5 and the first point at 50 pass through unchanged.
 */
#include "progress/scorechart.h"

#include <QtTest>
#include <limits>

using namespace tq::progress;

class TestScoreChart : public QObject {
    Q_OBJECT
private slots:
    void linesStayOnTheChart_data();
    void linesStayOnTheChart();
};

void TestScoreChart::linesStayOnTheChart_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("shown");
    QTest::addRow("a sound score") << 62.5 << 62.5;
    QTest::addRow("more right than asked") << 4000.0 << 100.0;
    QTest::addRow("a negative count") << -250.0 << 0.0;
    QTest::addRow("none asked") << std::numeric_limits<double>::quiet_NaN() << 0.0;
    QTest::addRow("a count past any number") << std::numeric_limits<double>::infinity() << 0.0;
}

// Counts from a results file that another program wrote keep the score
// line and its average inside the chart.
void TestScoreChart::linesStayOnTheChart()
{
    QFETCH(double, percent);
    QFETCH(double, shown);
    // Points sit at x 1 and x 2 for the first and second values, so only the second point carries
    // the percent under test.
    const ScoreLines lines = scoreLines({50.0, percent}, {50.0, percent});
    QCOMPARE(lines.score.at(1), QPointF(2.0, shown));
    QCOMPARE(lines.average.at(1), QPointF(2.0, shown));
    QCOMPARE(lines.score.at(0), QPointF(1.0, 50.0));
}

QTEST_MAIN(TestScoreChart)
#include "tst_scorechart.moc"
