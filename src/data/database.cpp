/*
 * Opens an SQLite question bank through a SqliteConnection and provides record sets, table
 * metadata, cached prepared statements and transactions on it. Opening checks the file, lists its
 * tables and requires the question and failed-items tables; each table's columns and indexes are
 * read at its first use. Nested begin, commit and rollback calls share one SQLite transaction,
 * which only the outermost call starts and ends. A write counter, raised by noteWrite and by a
 * full rollback, tells record sets when the rows they hold may be stale.
 */
#include "database.h"

#include "connection.h"
#include "dberror.h"
#include "filecheck.h"
#include "recordset.h"
#include "storednames.h"
#include "recordset_p.h"
#include "sqlutil.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

namespace {

// Open creates entries with only the name set; loaded becomes true once loadTable has read the
// rest, and indexes maps each index to its first column only.
struct TableInfo {
    QString name;                 // stored spelling
    bool loaded = false;          // columns and indexes read
    QStringList columns;
    QSet<QString> numeric;        // lower-case names of numeric columns
    QHash<QString, QString> indexes;   // lower-case index name -> column
    QSet<QString> uniqueColumns;       // lower-case names of columns a one-column unique index keeps apart
};

// Only called for the question and failed-items tables, so any name other than the question table
// gets the failed-items list.
const QStringList& requiredColumns(const QString& lowerTable)
{
    using namespace stored;
    static const QStringList items = {number,  level,    sentence, fillerA, fillerB,  fillerC,
                                      fillerD, solution, answer,   topicGroup, topicKey, orderKey};
    static const QStringList failed = {guess, sentence, fillerA, fillerB, fillerC, fillerD, solution, answer};
    return lowerTable == QLatin1String(questionTable) ? items : failed;
}

// A declared type that names CHAR, CLOB, TEXT or BLOB, or no type at all, is not numeric, and any
// other is: VARCHAR(20) is text, while INTEGER or DATE is numeric.
bool numericType(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("BLOB")) || t.isEmpty())
        return false;
    return true;
}

} // namespace

struct Database::Impl {
    QString path;
    bool readOnly = false;
    std::unique_ptr<SqliteConnection> connection;
    QSqlDatabase& db() const { return connection->db(); }
    mutable QHash<QString, TableInfo> tables;   // by lower-case name
    // Counts unfinished beginTransaction calls; only the step from 0 to 1 starts the SQLite
    // transaction.
    int transactionDepth = 0;
    bool rollbackPending = false;
    // Raised on every write and every full rollback; record sets compare it with the count at
    // which they read their cached row.
    quint64 writes = 0;
    QHash<QString, QSqlQuery> statements;

    // A table's columns are read at its first use, so that opening costs
    // little more than SQLite's own open; a missing field fails that use.
    const TableInfo& table(const QString& anyCase) const
    {
        const auto it = tables.find(anyCase.toLower());
        if (it == tables.end())
            throw DbError(DbError::Kind::Open, QStringLiteral("no table '%1' in %2").arg(anyCase, path));
        if (!it->loaded)
            loadTable(it.key(), it.value());
        return it.value();
    }

