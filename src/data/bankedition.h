#pragma once

#include <QSqlDatabase>

namespace tq {

class Database;

// Which edition of the shipped question bank a file holds. Each release that
// adds or mends shipped items counts the edition up; the learner's copy is
// brought up to the shipped edition at start (bankupdate.h).
struct BankEdition {
    int edition = 1;
    // The highest running number among the shipped items of that edition:
    // items numbered above it are the learner's or a teacher's own.
    int shippedUpTo = 0;
    // False for a file made before editions were recorded, which counts as
    // edition 1 with its shipped items unknown.
    bool recorded = false;
};

// The edition record of an open file; throws DbError when the file cannot be read.
BankEdition readBankEdition(Database& db);
BankEdition readBankEdition(const QSqlDatabase& db);

// Writes the record (making its table when the file has none) inside the
// caller's transaction; throws DbError(Refused) when the write is refused.
void writeBankEdition(const QSqlDatabase& db, int edition, int shippedUpTo);

} // namespace tq
