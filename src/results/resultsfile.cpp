#include "resultsfile.h"

#include "data/itemidentity.h"
#include "data/sqlutil.h"

#include <QDateTime>
#include <QUuid>

#include <QFileInfo>
#include <QSet>
#include <map>

namespace tq {

namespace {

// Marks the file as ours, so that a foreign SQLite file of the same name is
// never written into nor read as a history.
constexpr int kApplicationId = 0x54515253;   // "TQRS"
// A hand-in file: a learner's results carried to a teacher, only ever read.
constexpr int kHandInApplicationId = 0x54514849;   // "TQHI"

// The present format's tests table: the columns of kTestColumns in their order, then bank_id,
// which is nullable. checkObjects compares a file of ours against this order exactly.
const char* const kTests = "CREATE TABLE IF NOT EXISTS tests ("
                           " id INTEGER PRIMARY KEY, started TEXT NOT NULL, database_file TEXT NOT NULL,"
                           " test_order TEXT NOT NULL, starting_point TEXT NOT NULL, delay_seconds INTEGER NOT NULL,"
                           " item_count INTEGER NOT NULL, right_count INTEGER NOT NULL, percent REAL NOT NULL,"
                           " duration_seconds REAL NOT NULL, ending TEXT NOT NULL, bank_id TEXT)";
// The key (test_id, position) lets each position of a test be stored once; a second insert of the
// same position fails, and the caller's transaction rolls back.
const char* const kItems = "CREATE TABLE IF NOT EXISTS items ("
                           " test_id INTEGER NOT NULL REFERENCES tests(id), position INTEGER NOT NULL,"
                           " number INTEGER, topic_group TEXT NOT NULL, topic_key TEXT NOT NULL, level INTEGER,"
                           " guess TEXT NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL, item_id TEXT,"
                           " PRIMARY KEY (test_id, position))";
const char* const kAnswers = "CREATE TABLE IF NOT EXISTS answers ("
                             " id INTEGER PRIMARY KEY, answered TEXT NOT NULL, database_file TEXT NOT NULL,"
                             " task TEXT NOT NULL, number INTEGER NOT NULL, guess TEXT NOT NULL,"
                             " correct INTEGER NOT NULL, bank_id TEXT, item_id TEXT)";
// The answers table as format 2 made it, for a format-1 file on its way to the present.
const char* const kAnswersOfFormat2 = "CREATE TABLE IF NOT EXISTS answers ("
                                      " id INTEGER PRIMARY KEY, answered TEXT NOT NULL, database_file TEXT NOT NULL,"
                                      " task TEXT NOT NULL, number INTEGER NOT NULL, guess TEXT NOT NULL,"
                                      " correct INTEGER NOT NULL)";

// Unlike the tables above it has no IF NOT EXISTS, so making a hand-in where this table already
// exists fails.
const char* const kHandIn = "CREATE TABLE handin ("
                            " learner_name TEXT NOT NULL, learner_id TEXT NOT NULL, made TEXT NOT NULL)";
const char* const kHandInBanks = "CREATE TABLE handin_banks ("
                                 " bank_id TEXT NOT NULL, database_file TEXT NOT NULL, edition INTEGER NOT NULL)";
const QStringList kHandInColumns = {"learner_name", "learner_id", "made"};
const QStringList kHandInBankColumns = {"bank_id", "database_file", "edition"};

// The columns of each table in each format; a later column is added at the end.
const QStringList kTestColumns = {"id", "started", "database_file", "test_order", "starting_point", "delay_seconds",
                                  "item_count", "right_count", "percent", "duration_seconds", "ending"};
const QStringList kItemColumns = {"test_id", "position", "number", "topic_group", "topic_key",
                                  "level", "guess", "correct", "seconds"};
const QStringList kAnswerColumns = {"id", "answered", "database_file", "task", "number", "guess", "correct"};

// Formats 0 and 1 expect the same two tables, and any format above 2 expects the present tables.
// For example, format 2 adds answers with its seven columns, and format 3 gives tests twelve
// columns by adding bank_id.
std::map<QString, QStringList> expectedTables(int format)
{
    if (format <= 1)
        return {{"tests", kTestColumns}, {"items", kItemColumns}};
    if (format == 2)
        return {{"tests", kTestColumns}, {"items", kItemColumns}, {"answers", kAnswerColumns}};
    return {{"tests", kTestColumns + QStringList{"bank_id"}},
            {"items", kItemColumns + QStringList{"item_id"}},
            {"answers", kAnswerColumns + QStringList{"bank_id", "item_id"}}};
}

// A later format says in this table which format's readers may read it.
const char* const kReadableAs = "readable_as";

// Always throws, as an Open error that names the file and gives the reason.
[[noreturn]] void refuse(const QString& path, const QString& why)
{
    throw DbError(DbError::Kind::Open, QStringLiteral("%1 is not a results file this program can use: %2").arg(path, why));
}

// A crash during a write leaves a journal that only a writable connection
// rolls back; until one does, every read-only connection fails.
bool holdsJournal(const QString& path)
{
    // A missing or empty journal counts as none.
    return QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

// A read normally opens read-only. It opens read-write only when a journal is left, the file is
// not marked read-only and its folder can be written, so that the journal can be rolled back. A
// failed open for a read, or one the file itself caused, is rethrown unchanged; any other failure
// of a write becomes Refused with the same message.
std::unique_ptr<SqliteConnection> openConnection(const QString& path, ResultsConnection::Use use)
{
    const bool write = use == ResultsConnection::Use::Write
                       || (holdsJournal(path) && !SqliteConnection::markedReadOnly(path)
                           && QFileInfo(QFileInfo(path).absolutePath()).isWritable());
    try {
        return std::make_unique<SqliteConnection>(path, write ? SqliteConnection::Access::ReadWrite
                                                              : SqliteConnection::Access::ReadOnly);
    } catch (const DbError& error) {
        if (use == ResultsConnection::Use::Read || error.fileAtFault())
            throw;
        throw DbError(DbError::Kind::Refused, error.message());
    }
}

} // namespace

ResultsConnection::ResultsConnection(const QString& path, Use use) : connection_(openConnection(path, use))
{
    // A schema_version of 0 means the file holds no tables yet, so format_ stays 0 and nothing is
    // checked.
    if (pragma("schema_version") == 0)
        return;   // nothing in it yet: a new file
    const int mark = pragma("application_id");
    if (mark == kHandInApplicationId) {
        if (use == Use::Write)
            refuse(connection_->path(), QStringLiteral("it is a hand-in file, which is only read"));
        // A hand-in's format must match exactly; once accepted, its tables are checked as those of
        // the present results format.
        const int handInFormat = pragma("user_version");
        if (handInFormat != kHandInFormat)
            refuse(connection_->path(), QStringLiteral("it is a hand-in file of format %1, this program reads format %2")
                                            .arg(handInFormat).arg(kHandInFormat));
        handIn_ = true;
        format_ = kResultsFormat;
        checkObjects();
        checkHandIn();
        return;
    }
    if (mark != kApplicationId)
        refuse(connection_->path(), QStringLiteral("it belongs to another program"));
    // A file marked ours whose user_version is 0 is read as format 1.
    format_ = std::max(1, pragma("user_version"));
    // A later format is refused only for a write; a read goes on to checkObjects, which decides
    // whether readable_as allows it.
    if (format_ > kResultsFormat && use == Use::Write)
        refuse(connection_->path(), QStringLiteral("it is of format %1, newer than this program's %2")
                                        .arg(format_).arg(kResultsFormat));
    checkObjects();
}

// Binds go by position: the k-th value fills the k-th placeholder.
QSqlQuery ResultsConnection::run(const QString& text, DbError::Kind kind, const QVariantList& binds) const
{
    QSqlQuery q = sql::prepare(db(), text);
    for (int k = 0; k < binds.size(); ++k)
        q.bindValue(k, binds.at(k));
    sql::exec(q, kind);
    return q;
}

int ResultsConnection::pragma(const char* name) const
{
    QSqlQuery q = run(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)), DbError::Kind::Open);
    return sql::next(q) ? q.value(0).toInt() : 0;
}