    void loadTable(const QString& lower, TableInfo& info) const
    {
        QSqlQuery q(db());
        q.setForwardOnly(true);
        // One statement reads both: rows tagged 0 are columns in cid order, rows tagged 1 are
        // indexes with their first column and whether they are unique, not partial and on one
        // column. The table name is bound, never pasted into the text.
        q.prepare(QStringLiteral(
            "SELECT 0, p.name, p.type, p.cid, 0 FROM pragma_table_info(?) AS p"
            " UNION ALL SELECT 1, l.name,"
            " (SELECT i.name FROM pragma_index_info(l.name) AS i ORDER BY i.seqno LIMIT 1), 0,"
            " l.\"unique\" AND NOT l.partial AND (SELECT count(*) FROM pragma_index_info(l.name)) = 1"
            " FROM pragma_index_list(?) AS l ORDER BY 1, 4"));
        q.bindValue(0, info.name);
        q.bindValue(1, info.name);
        sql::exec(q, DbError::Kind::Open);
        // Filled apart and kept only when whole: a read that fails half way
        // (a lock, say) leaves the table to be read afresh at its next use.
        TableInfo read;
        read.name = info.name;
        while (sql::next(q)) {
            if (q.value(0).toInt() == 0) {
                const QString col = q.value(1).toString();
                read.columns << col;
                if (numericType(q.value(2).toString()))
                    read.numeric.insert(col.toLower());
            } else if (!q.value(2).isNull()) {
                read.indexes.insert(q.value(1).toString().toLower(), q.value(2).toString());
                if (q.value(4).toInt() != 0)
                    read.uniqueColumns.insert(q.value(2).toString().toLower());
            }
        }
        // A missing required field throws here, at the table's first use rather than at open, and
        // leaves the table unloaded.
        if (lower == QLatin1String(stored::questionTable) || lower == QLatin1String(stored::failedTable))
            for (const QString& col : requiredColumns(lower))
                if (!read.columns.contains(col, Qt::CaseInsensitive))
                    throw DbError(DbError::Kind::Open,
                                  QStringLiteral("table %1 in %2 has no field %3").arg(info.name, path, col));
        read.loaded = true;
        info = read;
    }

    void loadSchema()
    {
        for (const QString& name : filecheck::readTables(db(), path)) {
            TableInfo info;
            info.name = name;
            tables.insert(info.name.toLower(), info);
        }
        // Both required tables must exist under their lower-case names, or opening fails with an
        // Open error.
        for (const char* required : {stored::questionTable, stored::failedTable})
            if (!tables.contains(QLatin1String(required)))
                throw DbError(DbError::Kind::Open, QStringLiteral("%1 has no table %2").arg(path, QLatin1String(required)));
    }
};

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    d->statements.clear();
    if (d->transactionDepth > 0)
        d->db().rollback();
}

// Rejects an empty path, a missing file, anything but a regular file, and an unreadable file
// before any SQLite work. The connection may still open read-only for a file marked that way, and
// the database takes its read-only flag from it.
std::shared_ptr<Database> Database::open(const QString& path)
{
    // One file status and one access check: opening is on every screen's way.
    const QByteArray name = QFile::encodeName(path);
    struct stat file {};
    if (path.isEmpty() || ::stat(name.constData(), &file) != 0 || !S_ISREG(file.st_mode))
        throw DbError(DbError::Kind::Open, QStringLiteral("no database file %1").arg(path));
    if (::access(name.constData(), R_OK) != 0)
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 is not a question database").arg(path));

    std::shared_ptr<Database> db(new Database);
    db->d->path = QFileInfo(path).absoluteFilePath();
    db->d->connection = std::make_unique<SqliteConnection>(db->d->path, SqliteConnection::Access::ReadWrite);
    db->d->readOnly = db->d->connection->readOnly();
    db->d->loadSchema();
    return db;
}

// Opened for writing first, so that a journal left by a write cut short is
// rolled back before the file is read; then read-only.
std::shared_ptr<Database> Database::openReadOnly(const QString& path)
{
    std::shared_ptr<Database> db = open(path);
    if (!db->d->readOnly) {
        db->d->readOnly = true;
        // Statements are dropped first because reopenReadOnly may close and reopen the connection,
        // and prepared queries do not carry over to the new one.
        db->d->statements.clear();
        db->d->connection->reopenReadOnly();
    }
    return db;
}

QString Database::path() const { return d->path; }
bool Database::isReadOnly() const { return d->readOnly; }
void Database::recheck()
{
    if (d->connection->recheck())
        filecheck::readTables(d->db(), d->path);
}

std::unique_ptr<Recordset> Database::openTable(const QString& table)
{
    return Recordset::Impl::makeTable(shared_from_this(), tableName(table));
}

std::unique_ptr<Recordset> Database::createSnapshot(const QString& table)
{
    return Recordset::Impl::makeKeyset(shared_from_this(), tableName(table), Recordset::Kind::Snapshot, true);
}

