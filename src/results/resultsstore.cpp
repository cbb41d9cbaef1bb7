#include "resultsstore.h"

#include "data/connection.h"
#include "data/dberror.h"
#include "data/sqlutil.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace tq {

namespace {

const char* const kFileName = "tetraquiz-results.db";
// Marks the file as ours, so that a foreign SQLite file of the same name is
// never written into nor read as a history.
constexpr int kApplicationId = 0x54515253;   // "TQRS"
constexpr int kFormatVersion = 1;

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS tests ("
    " id INTEGER PRIMARY KEY, started TEXT NOT NULL, database_file TEXT NOT NULL,"
    " test_order TEXT NOT NULL, starting_point TEXT NOT NULL, delay_seconds INTEGER NOT NULL,"
    " item_count INTEGER NOT NULL, right_count INTEGER NOT NULL, percent REAL NOT NULL,"
    " duration_seconds REAL NOT NULL, ending TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS items ("
    " test_id INTEGER NOT NULL REFERENCES tests(id), position INTEGER NOT NULL,"
    " number INTEGER, topic_group TEXT NOT NULL, topic_key TEXT NOT NULL, level INTEGER,"
    " guess TEXT NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL,"
    " PRIMARY KEY (test_id, position))",
};

const char* const kEndings[] = {"", "count", "evaluation", "left"};

TestEnding endingOf(const QString& text)
{
    for (int k = 0; k < 4; ++k)
        if (text == QLatin1String(kEndings[k]))
            return TestEnding(k);
    return TestEnding::Running;
}

// A text field is never NULL in the file: an empty text stays empty.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant optionalValue(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

bool hasWriteBit(const QFileInfo& info)
{
    return info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

// One SQLite connection for the length of one read or one write. A file
// that cannot be opened for a write refuses the write.
class Connection {
public:
    Connection(const QString& path, bool readOnly)
        : connection_(openConnection(path, readOnly))
    {
    }

    const QSqlDatabase& db() const { return connection_->db(); }
    QSqlQuery run(const QString& text, DbError::Kind kind, const QVariantList& binds = {}) const
    {
        QSqlQuery q = sql::prepare(db(), text);
        for (int k = 0; k < binds.size(); ++k)
            q.bindValue(k, binds.at(k));
        sql::exec(q, kind);
        return q;
    }
    int pragma(const char* name) const
    {
        QSqlQuery q = run(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)), DbError::Kind::Open);
        return sql::next(q) ? q.value(0).toInt() : 0;
    }
    // A file that holds tables but not our mark belongs to something else.
    void requireOurs() const
    {
        if (pragma("application_id") != kApplicationId && pragma("schema_version") != 0)
            throw DbError(DbError::Kind::Open, QStringLiteral("%1 is not a results file").arg(connection_->path()));
    }

private:
    static std::unique_ptr<SqliteConnection> openConnection(const QString& path, bool readOnly)
    {
        try {
            return std::make_unique<SqliteConnection>(
                path, readOnly ? SqliteConnection::Access::ReadOnly : SqliteConnection::Access::ReadWrite);
        } catch (const DbError& error) {
            if (readOnly || error.fileAtFault())
                throw;
            throw DbError(DbError::Kind::Refused, error.message());
        }
    }

    std::unique_ptr<SqliteConnection> connection_;
};