// Any trigger, view, or object that is neither a table nor an index refuses the file. The tables
// found are then matched against expectedTables.
void ResultsConnection::checkObjects()
{
    const QString path = connection_->path();
    QSqlQuery q = run(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"), DbError::Kind::Open);
    QSet<QString> tables;
    while (sql::next(q)) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        if (type == QLatin1String("trigger") || type == QLatin1String("view"))
            refuse(path, QStringLiteral("it holds the %1 %2").arg(type, name));
        if (type == QLatin1String("table")) {
            // SQLite's own tables (statistics an ANALYZE left) hold no code and no history.
            if (!name.startsWith(QLatin1String("sqlite_")))
                tables.insert(name);
        } else if (type != QLatin1String("index")) {
            refuse(path, QStringLiteral("it holds the %1 %2").arg(type, name));
        }
    }
    // Releases the sqlite_master read before the next queries run on the same connection.
    q.finish();
    // For a later format, readAs becomes the highest format listed in readable_as. If that table
    // is absent, readAs keeps the later format and is refused. An empty table gives NULL, read as
    // 0, and is refused too. Example: format 5 listing 2 and 3 is checked as format 3.
    int readAs = format_;
    if (format_ > kResultsFormat) {
        if (tables.contains(QLatin1String(kReadableAs))) {
            QSqlQuery r = run(QStringLiteral("SELECT max(format) FROM %1").arg(QLatin1String(kReadableAs)),
                              DbError::Kind::Open);
            readAs = sql::next(r) ? r.value(0).toInt() : 0;
        }
        if (readAs < 1 || readAs > kResultsFormat)
            refuse(path, QStringLiteral("it is of format %1 and cannot be read as format %2").arg(format_).arg(kResultsFormat));
        tables.remove(QLatin1String(kReadableAs));
    }
    std::map<QString, QStringList> expected = expectedTables(readAs);
    if (handIn_) {
        expected.emplace(QStringLiteral("handin"), kHandInColumns);
        expected.emplace(QStringLiteral("handin_banks"), kHandInBankColumns);
    }
    // Unexpected tables refuse a file of our own formats only; a later format may add tables.
    for (const QString& table : tables)
        if (expected.find(table) == expected.end() && !(format_ > kResultsFormat))
            refuse(path, QStringLiteral("it holds the table %1").arg(table));
    for (const auto& [table, columns] : expected) {
        // A format-1 file gains its answers table at its first write.
        if (!tables.contains(table)) {
            // A file read as format 1 or 2 may lack answers; makeCurrent creates the table at the
            // first write.
            if (table == QLatin1String("answers") && readAs <= 2)
                continue;
            refuse(path, QStringLiteral("it lacks the table %1").arg(table));
        }
        // Column 1 of table_info is the column's name.
        QSqlQuery info = run(QStringLiteral("PRAGMA table_info(%1)").arg(sql::quote(table)), DbError::Kind::Open);
        QStringList found;
        while (sql::next(info))
            found << info.value(1).toString();
        // A later format may add columns; ours must be exactly as written.
        const bool exact = format_ <= kResultsFormat;
        // A file of ours must list exactly the expected columns in the same order. A later format
        // only needs to contain them all, so extra columns or another order pass. Example: tests
        // with one extra column is refused at format 3 but accepted at format 5.
        if (exact ? found != columns : !QSet<QString>(columns.begin(), columns.end()).subtract(
                                            QSet<QString>(found.begin(), found.end())).isEmpty())
            refuse(path, QStringLiteral("its table %1 has the columns %2").arg(table, found.join(QLatin1String(", "))));
    }
    // From here format() reports the format the file is read as, not the number stored in the
    // file.
    if (format_ > kResultsFormat)
        format_ = readAs;
}

