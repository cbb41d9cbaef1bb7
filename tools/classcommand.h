#pragma once

#include "commandtable.h"

#include <QTextStream>

namespace tq::bank {

// tetraquiz-db class FOLDER-OR-FILES...: the class report of the hand-in
// files, printed, or with --csv DIR written as one CSV file per table and a
// grade sheet. Exit status: 0 done (files left out are named); 2 a usage
// error, no bank, or nothing that could be read.
int reportClass(const ParsedArguments& parsed, QTextStream& out, QTextStream& err);

} // namespace tq::bank
