#pragma once

#include <QStringList>
#include <QTextStream>

namespace tq::bank {

// tetraquiz-db due RESULTS.db [--at YYYY-MM-DD[THH:MM]] [--csv FILE]: the
// items of the question database en_data1.mdb that are due for review at a
// moment (now, or the local date and time given, a date alone meaning its
// first minute), most overdue first: number, sentence, when it fell or falls
// due, stability in days, reviews and lapses. The sentences come from
// en_data1.mdb in the results file's folder; without it they are left empty.
// Exit status: 0 done, 2 a usage error, a malformed moment, a missing or
// unreadable results file, or a CSV file that cannot be written.
// `args` are the command's own, after "due".
int reportDue(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace tq::bank
