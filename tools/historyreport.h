#pragma once

#include <QString>
#include <QTextStream>

namespace tq::bank {

// tetraquiz-db history FILE: every stored test, one line each, then the
// topics weakest first, for a teacher. With a CSV path the tests go to that
// file instead, one row each, in place of the printout.
// Exit status: 0 done, 2 a missing or unreadable results file, or a CSV file
// that cannot be written.
int reportHistory(const QString& path, const QString& csvPath, QTextStream& out, QTextStream& err);

} // namespace tq::bank
