#pragma once

#include "results.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tq {

// The figures of the Progress window and the history report, from a stored
// history; plain functions so that each can be checked on a fixture history.

// Percent right of each test, in the order taken.
std::vector<double> testPercents(const std::vector<TestResult>& tests);

// Each value averaged with the up to window - 1 values before it.
std::vector<double> movingAverage(const std::vector<double>& values, int window = 5);

// The answers given on one topic of the topic menu.
struct TopicFigures {
    std::optional<int> topicRow;   // row of the topic menu; none for keys no row names
    int answered = 0;
    int right = 0;
    double percent = 0;
    // Percent right of the later half of the answers minus that of the
    // earlier half, in points; none with fewer than kTrendMinimum answers.
    std::optional<double> trend;
};
inline constexpr int kTrendMinimum = 4;

// One row per topic answered, weakest first: the lowest percent right, then
// the most answers, then the topic menu's order, keys of no topic last.
// `items` in the order answered.
std::vector<TopicFigures> topicFigures(const std::vector<ItemResult>& items);

// Days practised in a row: the run of days with a test that ends today, or
// yesterday while today has none yet; 0 when the last test is older.
int daysInARow(const std::vector<QDate>& testDays, const QDate& today);

struct Totals {
    int tests = 0;
    int items = 0;
    int daysInARow = 0;
};
// Days are the learner's local calendar days.
Totals totalsOf(const History& history, const QDate& today);

// A percentage as the tables show it: whole or with one decimal ("85", "12.5").
QString percentFigure(double percent);
// A trend in points with its sign ("+12.5", "-8", "0"); empty without a trend.
QString trendFigure(const std::optional<double>& trend);

} // namespace tq
