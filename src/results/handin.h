#pragma once

#include "learners.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace tq {

// The file a learner hands in to a teacher (docs/results-format.md, "The
// hand-in file"): a snapshot of the learner's results file, marked as a
// hand-in, with who made it, when, and the identity and edition of each bank
// in the learner's folder. It is read as a results file is (readHistory,
// ResultsConnection), as untrusted input.
struct HandInBank {
    QString bankId;
    QString databaseFile;   // "en_data1.mdb"
    int edition = 1;
};

struct HandIn {
    QString learnerName;
    QString learnerId;
    QDateTime made;   // UTC
    std::vector<HandInBank> banks;
};

// The file name a hand-in is offered under: the learner's name and the date,
// "Anna Kovács 2026-12-14.tqresults". Characters that a file name cannot
// hold, or that would make it a path (separators, a leading dot), become
// "_": the name never reaches outside the folder it is written in.
QString handInFileName(const QString& learnerName, const QDate& date);
inline constexpr const char* kHandInExtension = "tqresults";

// Writes `learner`'s hand-in to `outPath`: a consistent snapshot of the
// results file even while the program writes to it, made under a temporary
// name beside `outPath` and renamed into place, so that a full disk or an
// interruption leaves no half file (and an older file of that name as it
// was). Throws DbError naming the file that failed; nothing is left then.
void writeHandIn(const Learner& learner, const QString& outPath, const QDateTime& made);

// Who and what a hand-in names; none for a results file that is no hand-in.
// Throws DbError(Open) naming the file for anything else, as readHistory.
std::optional<HandIn> readHandIn(const QString& path);

} // namespace tq
