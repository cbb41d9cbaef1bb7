#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <optional>

namespace tq {

// The Practice screen's decisions, kept free of widgets.

// The screen's title word for a language base; none for any other base, which
// leaves the title as it was.
std::optional<QString> practiceTitle(int langBase);

// The answer (0..3 for A..D) that a typed key selects: only the plain
// lower-case letters a to d; everything else belongs to the focused control.
std::optional<int> optionForKey(const QString& text, Qt::KeyboardModifiers modifiers);

// Which of `count` running numbers a draw r (0 <= r < 1) picks, each equally
// likely; none when there is nothing to draw from.
std::optional<int> drawIndex(double r, int count);

// The running number of the last record as the 16-bit highest number; none
// when it is missing or does not fit.
std::optional<qint16> highestNumberOf(const QVariant& runningNumber);

// The position counter after a one-record step (+1 or -1). A set that stood
// before its first or past its last record steps back onto the record whose
// position the counter still holds, so the counter keeps its value then; a
// step that leaves the set off an end keeps it too.
int positionAfterStep(int position, int step, bool stoodOffEnd, bool onRecord);

} // namespace tq
