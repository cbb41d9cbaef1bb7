#pragma once

#include "criteria.h"
#include "dberror.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace tq {
class Database;
}

// Helpers for the engine's own SQL. Identifiers come only from the table's real
// column list and are quoted; every value is a bound parameter.
namespace tq::sql {

QString quote(const QString& identifier);

// A prepared query; throws DbError(Io) when SQLite cannot prepare it.
QSqlQuery prepare(const QSqlDatabase& db, const QString& text);
// Runs it; a failure throws DbError of the given kind with SQLite's message.
void exec(QSqlQuery& query, DbError::Kind kindOnFailure = DbError::Kind::Io);

struct Where {
    QString sql;            // "(...) AND (...)", or empty for every row
    QVariantList binds;     // in placeholder order
};

// The SQL form of parsed criteria over `table`, with the same results as
// tq::matches(): text compares ignore case, empty and NULL never compare true.
Where where(const Criteria& criteria, const Database& db, const QString& table);

} // namespace tq::sql