// Who handed the file in and the banks its rows name must be what a hand-in
// says they are, so that a teacher never files one learner's work under
// another, or under a bank it does not name.
void ResultsConnection::checkHandIn()
{
    const QString path = connection_->path();
    QSqlQuery who = run(QStringLiteral("SELECT learner_name, learner_id, made FROM handin"), DbError::Kind::Open);
    int rows = 0;
    while (sql::next(who)) {
        ++rows;
        const QString name = who.value(0).toString();
        const QString id = who.value(1).toString();
        // The learner's name must be non-empty, at most 64 UTF-16 units long, and have no leading
        // or trailing whitespace.
        if (name.isEmpty() || name.size() > 64 || name != name.trimmed())
            refuse(path, QStringLiteral("it names no learner"));
        const QUuid uuid = QUuid::fromString(id);
        // The id must round-trip exactly through QUuid's braceless form, which prints lower-case
        // hex, so braces, upper-case digits or a null uuid refuse the file.
        if (uuid.isNull() || uuid.toString(QUuid::WithoutBraces) != id)
            refuse(path, QStringLiteral("its learner identity %1 is not one").arg(id.left(80)));
        if (!QDateTime::fromString(who.value(2).toString(), Qt::ISODateWithMs).isValid())
            refuse(path, QStringLiteral("it does not say when it was made"));
    }
    who.finish();
    // Zero rows or several rows are refused alike.
    if (rows != 1)
        refuse(path, QStringLiteral("it names %1 learners instead of one").arg(rows));
    QSet<QString> banks;
    QSqlQuery named = run(QStringLiteral("SELECT bank_id FROM handin_banks"), DbError::Kind::Open);
    while (sql::next(named)) {
        const QString bankId = named.value(0).toString();
        // A bank without an identity of its own goes by its file (fileIdentity).
        const bool byFile = bankId.startsWith(QLatin1String("file:")) && isValidIdentity(bankId.mid(5));
        if (!isValidIdentity(bankId) && !byFile)
            refuse(path, QStringLiteral("its bank identity %1 is not one").arg(bankId.left(80)));
        banks.insert(bankId);
    }
    named.finish();
    QSqlQuery used = run(QStringLiteral("SELECT bank_id FROM tests UNION SELECT bank_id FROM answers"),
                         DbError::Kind::Open);
    // UNION yields each bank once. Rows with a NULL bank_id name no bank and are skipped, and
    // "file:" names need no entry in handin_banks.
    while (sql::next(used)) {
        if (used.value(0).isNull())
            continue;
        const QString bankId = used.value(0).toString();
        // Rows of a bank that had no identity name it by its file.
        if (!banks.contains(bankId) && !bankId.startsWith(QLatin1String("file:")))
            refuse(path, QStringLiteral("its results name the bank %1, which it does not list").arg(bankId.left(80)));
    }
}

