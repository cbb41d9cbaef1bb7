#include "bankedition.h"

#include "database.h"
#include "sqlutil.h"
#include "storednames.h"

#include <algorithm>

namespace tq {

namespace {

QString tableName()
{
    return sql::quote(QLatin1String(stored::editionTable));
}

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
    if (!hasEditionTable(db))
        return found;
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT %1, %2 FROM %3 LIMIT 1")
                                       .arg(sql::quote(QLatin1String(stored::edition)),
                                            sql::quote(QLatin1String(stored::shippedUpTo)), tableName()));
    sql::exec(q);
    if (!sql::next(q))
        return found;
    // A record spoiled by hand counts as the first edition, never as a newer one.
    found.edition = std::max(1, q.value(0).toInt());
    found.shippedUpTo = std::max(0, q.value(1).toInt());
    found.recorded = true;
    return found;
}

void writeBankEdition(const QSqlDatabase& db, int edition, int shippedUpTo)
{
    const QString edition_ = sql::quote(QLatin1String(stored::edition));
    const QString upTo = sql::quote(QLatin1String(stored::shippedUpTo));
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
