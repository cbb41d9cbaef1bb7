/*
 * Turns Qt SQL failures into DbError, classed by SQLite's result code. It wraps preparing, running
 * and stepping a query so that every failure throws. It also builds a parameterised WHERE clause
 * from parsed Criteria, choosing numeric or case-insensitive text comparison for each column.
 */
#include "sqlutil.h"

#include "database.h"

#include <QSqlError>

namespace tq::sql {

QString quote(const QString& identifier)
{
    // Embedded double quotes are doubled: a"b becomes "a""b".
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

DbError::Kind kindOf(const QSqlError& error, DbError::Kind otherwise)
{
    // SQLite's primary result codes; the low byte also holds them in extended codes.
    enum { Busy = 5, Locked = 6, Corrupt = 11, NotADatabase = 26 };
    bool ok = false;
    // Masking keeps the primary code, so an extended code such as 261 is read as 5, Busy. An empty
    // or non-numeric native code leaves ok false.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return otherwise;
    switch (code) {
    case Busy:
    case Locked:
        return DbError::Kind::Busy;
    case Corrupt:
    case NotADatabase:
        return DbError::Kind::Damaged;
    default:
        return otherwise;
    }
}

void fail(const QSqlError& error, DbError::Kind otherwise)
{
    throw DbError(kindOf(error, otherwise), error.text());
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& text)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(text))
        fail(q.lastError(), DbError::Kind::Io);
    return q;
}

void exec(QSqlQuery& query, DbError::Kind kindOnFailure)
{
    if (!query.exec())
        fail(query.lastError(), kindOnFailure);
}

bool next(QSqlQuery& query)
{
    if (query.next())
        return true;
    // next returns false both at the end of the rows and on a failed read, and only lastError
    // tells them apart. The error is copied before finish so that the throw still carries it.
    if (query.lastError().type() != QSqlError::NoError) {
        const QSqlError error = query.lastError();
        query.finish();
        fail(error, DbError::Kind::Io);
    }
    return false;
}

namespace {

const char* opSql(Comparison::Op op)
{
    switch (op) {
    case Comparison::Op::Eq: return "=";
    case Comparison::Op::Ne: return "<>";
    case Comparison::Op::Lt: return "<";
    case Comparison::Op::Gt: return ">";
    case Comparison::Op::Le: return "<=";
    case Comparison::Op::Ge: return ">=";
    }
    return "=";
}

} // namespace

Where where(const Criteria& criteria, const Database& db, const QString& table)
{
    Where w;
    QStringList parts;
    for (const Comparison& c : criteria.terms) {
        const QString col = quote(c.field);
        const QString op = QLatin1String(opSql(c.op));
        if (db.isNumericColumn(table, c.field)) {
            bool ok = false;
            const double number = c.value.toDouble(&ok);
            if (!ok) {
                // A text that is no number never equals nor orders against a number.
                parts << QStringLiteral("0");
                continue;
            }
            parts << QStringLiteral("%1 %2 ?").arg(col, op);
            // A LongLong value is bound unchanged so large integers keep full precision; any other
            // numeric value binds as a double, so "12" binds as 12.0.
            w.binds << (c.value.metaType().id() == QMetaType::LongLong ? c.value : QVariant(number));
        } else {
            // For NULL and empty cells the <> '' test is NULL or false, so neither kind of cell
            // ever satisfies the term. For example, a = "Foo" becomes ("a" <> '' AND "a" = ?
            // COLLATE NOCASE), binding Foo.
            parts << QStringLiteral("(%1 <> '' AND %1 %2 ? COLLATE NOCASE)").arg(col, op);
            // Never a null string: that binds as NULL, and '' must compare as text.
            const QString text = literalText(c.value);
            w.binds << (text.isNull() ? QStringLiteral("") : text);
        }
    }
    // Empty criteria give an empty string, which callers take as no condition.
    w.sql = parts.join(QLatin1String(" AND "));
    return w;
}

} // namespace tq::sql
