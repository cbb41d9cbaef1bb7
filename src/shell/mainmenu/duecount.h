#pragma once

#include <QString>

namespace tq::shell {

// The main menu's sentence on the items due for review now, in the working
// language: none, one, or "%1 items".
QString dueCountSentence(int count, int langBase);

} // namespace tq::shell
