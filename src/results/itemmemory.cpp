/*
 * Replays each item's first answers through the fsrs scheduler to get its memory, interval and due
 * moment. itemMemories sorts the answers by item number and then by time with byItemInTime. It
 * then feeds each item's answers, one after another, to answer, which counts days with a Calendar.
 * A Calendar turns moments into local calendar days using one fixed UTC offset. dueItems and
 * memoryFigures only read the resulting ItemMemory list.
 */
#include "itemmemory.h"

#include <algorithm>

namespace tq {

namespace {

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

// Rounds toward negative infinity, unlike C++ division. Example: floorDiv(-1, 86400000) gives 0 -
// 1 = -1, so a moment just before the epoch falls on day -1, not day 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

fsrs::Grade gradeOf(bool right)
{
    return right ? fsrs::Grade::Good : fsrs::Grade::Again;
}

// One answer more: the first sets the memory, each later one moves it by the
// calendar days since the one before.
void answer(ItemMemory& item, const ItemAnswer& a, const Calendar& calendar)
{
    const fsrs::Grade grade = gradeOf(a.right);
    if (item.reviews == 0) {
        item.memory = fsrs::firstReview(grade);
    } else {
        // Counts calendar days, not elapsed time: an answer at 23:00 and the next at 01:00 are one
        // day apart.
        const qint64 days = calendar.day(a.moment) - calendar.day(item.lastAnswer);
        item.memory = fsrs::nextReview(item.memory, int(std::max<qint64>(days, 0)), grade);
    }
    item.reviews += 1;
    item.lapses += a.right ? 0 : 1;
    item.lastAnswer = a.moment;
    if (a.right) {
        item.intervalDays = fsrs::intervalDays(item.memory.stability);
        // Example: a right answer on day 100 with an interval of 3 makes the item due at the start
        // of day 103 on this calendar.
        item.due = calendar.startOfDay(calendar.day(a.moment) + item.intervalDays);
    } else {
        item.intervalDays = 0;
        // After a wrong answer the item is due from the moment of that answer, so it counts as due
        // at once.
        item.due = a.moment;
    }
}

} // namespace

// The offset in force now is used for the whole history, so an offset change such as daylight
// saving does not shift old days.
Calendar Calendar::at(const QDateTime& now)
{
    return {now.toLocalTime().offsetFromUtc()};
}

qint64 Calendar::day(qint64 moment) const
{
    // Example: with an offset of 3600 s, a moment 23:30 UTC on day 0 (84,600,000 ms) becomes
    // 88,200,000 ms, which is day 1.
    return floorDiv(moment + qint64(utcOffsetSeconds) * 1000, kDayMs);
}

qint64 Calendar::startOfDay(qint64 day) const
{
    // This is the inverse of day. Example: startOfDay(1) with an offset of 3600 s is 86,400,000 -
    // 3,600,000 = 82,800,000 ms, that is, 23:00 UTC on day 0.
    return day * kDayMs - qint64(utcOffsetSeconds) * 1000;
}

namespace {

// The answers by running number, each item's in time order; answers of one
// moment keep the order they were read in. Running numbers are 16-bit in
// every file, so they are counted into place (a hundred thousand answers
// would spend a tenth of the replay in a general sort); each item's few
// answers are then sorted by time.
std::vector<ItemAnswer> byItemInTime(const std::vector<ItemAnswer>& answers)
{
    const auto byMoment = [](const ItemAnswer& x, const ItemAnswer& y) { return x.moment < y.moment; };
    // Returns early because minmax_element on an empty range would give end iterators to
    // dereference.
    if (answers.empty())
        return {};
    const auto byNumber = [](const ItemAnswer& x, const ItemAnswer& y) { return x.number < y.number; };
    const auto [lowest, highest] = std::minmax_element(answers.begin(), answers.end(), byNumber);
    const qint64 span = qint64(highest->number) - lowest->number + 1;
    std::vector<ItemAnswer> sorted = answers;
    // Falls back to a comparison sort when the numbers are spread far apart. Example: 10 answers
    // numbered 0 and 100000 give a span of 100001, which exceeds 40 + 65536.
    if (span > 4 * qint64(answers.size()) + 65536) {
        std::stable_sort(sorted.begin(), sorted.end(), [](const ItemAnswer& x, const ItemAnswer& y) {
            return x.number != y.number ? x.number < y.number : x.moment < y.moment;
        });
        return sorted;
    }
    // Counting sort: start[k+1] first counts the answers to number lowest+k, and prefix sums then
    // turn start[k] into that number's first slot. Example: numbers 5, 7, 5 give counts [0,2,0,1]
    // and starts [0,2,2,3].
    std::vector<std::size_t> start(std::size_t(span) + 1, 0);
    for (const ItemAnswer& a : answers)
        ++start[std::size_t(a.number - lowest->number) + 1];
    for (std::size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    // Placing answers in input order keeps one item's answers in read order, so equal moments stay
    // in the order they were read.
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const ItemAnswer& a : answers)
        sorted[next[std::size_t(a.number - lowest->number)]++] = a;
    for (std::size_t k = 0; k + 1 < start.size(); ++k) {
        const auto from = sorted.begin() + std::ptrdiff_t(start[k]);
        const auto to = sorted.begin() + std::ptrdiff_t(start[k + 1]);
        // Each item's slice is re-sorted only when it is out of time order.
        if (!std::is_sorted(from, to, byMoment))
            std::stable_sort(from, to, byMoment);
    }
    return sorted;
}

} // namespace

std::vector<ItemMemory> itemMemories(std::vector<ItemAnswer> answers, const Calendar& calendar)
{
    answers = byItemInTime(answers);
    std::vector<ItemMemory> memories;
    for (const ItemAnswer& a : answers) {
        // Since the answers are grouped by number, a change of number starts a new memory, and the
        // result comes out ordered by number.
        if (memories.empty() || memories.back().number != a.number) {
            memories.emplace_back();
            memories.back().number = a.number;
        }
        answer(memories.back(), a, calendar);
    }
    return memories;
}

std::vector<ItemMemory> dueItems(const std::vector<ItemMemory>& memories, qint64 moment)
{
    std::vector<ItemMemory> due;
    std::copy_if(memories.begin(), memories.end(), std::back_inserter(due),
                 [moment](const ItemMemory& m) { return m.due <= moment; });
    // Most overdue first; equal due moments are ordered by item number.
    std::stable_sort(due.begin(), due.end(), [](const ItemMemory& x, const ItemMemory& y) {
        return x.due != y.due ? x.due < y.due : x.number < y.number;
    });
    return due;
}

MemoryFigures memoryFigures(const std::vector<ItemMemory>& memories, qint64 now, const Calendar& calendar)
{
    MemoryFigures figures;
    const qint64 today = calendar.day(now);
    for (const ItemMemory& m : memories) {
        // Every memory counts as learnt or in learning, including those due now.
        if (m.learnt())
            figures.learnt += 1;
        else
            figures.inLearning += 1;
        if (m.due <= now) {
            figures.dueNow += 1;
            continue;
        }
        // Day 0 is later today and day 6 is six days ahead. Items due further out fall outside
        // dueByDay and are not counted there.
        const qint64 day = calendar.day(m.due) - today;
        if (day >= 0 && day < qint64(figures.dueByDay.size()))
            figures.dueByDay[std::size_t(day)] += 1;
    }
    return figures;
}

} // namespace tq
