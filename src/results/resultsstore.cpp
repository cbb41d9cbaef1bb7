#include "resultsstore.h"

#include "answers.h"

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
// Version 2 added the answers table; a version-1 file gets it at its first write.
constexpr int kFormatVersion = 2;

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
    "CREATE TABLE IF NOT EXISTS answers ("
    " id INTEGER PRIMARY KEY, answered TEXT NOT NULL, database_file TEXT NOT NULL, task TEXT NOT NULL,"
    " number INTEGER NOT NULL, guess TEXT NOT NULL, correct INTEGER NOT NULL)",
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
    bool unchangedSinceCheck() const { return connection_->unchangedSinceCheck(); }
    void keepCheckedAfterCommit() { connection_->keepCheckedAfterCommit(); }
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

// The connection a writer keeps: opened and checked at its first write.
struct ResultsWriter::Impl {
    std::unique_ptr<Connection> connection;
    bool tablesMade = false;   // the format and the tables are in place for this connection
};

ResultsWriter::ResultsWriter(QString path) : path_(std::move(path)), d(std::make_unique<Impl>()) {}
ResultsWriter::~ResultsWriter() = default;
ResultsWriter::ResultsWriter(ResultsWriter&&) noexcept = default;
ResultsWriter& ResultsWriter::operator=(ResultsWriter&&) noexcept = default;

// Runs `write` in one transaction on a results file of ours, which it
// creates or brings to the present format first. Nothing is written to a
// file that cannot be written or is not ours. A failure closes the
// connection, so that the next write opens and checks the file afresh.
template <class Write> auto ResultsWriter::inTransaction(Write write)
{
    if (!resultsStoreWritable(path_))
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(path_));
    try {
        // A file changed by anything but this writer, or gone, is opened and
        // checked afresh, as at the first write.
        if (d->connection && !d->connection->unchangedSinceCheck())
            d->connection.reset();
        if (!d->connection) {
            d->connection = std::make_unique<Connection>(path_, false);
            d->connection->requireOurs();
            d->tablesMade = false;
        }
        const Connection& c = *d->connection;
        QSqlDatabase db = c.db();
        if (!db.transaction())
            throw DbError(DbError::Kind::Refused, db.lastError().text());
        try {
            if (!d->tablesMade) {
                c.run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), DbError::Kind::Refused);
                // A file from a later version keeps its number.
                if (c.pragma("user_version") < kFormatVersion)
                    c.run(QStringLiteral("PRAGMA user_version = %1").arg(kFormatVersion), DbError::Kind::Refused);
                for (const char* statement : kSchema)
                    c.run(QLatin1String(statement), DbError::Kind::Refused);
            }
            const auto result = write(c);
            if (!db.commit())
                throw DbError(DbError::Kind::Refused, db.lastError().text());
            d->tablesMade = true;
            d->connection->keepCheckedAfterCommit();
            return result;
        } catch (const DbError&) {
            db.rollback();
            throw;
        }
    } catch (const DbError&) {
        d->connection.reset();
        throw;
    }
}

qint64 ResultsWriter::saveTest(const TestResult& test, const std::vector<ItemResult>& newItems)
{
    return inTransaction([&](const Connection& c) {
        const qint64 id = writeTest(c, test);
        for (const ItemResult& item : newItems)
            writeItem(c, id, item);
        return id;
    });
}

void ResultsWriter::saveAnswer(const AnswerRecord& answer)
{
    inTransaction([&answer](const Connection& c) {
        c.run(QStringLiteral("INSERT INTO answers (answered, database_file, task, number, guess, correct)"
                             " VALUES (?, ?, ?, ?, ?, ?)"),
              DbError::Kind::Refused,
              {answer.answered.toUTC().toString(Qt::ISODateWithMs), textValue(answer.databaseFile),
               storedWord(answer.task), answer.number, textValue(answer.guess), answer.right ? 1 : 0});
        return 0;
    });
}

qint64 saveTest(const QString& path, const TestResult& test, const std::vector<ItemResult>& newItems)
{
    return ResultsWriter(path).saveTest(test, newItems);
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

namespace {

const char* const kTasks[] = {"practice", "failed-items", "due"};

// The moment of an ISO 8601 UTC time as the file stores it
// ("2026-03-02T12:00:00.250Z"), read digit by digit: a history of a hundred
// thousand answers would spend most of its reading time in a general parser.
std::optional<qint64> storedMoment(const QString& text)
{
    const auto number = [&text](int from, int length) {
        int value = 0;
        for (int k = from; k < from + length; ++k) {
            const int digit = text.at(k).unicode() - '0';
            if (digit < 0 || digit > 9)
                return -1;
            value = value * 10 + digit;
        }
        return value;
    };
    if (text.size() == 24 && text.at(10) == QLatin1Char('T') && text.at(23) == QLatin1Char('Z')) {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2), ms = number(20, 3);
        if (date.isValid() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60
            && ms >= 0)
            return (date.toJulianDay() - QDate(1970, 1, 1).toJulianDay()) * 86400000
                   + ((hour * 60 + minute) * 60 + second) * 1000 + ms;
    }
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return parsed.isValid() ? std::optional<qint64>(parsed.toMSecsSinceEpoch()) : std::nullopt;
}

bool hasTable(const Connection& c, const char* name)
{
    QSqlQuery q = c.run(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                        DbError::Kind::Open, {QLatin1String(name)});
    return sql::next(q);
}

} // namespace

QString storedWord(AnswerTask task)
{
    return QLatin1String(kTasks[int(task)]);
}

void saveAnswer(const QString& path, const AnswerRecord& answer)
{
    ResultsWriter(path).saveAnswer(answer);
}

// A test's items are answered one after another from its start: each at the
// start plus the seconds of every item up to it.
std::vector<ItemAnswer> readAnswers(const QString& path, const QString& databaseFile)
{
    std::vector<ItemAnswer> answers;
    if (!QFileInfo::exists(path))
        return answers;
    const Connection c(path, true);
    c.requireOurs();
    if (c.pragma("schema_version") == 0)
        return answers;
    if (hasTable(c, "answers")) {
        QSqlQuery q = c.run(QStringLiteral("SELECT number, answered, correct FROM answers WHERE database_file = ?"),
                            DbError::Kind::Open, {databaseFile});
        while (sql::next(q)) {
            if (const auto moment = storedMoment(q.value(1).toString()))
                answers.push_back({q.value(0).toInt(), *moment, q.value(2).toInt() != 0});
        }
    }
    QSqlQuery q = c.run(QStringLiteral("SELECT t.id, t.started, i.number, i.correct, i.seconds"
                                       " FROM items AS i JOIN tests AS t ON t.id = i.test_id"
                                       " WHERE t.database_file = ? ORDER BY t.id, i.position"),
                        DbError::Kind::Open, {databaseFile});
    qint64 test = -1;
    std::optional<qint64> moment;
    double seconds = 0;
    while (sql::next(q)) {
        if (q.value(0).toLongLong() != test) {
            test = q.value(0).toLongLong();
            moment = storedMoment(q.value(1).toString());
            seconds = 0;
        }
        seconds += q.value(4).toDouble();
        if (moment && !q.value(2).isNull())
            answers.push_back({q.value(2).toInt(), *moment + qint64(seconds * 1000 + 0.5), q.value(3).toInt() != 0});
    }
    return answers;
}

} // namespace tq
