#include "questionstore.h"

#include "database.h"
#include "dberror.h"
#include "sqlutil.h"

namespace tq {

const std::array<DatabaseSlot, 4>& databaseList()
{
    static const std::array<DatabaseSlot, 4> list = {{
        {1, QStringLiteral("&Alap"), QStringLiteral("Alap"), QStringLiteral("Alap"), QStringLiteral("en_data1.mdb")},
        {2, QStringLiteral("&Bővítés"), QStringLiteral("Bővítés"), QStringLiteral("Bővítés"),
         QStringLiteral("antest1d.mdb")},
        {3, QStringLiteral("V&M"), QStringLiteral("Varnelli Mirella"), QStringLiteral("Varnelli M."),
         QStringLiteral("en_data2.mdb")},
        {4, QStringLiteral("&Egyéb"), QStringLiteral("Vegyes"), QStringLiteral("Vegyes"), QStringLiteral("en_data3.mdb")},
    }};
    return list;
}

const DatabaseSlot& databaseSlot(int slot)
{
    const int index = (slot >= 1 && slot <= 4) ? slot - 1 : 0;
    return databaseList()[size_t(index)];
}

FailedItemRecord placeholderFailedItem()
{
    FailedItemRecord r;
    r.guess = QStringLiteral("0");
    r.sentence = r.a = r.b = r.c = r.d = r.solution = r.answer = QLatin1String("");
    return r;
}

bool failedItemsTableEmpty(Database& db)
{
    const QString table = sql::quote(db.tableName(QString::fromLatin1(stored::failedTable)));
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table));
    sql::exec(q);
    const bool empty = !q.next();
    q.finish();
    return empty;
}

void clearFailedItems(Database& db)
{
    const QString table = sql::quote(db.tableName(QString::fromLatin1(stored::failedTable)));
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("DELETE FROM %1 WHERE rowid > (SELECT min(rowid) FROM %1)")
                                                    .arg(table));
    sql::exec(q, DbError::Kind::Refused);
    db.noteWrite();
}

void clearFailedItems(Database& db, const QList<qint64>& rowids)
{
    if (rowids.isEmpty())
        return;
    const QString table = sql::quote(db.tableName(QString::fromLatin1(stored::failedTable)));
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table));
    db.beginTransaction();
    try {
        for (const qint64 rowid : rowids) {
            q.bindValue(0, rowid);
            sql::exec(q, DbError::Kind::Refused);
        }
        q.finish();
        db.commit();
    } catch (const DbError&) {
        q.finish();
        db.rollback();
        throw;
    }
    db.noteWrite();
}

} // namespace tq
