/*
 * Reads and writes the learner's history in the results file. ResultsWriter keeps one checked
 * ResultsConnection and a cache of bank identities, and every write — a test with its items, a
 * lone answer, or re-keying rows to a bank's identity — goes through inTransaction, which first
 * brings the file to the present format. readHistory and readAnswers open a new read connection on
 * each call. readAnswers turns both the answers table and the items of tests into timed ItemAnswer
 * entries for one bank, and it reads the identity columns of format 3 as well as an older file's
 * file names and running numbers.
 */
#include "resultsstore.h"

#include "answers.h"

#include "resultsfile.h"

#include "data/dberror.h"
#include "data/filecheck.h"
#include "data/sqlutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace tq {

namespace {

const char* const kFileName = "tetraquiz-results.db";

// Indexed by TestEnding's value; Running is stored as empty text.
const char* const kEndings[] = {"", "count", "evaluation", "left"};

// Text matching no stored word reads as Running.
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
    // A null QString would bind as SQL NULL and break the NOT NULL columns, so it is bound as
    // empty text.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// No value binds as SQL NULL, which the nullable number and level columns accept.
QVariant optionalValue(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant();
}

std::optional<int> optionalInt(const QVariant& value)
{
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

// True when any of the owner, group or other write bits is set.
bool hasWriteBit(const QFileInfo& info)
{
    return info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

// A test that already has an id gets only its totals and ending updated; what it was started with,
// and its bank_id, stay as first inserted. A new test returns the row id SQLite assigned.
qint64 writeTest(const ResultsConnection& c, const TestResult& t, const QString& bankId)
{
    const QVariantList totals = {t.itemCount, t.rightCount, t.percent, t.durationSeconds, storedWord(t.ending)};
    if (t.id != 0) {
        c.run(QStringLiteral("UPDATE tests SET item_count = ?, right_count = ?, percent = ?,"
                             " duration_seconds = ?, ending = ? WHERE id = ?"),
              DbError::Kind::Refused, totals + QVariantList{t.id});
        return t.id;
    }
    // started is stored in UTC with milliseconds and a trailing Z, the 24-character form that
    // storedMoment reads directly.
    const QVariantList setup = {t.started.toUTC().toString(Qt::ISODateWithMs), textValue(t.databaseFile),
                                storedWord(t.order), textValue(t.startingPoint), t.delaySeconds};
    const QSqlQuery q = c.run(QStringLiteral("INSERT INTO tests (started, database_file, test_order,"
                                             " starting_point, delay_seconds, item_count, right_count,"
                                             " percent, duration_seconds, ending, bank_id)"
                                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              DbError::Kind::Refused, setup + totals + QVariantList{bankId});
    return q.lastInsertId().toLongLong();
}

// item_id is NULL when the item's running number is unknown. Inserting a position already stored
// for this test fails on the primary key.
void writeItem(const ResultsConnection& c, qint64 testId, const ItemResult& i, const ItemIdentities& bank)
{
    c.run(QStringLiteral("INSERT INTO items (test_id, position, number, topic_group, topic_key, level,"
                         " guess, correct, seconds, item_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          DbError::Kind::Refused,
          {testId, i.position, optionalValue(i.number), textValue(i.topicGroup), textValue(i.topicKey),
           optionalValue(i.level), textValue(i.guess), i.right ? 1 : 0, i.seconds,
           i.number ? QVariant(bank.itemId(*i.number)) : QVariant()});
}

// The bank a results file names by its file name lies beside it.
QString bankBeside(const QString& resultsPath, const QString& databaseFile)
{
    // databaseFile is resolved against the results file's folder, not the working directory.
    return QFileInfo(resultsPath).absoluteDir().filePath(databaseFile);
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
    // The folder is joined without adding a separator, so it must already end in one.
    return folder + QLatin1String(kFileName);
}

// A file that does not exist yet counts as writable when its folder is a writable directory.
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
    std::unique_ptr<ResultsConnection> connection;
    bool tablesMade = false;   // the format and the tables are in place for this connection
    // The identities of the banks written about, read again when a bank changes.
    struct KnownBank {
        filecheck::FileVersion version;
        ItemIdentities identities;
    };
    QHash<QString, KnownBank> banks;

    // The cache is keyed by databaseFile. A bank is read again when its file version changed, or
    // when no version can be had. The returned reference points into the hash, so it holds only
    // until the next insert.
    const ItemIdentities& bank(const QString& resultsPath, const QString& databaseFile)
    {
        const QString path = bankBeside(resultsPath, databaseFile);
        const filecheck::FileVersion version = filecheck::versionOf(path);
        auto found = banks.find(databaseFile);
        if (found == banks.end() || version.isEmpty() || found->version != version)
            found = banks.insert(databaseFile, {version, readItemIdentities(path)});
        return found->identities;
    }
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
    // Checked before every write, not only the first.
    if (!resultsStoreWritable(path_))
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(path_));
    try {
        // A file changed by anything but this writer, or gone, is opened and
        // checked afresh, as at the first write.
        if (d->connection && !d->connection->unchangedSinceCheck())
            d->connection.reset();
        // A new connection resets tablesMade, so makeCurrent runs once for each connection.
        if (!d->connection) {
            d->connection = std::make_unique<ResultsConnection>(path_, ResultsConnection::Use::Write);
            d->tablesMade = false;
        }
        ResultsConnection& c = *d->connection;
        QSqlDatabase db = c.db();
        if (!db.transaction())
            throw DbError(DbError::Kind::Refused, db.lastError().text());
        try {
            // The upgrade runs inside the same transaction as the write, so a failed write undoes
            // it too.
            if (!d->tablesMade)
                c.makeCurrent();
            const auto result = write(c);
            if (!db.commit())
                throw DbError(DbError::Kind::Refused, db.lastError().text());
            // tablesMade is set only after a successful commit; a rolled-back upgrade is tried
            // again next time.
            d->tablesMade = true;
            d->connection->keepCheckedAfterCommit();
            return result;
        } catch (const DbError&) {
            db.rollback();
            throw;
        }
    } catch (const DbError&) {
        // Dropping the connection on any failure makes the next call reopen and recheck the file.
        d->connection.reset();
        throw;
    }
}

qint64 ResultsWriter::saveTest(const TestResult& test, const std::vector<ItemResult>& newItems)
{
    // The bank's identities are read before the transaction and outside it.
    const ItemIdentities& bank = d->bank(path_, test.databaseFile);
    // Each item in newItems is inserted under the id writeTest returns, so for a test already
    // stored, only items not yet stored may be passed.
    return inTransaction([&](const ResultsConnection& c) {
        const qint64 id = writeTest(c, test, bank.bankId);
        for (const ItemResult& item : newItems)
            writeItem(c, id, item, bank);
        return id;
    });
}

void ResultsWriter::saveAnswer(const AnswerRecord& answer)
{
    const ItemIdentities& bank = d->bank(path_, answer.databaseFile);
    inTransaction([&](const ResultsConnection& c) {
        c.run(QStringLiteral("INSERT INTO answers (answered, database_file, task, number, guess, correct,"
                             " bank_id, item_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
              DbError::Kind::Refused,
              {answer.answered.toUTC().toString(Qt::ISODateWithMs), textValue(answer.databaseFile),
               storedWord(answer.task), answer.number, textValue(answer.guess), answer.right ? 1 : 0,
               bank.bankId, bank.itemId(answer.number)});
        // inTransaction returns what write returns; the 0 is never used.
        return 0;
    });
}

qint64 saveTest(const QString& path, const TestResult& test, const std::vector<ItemResult>& newItems)
{
    // A writer made for one call opens and checks the file each time.
    return ResultsWriter(path).saveTest(test, newItems);
}

// A missing file or one without tables yields an empty history; nothing is created. Tests are
// sorted by their started text, which sorts by time because every value has the same UTC form,
// with id breaking ties. Items are joined to their test and follow the same order, so items whose
// test row is missing are left out.
History readHistory(const QString& path)
{
    History history;
    if (!QFileInfo::exists(path))
        return history;
    const ResultsConnection c(path, ResultsConnection::Use::Read);
    if (c.format() == 0)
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
        // Any word other than "sequential" reads as Random.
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

// Indexed by AnswerTask's value.
const char* const kTasks[] = {"practice", "failed-items", "due"};

// The moment of an ISO 8601 UTC time as the file stores it
// ("2026-03-02T12:00:00.250Z"), read digit by digit: a history of a hundred
// thousand answers would spend most of its reading time in a general parser.
std::optional<qint64> storedMoment(const QString& text)
{
    // Gives -1 when any character in the range is not a digit; a -1 then fails the range checks,
    // or makes the date invalid.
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
    // Only the length, the T and the Z are checked; other text goes to QDateTime's parser. For
    // "2026-03-02T12:00:00.250Z", the days since 1970-01-01 times 86400000 are added to 43200000
    // for noon plus 250.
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

// The name is bound, so any table name can be asked about.
bool hasTable(const ResultsConnection& c, const char* name)
{
    QSqlQuery q = c.run(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                        DbError::Kind::Open, {QLatin1String(name)});
    return sql::next(q);
}

// How a file names an answer's bank and item: an older file by the bank's
// file name and the item's running number of that time.
struct Naming {
    QString bank;
    QString item;
};
// Returns SQL expressions put into the query text. Before format 3 they build the same "file:" and
// "#" names that makeCurrent writes at an upgrade, so old and new files compare alike.
Naming namingOf(const ResultsConnection& c, const char* table)
{
    if (c.format() >= 3)
        return {QStringLiteral("%1.bank_id").arg(QLatin1String(table)), QStringLiteral("item_id")};
    return {QStringLiteral("'file:' || %1.database_file").arg(QLatin1String(table)), QStringLiteral("'#' || number")};
}

// An answer stamped later than now (a clock that was set ahead, then put
// right) counts as given when the next answer written after it was, or now:
// it neither hides its item until that moment nor outweighs what the
// learner answered since.
void keepInWritingOrder(std::vector<ItemAnswer>& answers, std::size_t from, qint64 now)
{
    // Walks from the last entry back to `from`. A moment later than now takes the moment of the
    // entry after it, once that one is corrected, and the last entry takes now. Example: now 1000
    // and moments 500, 5000, 800 become 500, 800, 800.
    qint64 next = now;
    for (std::size_t k = answers.size(); k-- > from;) {
        if (answers[k].moment > now)
            answers[k].moment = next;
        next = answers[k].moment;
    }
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
std::vector<ItemAnswer> readAnswers(const QString& path, const ItemIdentities& bank, qint64 now)
{
    // Both the bank's identity and its file name are bound, so rows written before and after the
    // bank had an identity are all read.
    std::vector<ItemAnswer> answers;
    if (!QFileInfo::exists(path))
        return answers;
    const ResultsConnection c(path, ResultsConnection::Use::Read);
    if (c.format() == 0)
        return answers;
    const QVariantList banks = {bank.bankId, bank.fileBankId};
    const auto numberOf = [&bank](const QVariant& item) { return bank.number(item.toString()); };
    if (hasTable(c, "answers")) {
        const Naming name = namingOf(c, "answers");
        // Answers come in id order, which is the order they were written. Rows whose item the bank
        // no longer knows, or whose time cannot be read, are dropped.
        QSqlQuery q = c.run(QStringLiteral("SELECT %1, answered, correct FROM answers WHERE %2 IN (?, ?) ORDER BY id")
                                .arg(name.item, name.bank),
                            DbError::Kind::Open, banks);
        while (sql::next(q)) {
            const auto number = numberOf(q.value(0));
            const auto moment = storedMoment(q.value(1).toString());
            if (number && moment)
                answers.push_back({*number, *moment, q.value(2).toInt() != 0});
        }
        keepInWritingOrder(answers, 0, now);
    }
    // Marks where the answers drawn from tests begin, so the second correction covers only those.
    const std::size_t testAnswers = answers.size();
    const Naming name = namingOf(c, "t");
    QSqlQuery q = c.run(QStringLiteral("SELECT t.id, t.started, i.%1, i.correct, i.seconds"
                                       " FROM items AS i JOIN tests AS t ON t.id = i.test_id"
                                       " WHERE %2 IN (?, ?) ORDER BY t.id, i.position")
                            .arg(c.format() >= 3 ? QStringLiteral("item_id") : QStringLiteral("number"), name.bank),
                        DbError::Kind::Open, banks);
    qint64 test = -1;
    std::optional<qint64> moment;
    double seconds = 0;
    while (sql::next(q)) {
        // The first row of each test resets the running seconds and reads the test's start.
        if (q.value(0).toLongLong() != test) {
            test = q.value(0).toLongLong();
            moment = storedMoment(q.value(1).toString());
            seconds = 0;
        }
        // Seconds are added before a row is skipped, so an item that cannot be placed still moves
        // the items after it. Example: a start at 10:00:00.000 with items of 2.4 and 3.1 seconds
        // gives moments 2400 and 5500 ms after it.
        seconds += q.value(4).toDouble();
        if (!moment || q.value(2).isNull())
            continue;
        // Before format 3 the item column holds the running number, which is turned into its
        // numbered identity for lookup.
        const auto number = c.format() >= 3 ? numberOf(q.value(2)) : bank.number(numberedIdentity(q.value(2).toInt()));
        if (number)
            answers.push_back({*number, *moment + qint64(seconds * 1000 + 0.5), q.value(3).toInt() != 0});
    }
    keepInWritingOrder(answers, testAnswers, now);
    return answers;
}

std::vector<ItemAnswer> readAnswers(const QString& path, const QString& databaseFile, qint64 now)
{
    // Reads the bank's identities from the bank file beside the results file.
    return readAnswers(path, readItemIdentities(bankBeside(path, databaseFile)), now);
}

void adoptBankIdentities(const QString& resultsPath, const ItemIdentities& bank)
{
    // There is nothing to adopt when the bank's identity is its file name, or when the file is
    // missing or cannot be written.
    if (bank.bankId == bank.fileBankId || !QFileInfo::exists(resultsPath) || !resultsStoreWritable(resultsPath))
        return;
    {
        const ResultsConnection c(resultsPath, ResultsConnection::Use::Read);
        if (c.format() == 0)
            return;
        // A file older than format 3 goes straight to the writer, whose upgrade writes "file:"
        // names. A format-3 file is written only when some row still names the bank by its file,
        // or some item by its number.
        if (c.format() >= 3) {
            // Qt binds by position: each place takes its own value, repeated ones too.
            QSqlQuery q = c.run(QStringLiteral("SELECT 1 FROM tests WHERE bank_id = ? UNION ALL"
                                               " SELECT 1 FROM answers WHERE bank_id = ?"
                                               " OR (bank_id = ? AND item_id LIKE '#%') UNION ALL"
                                               " SELECT 1 FROM items AS i JOIN tests AS t ON t.id = i.test_id"
                                               " WHERE t.bank_id = ? AND i.item_id LIKE '#%' LIMIT 1"),
                                DbError::Kind::Open, {bank.fileBankId, bank.fileBankId, bank.bankId, bank.bankId});
            if (!sql::next(q))
                return;
        }
    }
    ResultsWriter(resultsPath).adopt(bank);
}

void ResultsWriter::adopt(const ItemIdentities& bank)
{
    inTransaction([&bank](const ResultsConnection& c) {
        // Rows are collected and the query finished before any update runs. The text after "#" is
        // read as a number; a number the bank does not have leaves the row as it was.
        const auto rekey = [&](const QString& select, const QString& update) {
            QSqlQuery rows = c.run(select, DbError::Kind::Refused, {bank.fileBankId, bank.bankId});
            std::vector<std::pair<QVariant, QVariant>> found;
            while (sql::next(rows))
                found.emplace_back(rows.value(0), rows.value(1));
            rows.finish();
            for (const auto& [key, item] : found) {
                bool ok = false;
                const int number = QStringView(item.toString()).mid(1).toInt(&ok);
                if (ok && bank.byNumber.contains(number))
                    c.run(update, DbError::Kind::Refused, {bank.byNumber.value(number), key});
            }
        };
        // Items named by number: under the file's name, or under the bank's
        // identity when they had none of their own yet (a new item).
        rekey(QStringLiteral("SELECT id, item_id FROM answers WHERE bank_id IN (?, ?) AND item_id LIKE '#%'"),
              QStringLiteral("UPDATE answers SET item_id = ? WHERE id = ?"));
        // rowid is used because items has a composite key. Items carry no bank_id; they follow
        // their test's.
        rekey(QStringLiteral("SELECT i.rowid, i.item_id FROM items AS i JOIN tests AS t ON t.id = i.test_id"
                             " WHERE t.bank_id IN (?, ?) AND i.item_id LIKE '#%'"),
              QStringLiteral("UPDATE items SET item_id = ? WHERE rowid = ?"));
        // Bank names change only after the item re-keying; the selects above match either name, so
        // that order still finds every row.
        c.run(QStringLiteral("UPDATE answers SET bank_id = ? WHERE bank_id = ?"), DbError::Kind::Refused,
              {bank.bankId, bank.fileBankId});
        c.run(QStringLiteral("UPDATE tests SET bank_id = ? WHERE bank_id = ?"), DbError::Kind::Refused,
              {bank.bankId, bank.fileBankId});
        return 0;
    });
}

} // namespace tq