std::unique_ptr<Recordset> Database::openDynaset(const QString& table, bool readOnly)
{
    return Recordset::Impl::makeKeyset(shared_from_this(), tableName(table), Recordset::Kind::Dynaset,
                                       readOnly || d->readOnly);
}

// These all go through Impl::table, so an unknown table throws Open, and the first call for a
// table loads its columns.
QStringList Database::columns(const QString& table) const { return d->table(table).columns; }
QString Database::tableName(const QString& anyCase) const { return d->table(anyCase).name; }

bool Database::isNumericColumn(const QString& table, const QString& column) const
{
    return d->table(table).numeric.contains(column.toLower());
}

QString Database::indexColumn(const QString& table, const QString& index) const
{
    return d->table(table).indexes.value(index.toLower());
}

bool Database::hasUniqueIndexOn(const QString& table, const QString& column) const
{
    return d->table(table).uniqueColumns.contains(column.toLower());
}

void Database::beginTransaction()
{
    // Only the outermost call checks the file, while no lock is held yet, and starts the SQLite
    // transaction; inner calls only count.
    if (d->transactionDepth == 0) {
        // A file another program changed since its check is checked again
        // before anything is written to it.
        if (d->connection->checkBeforeWrite())
            filecheck::readTables(d->db(), d->path);
        if (!d->db().transaction())
            sql::fail(d->db().lastError(), DbError::Kind::Io);
        d->rollbackPending = false;
    }
    ++d->transactionDepth;
}

void Database::commit()
{
    if (d->transactionDepth == 0)
        throw DbError(DbError::Kind::Unsupported, QStringLiteral("commit without a transaction"));
    if (--d->transactionDepth > 0)
        return;
    // For example, begin, begin, rollback, commit: the rollback lowers the depth to 1 and marks it
    // pending, so this commit reaches 0, rolls everything back and throws Refused.
    if (d->rollbackPending) {
        d->db().rollback();
        d->rollbackPending = false;
        throw DbError(DbError::Kind::Refused, QStringLiteral("an inner step rolled the transaction back"));
    }
    // A failed commit is rolled back before the throw, so no transaction stays open; the error
    // reported is the commit's, read before the rollback.
    if (!d->db().commit()) {
        const QSqlError error = d->db().lastError();
        d->db().rollback();
        sql::fail(error, DbError::Kind::Refused);
    }
    d->connection->keepCheckedAfterCommit();
}

void Database::rollback()
{
    if (d->transactionDepth == 0)
        return;
    // An inner rollback cannot undo only part of the transaction, so it marks the whole of it for
    // the outermost commit or rollback to undo.
    d->rollbackPending = true;
    if (--d->transactionDepth > 0)
        return;
    d->db().rollback();
    d->rollbackPending = false;
    // Values read inside the transaction may no longer exist, so raising the write count makes
    // record sets read their rows again.
    ++d->writes;
}

void Database::addTextColumn(const QString& table, const QString& column)
{
    // tableName comes first, so an unknown table throws before the read-only check.
    TableInfo& info = d->tables[tableName(table).toLower()];
    if (d->readOnly)
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(d->path));
    QSqlQuery q(d->db());
    if (!q.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(sql::quote(info.name), sql::quote(column))))
        sql::fail(q.lastError(), DbError::Kind::Refused);
    // The table's columns are read again at its next use, now including the new one.
    info.loaded = false;
    noteWrite();
}

QSqlDatabase Database::connection() const { return d->db(); }
QSqlQuery& Database::cachedQuery(const QString& text)
{
    // Each SQL text is prepared once and the same QSqlQuery is reused until openReadOnly clears
    // the cache.
    auto it = d->statements.find(text);
    if (it == d->statements.end())
        it = d->statements.insert(text, sql::prepare(d->db(), text));
    return it.value();
}

quint64 Database::writeCount() const { return d->writes; }
void Database::noteWrite() { ++d->writes; }

} // namespace tq