qint64 writeTest(const Connection& c, const TestResult& t)
{
    const QVariantList totals = {t.itemCount, t.rightCount, t.percent, t.durationSeconds, storedWord(t.ending)};
    if (t.id != 0) {
        c.run(QStringLiteral("UPDATE tests SET item_count = ?, right_count = ?, percent = ?,"
                             " duration_seconds = ?, ending = ? WHERE id = ?"),
              DbError::Kind::Refused, totals + QVariantList{t.id});
        return t.id;
    }
    const QVariantList setup = {t.started.toUTC().toString(Qt::ISODateWithMs), textValue(t.databaseFile),
                                storedWord(t.order), textValue(t.startingPoint), t.delaySeconds};
    const QSqlQuery q = c.run(QStringLiteral("INSERT INTO tests (started, database_file, test_order,"
                                             " starting_point, delay_seconds, item_count, right_count,"
                                             " percent, duration_seconds, ending)"
                                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              DbError::Kind::Refused, setup + totals);
    return q.lastInsertId().toLongLong();
}

void writeItem(const Connection& c, qint64 testId, const ItemResult& i)
{
    c.run(QStringLiteral("INSERT INTO items (test_id, position, number, topic_group, topic_key, level,"
                         " guess, correct, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          DbError::Kind::Refused,
          {testId, i.position, optionalValue(i.number), textValue(i.topicGroup), textValue(i.topicKey),
           optionalValue(i.level), textValue(i.guess), i.right ? 1 : 0, i.seconds});
}

} // namespace

QString storedWord(TestOrder order)
{
    return order == TestOrder::Sequential ? QStringLiteral("sequential") : QStringLiteral("random");
}

QString storedWord(TestEnding ending)
{
    return QLatin1String(kEndings[int(ending)]);
}

QString resultsStorePath(const QString& folder)
{
    return folder + QLatin1String(kFileName);
}

bool resultsStoreWritable(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir() || !folder.isWritable() || !hasWriteBit(folder))
        return false;
    return !file.exists() || (file.isFile() && file.isWritable() && hasWriteBit(file));
}

qint64 saveTest(const QString& path, const TestResult& test, const std::vector<ItemResult>& newItems)
{
    if (!resultsStoreWritable(path))
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(path));
    const Connection c(path, false);
    c.requireOurs();
    QSqlDatabase db = c.db();
    if (!db.transaction())
        throw DbError(DbError::Kind::Refused, db.lastError().text());
    try {
        c.run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), DbError::Kind::Refused);
        c.run(QStringLiteral("PRAGMA user_version = %1").arg(kFormatVersion), DbError::Kind::Refused);
        for (const char* statement : kSchema)
            c.run(QLatin1String(statement), DbError::Kind::Refused);
        const qint64 id = writeTest(c, test);
        for (const ItemResult& item : newItems)
            writeItem(c, id, item);
        if (!db.commit())
            throw DbError(DbError::Kind::Refused, db.lastError().text());
        return id;
    } catch (const DbError&) {
        db.rollback();
        throw;
    }
}

History readHistory(const QString& path)
{
    History history;
    if (!QFileInfo::exists(path))
        return history;
    const Connection c(path, true);
    c.requireOurs();
    if (c.pragma("schema_version") == 0)
        return history;
    QSqlQuery tests = c.run(QStringLiteral("SELECT id, started, database_file, test_order, starting_point,"
                                           " delay_seconds, item_count, right_count, percent,"
                                           " duration_seconds, ending FROM tests ORDER BY started, id"),
                            DbError::Kind::Open);
    while (sql::next(tests)) {
        TestResult t;
        t.id = tests.value(0).toLongLong();
        t.started = QDateTime::fromString(tests.value(1).toString(), Qt::ISODateWithMs);
        t.databaseFile = tests.value(2).toString();
        t.order = tests.value(3).toString() == storedWord(TestOrder::Sequential) ? TestOrder::Sequential
                                                                                 : TestOrder::Random;
        t.startingPoint = tests.value(4).toString();
        t.delaySeconds = tests.value(5).toInt();
        t.itemCount = tests.value(6).toInt();
        t.rightCount = tests.value(7).toInt();
        t.percent = tests.value(8).toDouble();
        t.durationSeconds = tests.value(9).toDouble();
        t.ending = endingOf(tests.value(10).toString());
        history.tests.push_back(t);
    }
    QSqlQuery items = c.run(QStringLiteral("SELECT i.test_id, i.position, i.number, i.topic_group,"
                                           " i.topic_key, i.level, i.guess, i.correct, i.seconds"
                                           " FROM items AS i JOIN tests AS t ON t.id = i.test_id"
                                           " ORDER BY t.started, t.id, i.position"),
                            DbError::Kind::Open);
    while (sql::next(items)) {
        ItemResult i;
        i.testId = items.value(0).toLongLong();
        i.position = items.value(1).toInt();
        i.number = optionalInt(items.value(2));
        i.topicGroup = items.value(3).toString();
        i.topicKey = items.value(4).toString();
        i.level = optionalInt(items.value(5));
        i.guess = items.value(6).toString();
        i.right = items.value(7).toInt() != 0;
        i.seconds = items.value(8).toDouble();
        history.items.push_back(i);
    }
    return history;
}

} // namespace tq
