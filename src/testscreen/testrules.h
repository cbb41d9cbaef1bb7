#pragma once

#include <QString>
#include <optional>

namespace tq {

class Recordset;
struct FailedItemRecord;

// A counted test is over once as many items as asked for have been shown;
// "at least", so that a smaller number chosen during the test still ends it.
// An unlimited test (sentenceCount 0) ends only by Evaluation.
bool testComplete(int itemCount, int sentenceCount);

// The guess counts only as the exact, case-sensitive correct letter.
bool isCorrectAnswer(const QString& guess, const QString& correctLetter);

// Random-mode items show each text after one blank; the failed-items log keeps
// the texts as shown.
QString shownInRandomMode(const QString& field);

// Nine tenths of the item's time: the bar is full a little before the time is up.
int gaugeMaxFor(int delayMs);

// One 200 ms tick of the countdown gauge: the new value, or none when the tick
// has nothing left to count and switches itself off.
std::optional<int> gaugeTick(int value, int gaugeMax, int delayMs);

// Appends one row to hiba1 through `log`, fields in their fixed order, after a
// placeholder row when the table is empty; both are on disk together when
// this returns. A failed write stores nothing and throws its DbError.
void saveFailedItem(Recordset& log, const FailedItemRecord& item);

} // namespace tq
