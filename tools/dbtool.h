#pragma once

#include <QStringList>
#include <QTextStream>

namespace tq::bank {

// tetraquiz-db build SOURCE OUT.mdb | validate FILE.mdb | select FILE.mdb 'CRITERIA'
//              | history RESULTS.db [--csv OUT.csv]
// (and import, export, failed: interchangecommands.h).
// Exit status: 0 done, 1 problems found (build, validate), 2 usage error,
// unusable file or malformed criteria.
int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tq::bank
