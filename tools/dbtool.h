#pragma once

#include <QStringList>
#include <QTextStream>

namespace tq::bank {

// tetraquiz-db COMMAND ARGUMENTS: the commands, their arguments, options and
// help texts are the rows of commandTable() (commandtable.h); import, export
// and failed run in interchangecommands.h.
// Exit status: 0 done, 1 problems found (build, validate), 2 usage error,
// unusable file or malformed criteria; COMMAND --help prints its help (0).
int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tq::bank
