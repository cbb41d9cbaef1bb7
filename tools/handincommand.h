#pragma once

#include "commandtable.h"

#include <QTextStream>

namespace tq::bank {

// tetraquiz-db handin --learner NAME OUT: the learner's hand-in file, as the
// program's "Hand in my results..." writes it, to OUT or, when OUT is a
// folder, to the file named from the learner's name and today's date in it.
// Exit status: 0 written; 2 a usage error, an unknown learner, or a file
// that cannot be read or written.
int handIn(const ParsedArguments& parsed, QTextStream& out, QTextStream& err);

} // namespace tq::bank