// Creates the two tables first, then sets the hand-in mark and format, all inside the caller's
// transaction.
void ResultsConnection::makeHandIn()
{
    for (const char* statement : {kHandIn, kHandInBanks})
        run(QLatin1String(statement), DbError::Kind::Refused);
    run(QStringLiteral("PRAGMA application_id = %1").arg(kHandInApplicationId), DbError::Kind::Refused);
    run(QStringLiteral("PRAGMA user_version = %1").arg(kHandInFormat), DbError::Kind::Refused);
}

void ResultsConnection::makeCurrent()
{
    // The mark is written on every call, so a new file gets it at its first write.
    run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId), DbError::Kind::Refused);
    if (format_ == 0) {
        for (const char* statement : {kTests, kItems, kAnswers})
            run(QLatin1String(statement), DbError::Kind::Refused);
    } else if (format_ < kResultsFormat) {
        // Format 1 gets the answers table here and format 2 keeps its own, so the ALTERs below
        // hold for both. Old rows then get derived names: database_file "a.db" with number 17
        // becomes bank_id "file:a.db" and item_id "#17". Items with a NULL number keep a NULL
        // item_id.
        const QStringList steps = {
            QLatin1String(kAnswersOfFormat2),
            QStringLiteral("ALTER TABLE tests ADD COLUMN bank_id TEXT"),
            QStringLiteral("ALTER TABLE items ADD COLUMN item_id TEXT"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN bank_id TEXT"),
            QStringLiteral("ALTER TABLE answers ADD COLUMN item_id TEXT"),
            QStringLiteral("UPDATE tests SET bank_id = 'file:' || database_file"),
            QStringLiteral("UPDATE items SET item_id = '#' || number WHERE number IS NOT NULL"),
            QStringLiteral("UPDATE answers SET bank_id = 'file:' || database_file, item_id = '#' || number"),
        };
        for (const QString& statement : steps)
            run(statement, DbError::Kind::Refused);
    }
    // user_version is only raised; a file already at the present format keeps it.
    if (format_ < kResultsFormat)
        run(QStringLiteral("PRAGMA user_version = %1").arg(kResultsFormat), DbError::Kind::Refused);
    format_ = kResultsFormat;
}

} // namespace tq
