#pragma once

#include "interchange.h"
#include "data/questionstore.h"

#include <vector>

namespace tq::interchange {

// The Aiken format: the question (one line, or several before the options),
// options "A)" or "A." to "D)", then "ANSWER: X". Tetraquiz adds "LEVEL: N"
// and "TOPIC: X" lines after the answer line; a reader that does not know
// them (Moodle) takes them for the next question's text.
ReadResult readAikenItems(const QString& text);
QString writeAikenItems(const std::vector<QuestionRecord>& items);

} // namespace tq::interchange
