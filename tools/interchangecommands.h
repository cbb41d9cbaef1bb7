#pragma once

#include "commandtable.h"

#include <QStringList>
#include <QTextStream>

namespace tq::bank {

// tetraquiz-db import FILE DB [--format F] [--level N] [--topic T] [--skip-invalid]
//              export DB FILE [--format F] [--where 'CRITERIA']
//              failed DB [FILE]
// with their arguments already parsed and counted (commandtable.h).
// Exit status: 0 done; 1 items refused, nothing written; 2 usage error or an
// unusable file or database; 3 (--skip-invalid) the valid items written and
// the refused ones listed.
int runInterchangeCommand(const QString& command, const ParsedArguments& parsed, QTextStream& out,
                          QTextStream& err);

} // namespace tq::bank
