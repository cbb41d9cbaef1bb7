#pragma once

#include <QString>

namespace tq {

// The gap in a stored sentence.
inline const QString kGap = QStringLiteral("...");

// The sentence with each "..." gap filled in order by the parts of `filler`
// (two gaps: two parts joined by " / "); empty when the parts do not fit.
QString fillGaps(const QString& mondat, const QString& filler);

// A sentence as a teacher may write it, with its gaps written the stored way:
// an ellipsis character or a run of two or more underscores becomes "...".
QString withStoredGaps(const QString& sentence);

} // namespace tq
