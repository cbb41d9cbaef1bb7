#pragma once

#include "fsrs.h"

#include <QDateTime>
#include <QtGlobal>
#include <array>
#include <vector>

namespace tq {

// One first answer to an item, from any task: the moment (milliseconds since
// the epoch, UTC) and whether it was right.
struct ItemAnswer {
    int number = 0;          // the item's running number (sorszam)
    qint64 moment = 0;
    bool right = false;
};

// Days are the learner's calendar days: the UTC offset of their clock now,
// so that a whole history is counted on one calendar.
struct Calendar {
    int utcOffsetSeconds = 0;
    static Calendar at(const QDateTime& now);
    qint64 day(qint64 moment) const;            // days since 1970-01-01 on this calendar
    qint64 startOfDay(qint64 day) const;        // the moment that day begins
};

// An item whose next review lies this many days or more after its last
// answer counts as learnt.
inline constexpr int kLearntDays = 21;

// What the answers to one item say of it, replayed through the scheduler.
struct ItemMemory {
    int number = 0;
    fsrs::Memory memory;
    qint64 lastAnswer = 0;
    // A wrong answer makes the item due at once; a right one on the first
    // morning of the interval.
    qint64 due = 0;
    int intervalDays = 0;    // 0 after a wrong answer
    int reviews = 0;         // first answers given
    int lapses = 0;          // of them wrong
    bool learnt() const { return intervalDays >= kLearntDays; }
};

// The memory of every item answered, by running number. `answers` may come
// in any order; an item never answered has none.
std::vector<ItemMemory> itemMemories(std::vector<ItemAnswer> answers, const Calendar& calendar);

// The items due at `moment`, most overdue first (then by number).
std::vector<ItemMemory> dueItems(const std::vector<ItemMemory>& memories, qint64 moment);

// The figures the Progress window shows of the learner's memory.
struct MemoryFigures {
    int dueNow = 0;
    // Items not due now that fall due on each of the next seven days, today first.
    std::array<int, 7> dueByDay{};
    int learnt = 0;
    int inLearning = 0;      // answered, not learnt
};
MemoryFigures memoryFigures(const std::vector<ItemMemory>& memories, qint64 now, const Calendar& calendar);

} // namespace tq
