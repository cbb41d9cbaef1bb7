#pragma once

#include "criteria.h"
#include "dberror.h"

#include <QSqlDatabase>
#include <QSqlError>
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

// The kind of an SQLite failure: a corrupt file is Damaged and a file locked
// by another program Busy, whatever the step; anything else is `otherwise`.
DbError::Kind kindOf(const QSqlError& error, DbError::Kind otherwise);
[[noreturn]] void fail(const QSqlError& error, DbError::Kind otherwise);

// A prepared query; throws DbError(Io) when SQLite cannot prepare it.
QSqlQuery prepare(const QSqlDatabase& db, const QString& text);
// Runs it; a failure throws DbError of the given kind with SQLite's message.
void exec(QSqlQuery& query, DbError::Kind kindOnFailure = DbError::Kind::Io);
// Steps to the next row: false at the end of the rows. A read that fails on
// the way throws, so a damaged table never passes for a shorter one.
bool next(QSqlQuery& query);

struct Where {
    QString sql;            // "(...) AND (...)", or empty for every row
    QVariantList binds;     // in placeholder order
};

// The SQL form of parsed criteria over `table`, with the same results as
// tq::matches(): text compares ignore case, empty and NULL never compare true.
Where where(const Criteria& criteria, const Database& db, const QString& table);

} // namespace tq::sql
