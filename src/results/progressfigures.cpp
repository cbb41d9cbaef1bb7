/*
 * Turns a learner's test and item results into the figures the progress screens show. These are
 * per-test percentages and their moving average, per-topic rows with counts, percentage and trend,
 * totals with a run of consecutive test days, and percentage and trend texts. topicFigures groups
 * item answers by the rows of topicTable, using topicRowHolds to decide which rows an item belongs
 * to.
 */
#include "progressfigures.h"

#include "data/selections.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace tq {

namespace {

double percentOf(int right, int answered)
{
    // Nothing answered gives 0 rather than a division by zero.
    return answered > 0 ? right * 100.0 / answered : 0;
}

double percentRight(std::vector<bool>::const_iterator first, std::vector<bool>::const_iterator last)
{
    return percentOf(int(std::count(first, last, true)), int(last - first));
}

// Keys of no topic sort after every topic row.
int sortRow(const std::optional<int>& row)
{
    // The key past the last row index is the same one topicFigures uses for items in no row.
    return row.value_or(int(topicTable().size()));
}

} // namespace

std::vector<double> testPercents(const std::vector<TestResult>& tests)
{
    std::vector<double> out;
    out.reserve(tests.size());
    for (const TestResult& t : tests)
        out.push_back(percentOf(t.rightCount, t.itemCount));
    return out;
}

// Example: values 10, 20, 30 with a window of 2 give 10, 15 and 25; the early entries average over
// as many values as there are so far.
std::vector<double> movingAverage(const std::vector<double>& values, int window)
{
    std::vector<double> out;
    out.reserve(values.size());
    double sum = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        sum += values[k];
        if (k >= std::size_t(window))
            sum -= values[k - std::size_t(window)];
        out.push_back(sum / double(std::min(k + 1, std::size_t(window))));
    }
    return out;
}

std::vector<TopicFigures> topicFigures(const std::vector<ItemResult>& items)
{
    // A row counts the answers to every item its Practise would open, so a
    // verb item counts in the general verbs row too.
    std::map<int, std::vector<bool>> answers;   // by sortRow, in the order answered
    const int rows = int(topicTable().size());
    for (const ItemResult& item : items) {
        bool inAnyRow = false;
        for (int row = 0; row < rows; ++row) {
            // One item can count in several rows.
            if (topicRowHolds(row, item.topicGroup, item.topicKey)) {
                answers[row].push_back(item.right);
                inAnyRow = true;
            }
        }
        if (!inAnyRow)
            answers[rows].push_back(item.right);
    }

    std::vector<TopicFigures> out;
    for (const auto& [row, rights] : answers) {
        TopicFigures f;
        if (row < int(topicTable().size()))
            f.topicRow = row;
        f.answered = int(rights.size());
        f.right = int(std::count(rights.begin(), rights.end(), true));
        f.percent = percentOf(f.right, f.answered);
        // The trend is the later half's percentage minus the earlier half's. With an odd count,
        // the later half holds the extra answer. Example: wrong, wrong, right, right gives 100 - 0
        // = +100.
        if (f.answered >= kTrendMinimum) {
            const auto middle = rights.begin() + f.answered / 2;
            f.trend = percentRight(middle, rights.end()) - percentRight(rights.begin(), middle);
        }
        out.push_back(f);
    }
    // Lowest percentage first, then rows with more answers first, then table order, with the
    // no-topic row last among equal rows.
    std::stable_sort(out.begin(), out.end(), [](const TopicFigures& a, const TopicFigures& b) {
        return std::make_tuple(a.percent, -a.answered, sortRow(a.topicRow))
               < std::make_tuple(b.percent, -b.answered, sortRow(b.topicRow));
    });
    return out;
}

int daysInARow(const std::vector<QDate>& testDays, const QDate& today)
{
    const std::set<QDate> days(testDays.begin(), testDays.end());
    // A run counts back from today if there was a test today, otherwise from yesterday. Example:
    // tests yesterday and the day before, none today, give 2.
    QDate day = days.count(today) ? today : today.addDays(-1);
    int run = 0;
    while (days.count(day)) {
        ++run;
        day = day.addDays(-1);
    }
    return run;
}

Totals totalsOf(const History& history, const QDate& today)
{
    std::vector<QDate> days;
    for (const TestResult& t : history.tests)
        days.push_back(t.started.toLocalTime().date());
    return {int(history.tests.size()), int(history.items.size()), daysInARow(days, today)};
}

// Rounds to one decimal place. Example: 66.666 becomes "66.7" and -0.04 becomes "0".
QString percentFigure(double percent)
{
    // Adding 0 turns a rounded -0 into 0.
    return QString::number(std::round(percent * 10) / 10 + 0.0);
}

QString trendFigure(const std::optional<double>& trend)
{
    if (!trend)
        return {};
    const QString figure = percentFigure(*trend);
    // Positive figures get a "+": 12.34 becomes "+12.3". "0" and negative figures are left as they
    // are.
    return figure.startsWith(QLatin1Char('-')) || figure == QLatin1String("0") ? figure
                                                                                : QLatin1Char('+') + figure;
}

} // namespace tq
