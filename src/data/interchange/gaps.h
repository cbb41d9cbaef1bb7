#pragma once

#include <QString>

namespace tq {

// The gap in a stored sentence.
inline const QString kGap = QStringLiteral("...");

// The gaps of a stored sentence, counted from the left without overlap: a gap
// right before a full stop is stored "....", which is one gap and the stop.
int gapCount(const QString& mondat);

// The sentence with each "..." gap filled in order by the parts of `filler`
// (two gaps: two parts joined by " / "); empty when the parts do not fit.
QString fillGaps(const QString& mondat, const QString& filler);

// The parts of `filler` that fillGaps puts into the sentence's gaps: with more
// than one gap the parts joined by " / ", else the whole filler.
int fillerParts(const QString& mondat, const QString& filler);

// A sentence as a teacher may write it, with its gaps written the stored way:
// an ellipsis character or a run of two or more underscores becomes "...",
// with no blank added before the punctuation that may follow it.
QString withStoredGaps(const QString& sentence);

} // namespace tq
