/*
 * Gives a bank and each of its items a lasting identity, stored in SQLite beside the running
 * numbers. readItemIdentities reads the bank's identity from the identity table, else from the
 * file name, and maps numbers and item identities both ways. An item without an identity is known
 * as "#n". giveIdentities adds the missing columns, unique index and bank row, then fills every
 * empty item identity. identifyBank runs it in one transaction for a writable bank that
 * hasIdentities finds incomplete.
 */
#include "itemidentity.h"

#include "database.h"
#include "dberror.h"
#include "recordset.h"
#include "sqlutil.h"
#include "storednames.h"

#include <QFileInfo>
#include <QSet>
#include <QUuid>

namespace tq {

namespace {

QString quoted(const char* name)
{
    return sql::quote(QLatin1String(name));
}

bool hasTable(const QSqlDatabase& db, const char* name)
{
    // The table is looked up in sqlite_master, so no query ever names a missing table.
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.bindValue(0, QLatin1String(name));
    sql::exec(q);
    return sql::next(q);
}

bool hasColumn(Database& db, const char* table, const char* column)
{
    return db.columns(QLatin1String(table)).contains(QLatin1String(column), Qt::CaseInsensitive);
}

void run(Database& db, const QString& statement, const QVariantList& binds = {})
{
    QSqlQuery q = sql::prepare(db.connection(), statement);
    for (int k = 0; k < binds.size(); ++k)
        q.bindValue(k, binds.at(k));
    sql::exec(q, DbError::Kind::Refused);
}

} // namespace

QString newIdentity()
{
    // A random UUID is 36 characters of hexadecimal digits and hyphens, which isValidIdentity
    // accepts.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool isValidIdentity(const QString& text)
{
    // Only ASCII letters, digits, '-', '_' and '.' pass, so "#n" and "file:" names can never be
    // taken for a stored identity.
    if (text.isEmpty() || text.size() > 64)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_'
              || u == '.'))
            return false;
    }
    return true;
}

QString numberedIdentity(int number)
{
    return QStringLiteral("#%1").arg(number);
}

QString fileIdentity(const QString& fileName)
{
    return QStringLiteral("file:") + fileName;
}

QString ItemIdentities::itemId(int number) const
{
    const auto found = byNumber.constFind(number);
    // An item without a stored identity is named by its number: 12 gives "#12".
    return found != byNumber.constEnd() ? *found : numberedIdentity(number);
}

std::optional<int> ItemIdentities::number(const QString& itemId) const
{
    if (itemId.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // The text after "#" must read as a whole int; "#x" gives none.
        const int n = QStringView(itemId).mid(1).toInt(&ok);
        // A number whose item has an identity of its own is no longer known by its number.
        if (ok && !byNumber.contains(n))
            return n;
        return std::nullopt;
    }
    const auto found = numberOf.constFind(itemId);
    // Any other text is looked up among the stored identities; one that no row holds gives none.
    return found != numberOf.constEnd() ? std::optional<int>(*found) : std::nullopt;
}

QString storedBankId(Database& db)
{
    if (!hasTable(db.connection(), stored::identityTable))
        return QString();
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT %1 FROM %2 LIMIT 1")
                                                    .arg(quoted(stored::bankId), quoted(stored::identityTable)));
    sql::exec(q);
    const QString id = sql::next(q) ? q.value(0).toString() : QString();
    // A stored value that fails the rule reads as empty, and readItemIdentities then uses the one
    // built from the file name.
    return isValidIdentity(id) ? id : QString();
}

ItemIdentities readItemIdentities(Database& db)
{
    ItemIdentities ids;
    // Only the file name counts, not its folder: ".../bank.db" gives "file:bank.db".
    ids.fileBankId = fileIdentity(QFileInfo(db.path()).fileName());
    const QString stored = storedBankId(db);
    ids.bankId = stored.isEmpty() ? ids.fileBankId : stored;
    // Without the column, both maps stay empty and every item is known by its "#n" name.
    if (!hasColumn(db, stored::questionTable, stored::itemId))
        return ids;
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL")
                                                    .arg(quoted(stored::number), quoted(stored::itemId),
                                                         quoted(stored::questionTable)));
    q.setForwardOnly(true);
    sql::exec(q);
    while (sql::next(q)) {
        const int number = q.value(0).toInt();
        const QString id = q.value(1).toString();
        ids.byNumber.insert(number, id);
        ids.numberOf.insert(id, number);
    }
    return ids;
}

