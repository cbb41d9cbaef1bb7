#pragma once

#include "interchange.h"
#include "data/questionstore.h"

#include <vector>

namespace tq::interchange {

// Moodle's GIFT format, multiple-choice questions only: one "=" answer and
// three "~" answers in braces. A block inside the text marks the gap; a block
// at the end marks it too, unless the text has its own gap marker. Understood:
// "//" comment lines, "::title::", "$CATEGORY:" lines (a path part "level N"
// gives the level of the items that follow, "topic X" their topic), the
// escapes \~ \= \# \{ \} \: \\ and \n, questions over several lines. The
// general feedback ("####...") is the item's explanation, else the right
// answer's feedback ("=answer#..."); other feedback and weights are read past
// with a warning.
ReadResult readGiftItems(const QString& text);

// One question per item, the block where the first gap is, the explanation
// as its general feedback; a "$CATEGORY:" line "tetraquiz/level N/topic XY"
// before each run of items that share them.
QString writeGiftItems(const std::vector<QuestionRecord>& items);

} // namespace tq::interchange
