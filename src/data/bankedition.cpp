/*
 * Reads and writes the one-row table that records which bank edition a file holds and the highest
 * shipped running number. Reading first looks the table up in sqlite_master, so a file without it
 * yields the default record with recorded left false. A row whose values are not whole numbers in
 * the stored range throws DbError(Damaged). Writing makes the table when it is missing, empties it
 * and inserts one row; each step throws DbError(Refused) when refused, so the caller's transaction
 * decides whether the record lands.
 */
#include "bankedition.h"

#include "database.h"
#include "dberror.h"
#include "questionstore.h"
#include "sqlutil.h"
#include "storednames.h"

#include <algorithm>

namespace tq {

namespace {

QString tableName()
{
    return sql::quote(QLatin1String(stored::editionTable));
}

// Checks sqlite_master instead of reading the table, so a file made before editions were recorded
// counts as having no record instead of failing.
bool hasEditionTable(const QSqlDatabase& db)
{
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.bindValue(0, QLatin1String(stored::editionTable));
    sql::exec(q);
    return sql::next(q);
}

} // namespace

BankEdition readBankEdition(Database& db)
{
    return readBankEdition(db.connection());
}

BankEdition readBankEdition(const QSqlDatabase& db)
{
    BankEdition found;
    // A missing table and an empty table both return edition 1 with recorded false.
    if (!hasEditionTable(db))
        return found;
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT %1, %2 FROM %3 LIMIT 1")
                                       .arg(sql::quote(QLatin1String(stored::edition)),
                                            sql::quote(QLatin1String(stored::shippedUpTo)), tableName()));
    sql::exec(q);
    if (!sql::next(q))
        return found;
    // A number that no 16-bit field holds (99999999999 would read as
    // 1215752191), or no whole number at all, is a spoiled file, not an
    // edition. A small number spoiled by hand counts as the first edition,
    // never as a newer one.
    const auto number = [&q](int column, const char* field) {
        const QVariant value = q.value(column);
        const bool whole = value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
        const qlonglong n = value.toLongLong();
        if (!whole || n < kSmallestStoredNumber || n > kLargestStoredNumber)
            throw DbError(DbError::Kind::Damaged, QStringLiteral("%1 in %2 is %3, not a whole number that the file "
                                                                 "format holds")
                                                      .arg(QLatin1String(field), QLatin1String(stored::editionTable),
                                                           value.toString()));
        return int(n);
    };
    // The clamps apply after the range check: an edition of 0 or below reads as 1, and a negative
    // shippedUpTo reads as 0.
    found.edition = std::max(1, number(0, stored::edition));
    found.shippedUpTo = std::max(0, number(1, stored::shippedUpTo));
    found.recorded = true;
    return found;
}

void writeBankEdition(const QSqlDatabase& db, int edition, int shippedUpTo)
{
    const QString edition_ = sql::quote(QLatin1String(stored::edition));
    const QString upTo = sql::quote(QLatin1String(stored::shippedUpTo));
    // Deleting every row before the insert keeps the table at one row, which the read's LIMIT 1
    // relies on.
    for (const QString& statement :
         {QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 INTEGER NOT NULL, %3 INTEGER NOT NULL)")
              .arg(tableName(), edition_, upTo),
          QStringLiteral("DELETE FROM %1").arg(tableName())}) {
        QSqlQuery q = sql::prepare(db, statement);
        sql::exec(q, DbError::Kind::Refused);
    }
    QSqlQuery insert = sql::prepare(db, QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                            .arg(tableName(), edition_, upTo));
    insert.bindValue(0, edition);
    insert.bindValue(1, shippedUpTo);
    sql::exec(insert, DbError::Kind::Refused);
}

} // namespace tq
