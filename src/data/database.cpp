#include "database.h"

#include "dberror.h"
#include "recordset.h"
#include "recordset_p.h"
#include "sqlutil.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace tq {

namespace {

struct TableInfo {
    QString name;                 // stored spelling
    QStringList columns;
    QSet<QString> numeric;        // lower-case names of numeric columns
    QHash<QString, QString> indexes;   // lower-case index name -> column
};

const QStringList& requiredColumns(const QString& lowerTable)
{
    static const QStringList test1 = {"sorszam", "szint", "mondat", "a", "b", "c", "d",
                                      "felelet1", "felelet2", "kulcs1", "kulcs2", "sorrend2"};
    static const QStringList hiba1 = {"hiba", "mondat", "a", "b", "c", "d", "felelet1", "felelet2"};
    return lowerTable == QLatin1String("test1") ? test1 : hiba1;
}

bool numericType(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("BLOB")) || t.isEmpty())
        return false;
    return true;
}

bool looksLikeSqlite(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace

struct Database::Impl {
    QString path;
    QString connectionName;
    bool readOnly = false;
    QSqlDatabase db;
    QHash<QString, TableInfo> tables;   // by lower-case name
    int transactionDepth = 0;
    bool rollbackPending = false;
    quint64 writes = 0;
    QHash<QString, QSqlQuery> statements;

    const TableInfo& table(const QString& anyCase) const
    {
        const auto it = tables.constFind(anyCase.toLower());
        if (it == tables.constEnd())
            throw DbError(DbError::Kind::Open, QStringLiteral("no table '%1' in %2").arg(anyCase, path));
        return it.value();
    }

    // One query for every table's columns and every index's first column.
    void loadSchema()
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral(
                "SELECT 0, m.name, p.name, p.type, p.cid FROM sqlite_master AS m"
                " JOIN pragma_table_info(m.name) AS p WHERE m.type = 'table'"
                " UNION ALL SELECT 1, m.tbl_name, m.name,"
                " (SELECT i.name FROM pragma_index_info(m.name) AS i ORDER BY i.seqno LIMIT 1), 0"
                " FROM sqlite_master AS m WHERE m.type = 'index' ORDER BY 1, 2, 5")))
            throw DbError(DbError::Kind::Open, q.lastError().text());
        while (q.next()) {
            const QString table = q.value(1).toString();
            TableInfo& info = tables[table.toLower()];
            if (q.value(0).toInt() == 0) {
                info.name = table;
                const QString col = q.value(2).toString();
                info.columns << col;
                if (numericType(q.value(3).toString()))
                    info.numeric.insert(col.toLower());
            } else if (!q.value(3).isNull()) {
                info.indexes.insert(q.value(2).toString().toLower(), q.value(3).toString());
            }
        }
        for (const QString& required : {QStringLiteral("test1"), QStringLiteral("hiba1")}) {
            const auto it = tables.constFind(required);
            if (it == tables.constEnd())
                throw DbError(DbError::Kind::Open, QStringLiteral("%1 has no table %2").arg(path, required));
            for (const QString& col : requiredColumns(required))
                if (!it->columns.contains(col, Qt::CaseInsensitive))
                    throw DbError(DbError::Kind::Open,
                                  QStringLiteral("table %1 in %2 has no field %3").arg(required, path, col));
        }
    }
};

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database()
{
    d->statements.clear();
    if (d->transactionDepth > 0)
        d->db.rollback();
    d->db.close();
    d->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(d->connectionName);
}

std::shared_ptr<Database> Database::open(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(DbError::Kind::Open, QStringLiteral("no database file %1").arg(path));
    if (!info.isReadable() || !looksLikeSqlite(path))
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 is not a question database").arg(path));

    static std::atomic<int> counter{0};
    std::shared_ptr<Database> db(new Database);
    db->d->path = info.absoluteFilePath();
    db->d->connectionName = QStringLiteral("tq-db-%1").arg(++counter);
    db->d->readOnly = !info.isWritable();
    db->d->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), db->d->connectionName);
    db->d->db.setDatabaseName(db->d->path);
    if (db->d->readOnly)
        db->d->db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db->d->db.open())
        throw DbError(DbError::Kind::Open, db->d->db.lastError().text());
    db->d->loadSchema();
    return db;
}

std::shared_ptr<Database> Database::openReadOnly(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(DbError::Kind::Open, QStringLiteral("no database file %1").arg(path));
    std::shared_ptr<Database> db = open(path);
    if (!db->d->readOnly) {
        db->d->readOnly = true;
        db->d->statements.clear();
        db->d->db.close();
        db->d->db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db->d->db.open())
            throw DbError(DbError::Kind::Open, db->d->db.lastError().text());
    }
    return db;
}

QString Database::path() const { return d->path; }
bool Database::isReadOnly() const { return d->readOnly; }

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

void Database::beginTransaction()
{
    if (d->transactionDepth == 0) {
        if (!d->db.transaction())
            throw DbError(DbError::Kind::Io, d->db.lastError().text());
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
    if (d->rollbackPending) {
        d->db.rollback();
        d->rollbackPending = false;
        throw DbError(DbError::Kind::Refused, QStringLiteral("an inner step rolled the transaction back"));
    }
    if (!d->db.commit()) {
        const QString message = d->db.lastError().text();
        d->db.rollback();
        throw DbError(DbError::Kind::Refused, message);
    }
}

void Database::rollback()
{
    if (d->transactionDepth == 0)
        return;
    d->rollbackPending = true;
    if (--d->transactionDepth > 0)
        return;
    d->db.rollback();
    d->rollbackPending = false;
    ++d->writes;
}

QSqlDatabase Database::connection() const { return d->db; }
QSqlQuery& Database::cachedQuery(const QString& text)
{
    auto it = d->statements.find(text);
    if (it == d->statements.end())
        it = d->statements.insert(text, sql::prepare(d->db, text));
    return it.value();
}

quint64 Database::writeCount() const { return d->writes; }
void Database::noteWrite() { ++d->writes; }

} // namespace tq