ItemIdentities readItemIdentities(const QString& path)
{
    try {
        return readItemIdentities(*Database::openReadOnly(path));
    } catch (const DbError&) {
        ItemIdentities ids;
        ids.fileBankId = ids.bankId = fileIdentity(QFileInfo(path).fileName());
        return ids;
    }
}

bool hasIdentities(Database& db)
{
    // A bank counts as complete when it has a valid bank identity, the column in both tables, and
    // no item row without an identity. Rows of the failed table are not checked for nulls.
    if (storedBankId(db).isEmpty() || !hasColumn(db, stored::questionTable, stored::itemId)
        || !hasColumn(db, stored::failedTable, stored::itemId))
        return false;
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL LIMIT 1")
                                                    .arg(quoted(stored::questionTable), quoted(stored::itemId)));
    sql::exec(q);
    return !sql::next(q);
}

int giveIdentities(Database& db, const QString& bankId, const std::function<QString(int)>& known)
{
    // The columns are added first, so that the index and the queries below can name them.
    for (const char* table : {stored::questionTable, stored::failedTable})
        if (!hasColumn(db, table, stored::itemId))
            db.addTextColumn(QLatin1String(table), QLatin1String(stored::itemId));
    // Through the unique index, an update that repeats an identity fails with a Refused error.
    run(db, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%1)")
                .arg(quoted(stored::itemId), quoted(stored::questionTable)));
    // A valid stored bank identity is kept. Otherwise the table is emptied and one row written:
    // bankId when it passes the rule, else a new UUID.
    if (storedBankId(db).isEmpty()) {
        run(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT NOT NULL)")
                    .arg(quoted(stored::identityTable), quoted(stored::bankId)));
        run(db, QStringLiteral("DELETE FROM %1").arg(quoted(stored::identityTable)));
        run(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(quoted(stored::identityTable), quoted(stored::bankId)),
            {isValidIdentity(bankId) ? bankId : newIdentity()});
    }

    QSet<QString> used;
    std::vector<std::pair<qint64, int>> without;   // row id, running number
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT rowid, %1, %2 FROM %3")
                                                    .arg(quoted(stored::number), quoted(stored::itemId),
                                                         quoted(stored::questionTable)));
    sql::exec(q);
    while (sql::next(q)) {
        if (q.value(2).isNull())
            without.emplace_back(q.value(0).toLongLong(), q.value(1).toInt());
        else
            used.insert(q.value(2).toString());
    }
    // All rows are read and the query finished before any update, so the updates never change rows
    // the select is still walking.
    q.finish();
    QSqlQuery give = sql::prepare(db.connection(), QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                                       .arg(quoted(stored::questionTable), quoted(stored::itemId)));
    for (const auto& [rowid, number] : without) {
        // known may offer an identity for a running number. It is used only when valid and not yet
        // taken; otherwise the item gets a new UUID.
        QString id = known ? known(number) : QString();
        if (!isValidIdentity(id) || used.contains(id))
            id = newIdentity();
        // The taken set grows as identities are given, so two items offered the same identity
        // cannot both get it.
        used.insert(id);
        give.bindValue(0, id);
        give.bindValue(1, rowid);
        sql::exec(give, DbError::Kind::Refused);
    }
    db.noteWrite();
    // The count is of items given an identity; the columns and the bank row are not counted.
    return int(without.size());
}

void giveNewIdentity(Recordset& row)
{
    if (row.hasField(QLatin1String(stored::itemId)))
        row.setField(QLatin1String(stored::itemId), newIdentity());
}

void identifyBank(const QString& path)
{
    std::shared_ptr<Database> db = Database::open(path);
    // A read-only bank, or one already complete, is left untouched.
    if (db->isReadOnly() || hasIdentities(*db))
        return;
    db->beginTransaction();
    try {
        // An empty bankId and no known function make every identity given here a new UUID.
        giveIdentities(*db, QString());
        db->commit();
    } catch (const DbError&) {
        // On a database error the transaction is rolled back and the error is thrown on to the
        // caller.
        db->rollback();
        throw;
    }
}

} // namespace tq
