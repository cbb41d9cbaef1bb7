#include "sqlutil.h"

#include "database.h"

#include <QSqlError>

namespace tq::sql {

QString quote(const QString& identifier)
{
    QString s = identifier;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QSqlQuery prepare(const QSqlDatabase& db, const QString& text)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(text))
        throw DbError(DbError::Kind::Io, q.lastError().text());
    return q;
}

void exec(QSqlQuery& query, DbError::Kind kindOnFailure)
{
    if (!query.exec())
        throw DbError(kindOnFailure, query.lastError().text());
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
            w.binds << (c.value.metaType().id() == QMetaType::LongLong ? c.value : QVariant(number));
        } else {
            parts << QStringLiteral("(%1 <> '' AND %1 %2 ? COLLATE NOCASE)").arg(col, op);
            w.binds << literalText(c.value);
        }
    }
    w.sql = parts.join(QLatin1String(" AND "));
    return w;
}

} // namespace tq::sql
