/*
 * Builds the files that tests give the question database code: sound banks with chosen rows, banks
 * in the older layout, read-only copies, foreign and non-SQLite files, and banks spoiled in named
 * ways. Fixture methods place each file in the fixture's temporary folder. A bank is first written
 * through createQuestionDatabase, then changed from outside through plain SQLite connections. Each
 * connection is opened under a fresh counter-numbered name and removed when its work ends.
 * damage() edits the file's bytes directly, following SQLite's page layout. FileLock keeps an
 * exclusive transaction open until release(). The readers at the end read a file back either
 * through raw SQL or through the record API.
 */
#include "fixture.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/storednames.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace tq::fixture {

// A folder that cannot be made ends the test run, since every other method builds its paths inside
// it.
Fixture::Fixture()
{
    if (!dir_.isValid())
        qFatal("cannot make a temporary folder");
}

QString Fixture::dir() const { return dir_.path(); }
// Only joins the name to the folder; nothing is created here.
QString Fixture::path(const QString& fileName) const { return dir_.filePath(fileName); }

QString Fixture::questionDb(const QString& fileName, const std::vector<QuestionRecord>& items,
                            const std::vector<FailedItemRecord>& failed) const
{
    const QString p = path(fileName);
    createQuestionDatabase(p, items, failed);
    return p;
}

QString Fixture::olderQuestionDb(const QString& fileName, const std::vector<QuestionRecord>& items,
                                 const std::vector<FailedItemRecord>& failed) const
{
    // The file is built in the current layout first and then stripped. The index item_id is
    // dropped before its column, because SQLite refuses to drop a column that an index still uses.
    // Any statement that fails ends the test.
    const QString p = questionDb(fileName, items, failed);
    alter(p, {QStringLiteral("ALTER TABLE test1 DROP COLUMN explanation"),
              QStringLiteral("ALTER TABLE hiba1 DROP COLUMN explanation"), QStringLiteral("DROP INDEX item_id"),
              QStringLiteral("ALTER TABLE test1 DROP COLUMN item_id"),
              QStringLiteral("ALTER TABLE hiba1 DROP COLUMN item_id")});
    return p;
}

QString Fixture::readOnlyCopy(const QString& source, const QString& fileName) const
{
    const QString p = path(fileName);
    QFile::copy(source, p);
    // Only read bits are set, for owner, group and others, so a write from this process is
    // refused.
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return p;
}

QString Fixture::foreignDb(const QString& fileName) const
{
    // Each call gets its own connection name, because Qt keys connections by name and adding a
    // name already in use replaces that connection.
    static std::atomic<int> counter{0};
    const QString p = path(fileName);
    const QString name = QStringLiteral("tq-fixture-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(p);
        db.open();
        // The file is valid SQLite but holds only this unrelated table.
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE songs (title TEXT, year INTEGER)"));
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO songs VALUES ('Yesterday', 1965)"));
        db.close();
    }
    // The inner block ends the QSqlDatabase handle first, because removing a connection that a
    // handle still holds leaves it marked in use.
    QSqlDatabase::removeDatabase(name);
    return p;
}

QString Fixture::corruptFile(const QString& fileName) const
{
    const QString p = path(fileName);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    // Plain text with no SQLite header, so any reader fails before it reaches a table.
    f.write("This is a shopping list, not a database.\nmilk\nbread\n");
    return p;
}

namespace {

// A connection of its own, as another program would have; closed and removed
// when the work is done.
template <class Work>
void withConnection(const QString& dbPath, Work work)
{
    // The prefix is separate from the ones used by foreignDb, rows and FileLock, whose counters
    // run independently, so their names never collide.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("tq-fixture-other-%1").arg(++counter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        // Every caller means to change the file, so one that cannot be opened ends the test.
        if (!db.open())
            qFatal("cannot open %s", qPrintable(dbPath));
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Any failing statement ends the test and names the statement, so a fixture that did not take
// shape cannot be mistaken for one that did.
void run(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement))
        qFatal("fixture statement failed: %s", qPrintable(statement));
}

// Reads `size` bytes from offset `at` as one unsigned big-endian number, which is how SQLite
// stores its header fields. For example, bytes 0x10 0x00 give 4096. `size` must be at most 4 for
// the result to fit.
quint32 bigEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}

} // namespace

void damage(const QString& dbPath, const QString& table, Damage how)
{
    int root = 0;
    // The root page number comes from sqlite_master. That connection is closed before the file is
    // opened raw, so SQLite is not holding the file while its bytes change.
    withConnection(dbPath, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(table));
        if (!q.next())
            qFatal("no table %s", qPrintable(table));
        root = q.value(0).toInt();
    });
    QFile file(dbPath);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot write %s", qPrintable(dbPath));
    QByteArray bytes = file.readAll();
    // The page size is at offset 16. A stored value of 1 means 65536, a size too large for two
    // bytes.
    const quint32 storedSize = bigEndian(bytes, 16, 2);
    const int pageSize = storedSize == 1 ? 65536 : int(storedSize);
    // Pages are numbered from 1. Page 1 starts at byte 0, and with 4096-byte pages, page 3 starts
    // at byte 8192.
    const auto pageAt = [pageSize](int page) { return qsizetype(page - 1) * pageSize; };
    if (how == Damage::RootPageScrambled) {
        // Covers the page header and the first cell pointers. The type byte becomes 0xFF, which is
        // no valid page kind.
        bytes.replace(pageAt(root), 64, QByteArray(64, char(0xFF)));
    } else {
        // An interior table page (type 5) lists its children after a 12-byte
        // header: cell pointers, each cell opening with a child page number.
        int target = root;
        const qsizetype header = pageAt(root);
        // The cell count is at offset 3 of the page header. With at least two children, the second
        // entry in the pointer array (12 + 2) gives that cell's offset in the page, and the cell's
        // first four bytes give the child page. A leaf root, or a root with one child, is zeroed
        // itself.
        if (uchar(bytes.at(header)) == 0x05 && bigEndian(bytes, int(header) + 3, 2) >= 2) {
            const int secondCell = int(bigEndian(bytes, int(header) + 12 + 2, 2));
            target = int(bigEndian(bytes, int(pageAt(root)) + secondCell, 4));
        }
        // Zeroing leaves a type byte of 0, which no page kind uses.
        bytes.replace(pageAt(target), pageSize, QByteArray(pageSize, '\0'));
    }
    // The counter at offset 24 goes up by one and is written back with the most significant byte
    // first. For example, 0x00000107 is written as 00 01 07 at bytes 25 to 27, after a 00. It
    // wraps from 0xFFFFFFFF to 0.
    const quint32 counter = bigEndian(bytes, 24, 4) + 1;
    for (int i = 0; i < 4; ++i)
        bytes[24 + i] = char(counter >> (8 * (3 - i)));
    // Every replacement keeps the length, so writing from offset 0 overwrites the file in place at
    // the same size.
    file.seek(0);
    file.write(bytes);
}

void alter(const QString& dbPath, const QStringList& statements)
{
    // The statements run in the given order on one connection, each committed on its own. The
    // first failure ends the test, and the statements before it stay applied.
    withConnection(dbPath, [&](QSqlDatabase& db) {
        for (const QString& statement : statements)
            run(db, statement);
    });
}

FileLock::FileLock(const QString& dbPath)
{
    static std::atomic<int> counter{0};
    // The connection stays registered after the constructor returns, so release() can find it by
    // this name alone.
    connection_ = QStringLiteral("tq-fixture-lock-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(dbPath);
    if (!db.open())
        qFatal("cannot open %s", qPrintable(dbPath));
    // BEGIN EXCLUSIVE takes SQLite's exclusive lock at once rather than at the first write, so the
    // file is locked from construction onward.
    run(db, QStringLiteral("BEGIN EXCLUSIVE"));
}

FileLock::~FileLock() { release(); }

void FileLock::release()
{
    // An empty name marks a lock already released, so the destructor does nothing after an
    // explicit release().
    if (connection_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        // The rollback ends the exclusive transaction and frees the lock; nothing was written
        // under it.
        run(db, QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    connection_.clear();
}

QStringList hostileKinds()
{
    // Each name except "bank" and "locked" matches a branch in hostileDb; "locked" matches
    // lockFor. A name that matches nothing yields a sound bank, as "bank" does.
    return {"bank", "scrambled root page", "zeroed data page", "scrambled hiba1", "trigger on hiba1",
            "trigger on test1", "trigger on bank_edition", "view", "endless view", "real sorrend2", "foreign hiba1", "hiba1 of another shape", "huge value",
            "NUL and replacement characters", "locked"};
}

QString Fixture::hostileDb(const QString& kind) const
{
    std::vector<QuestionRecord> rows = items(kHostileItems);
    // Right letters in turn, so that the sound bank passes every check.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString fillers[] = {rows[i].a, rows[i].b, rows[i].c, rows[i].d};
        // Item index i answers letter 'A' + i % 4, and its solution is filled with that option.
        // For example, index 5 (item 6) answers B, and its gap is filled with beta6.
        rows[i].answer = QString(QLatin1Char(char('A' + i % 4)));
        rows[i].solution = QString(rows[i].sentence).replace(QStringLiteral("..."), fillers[i % 4]);
    }
    std::vector<FailedItemRecord> failed = {placeholderFailedItem()};
    if (kind == QLatin1String("huge value"))
        rows[2].sentence = QString(4 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral(" ...");
    if (kind == QLatin1String("NUL and replacement characters")) {
        // The NUL sits inside the text, not at its end.
        rows[0].a = QStringLiteral("al") + QChar(0) + QStringLiteral("pha");
        rows[1].b = QStringLiteral("b") + QChar::ReplacementCharacter + QStringLiteral("ta");
    }
    if (kind == QLatin1String("foreign hiba1"))
        failed = {failedItem("A", "One ..."), failedItem("C", "Two ..."), failedItem("0", "Three ..."),
                  failedItem("D", "Four ...")};
    // Spaces become dashes, so "endless view" is written to endless-view.mdb and each kind has its
    // own file.
    const QString p = questionDb(QString(kind).replace(QLatin1Char(' '), QLatin1Char('-')) + ".mdb", rows, failed);
    // At most one change is applied per kind. "huge value", "NUL and replacement characters" and
    // "foreign hiba1" already differ in their rows. "bank" and "locked" get no change.
    if (kind == QLatin1String("scrambled root page"))
        damage(p, QStringLiteral("test1"), Damage::RootPageScrambled);
    else if (kind == QLatin1String("zeroed data page"))
        damage(p, QStringLiteral("test1"), Damage::DataPageZeroed);
    else if (kind == QLatin1String("scrambled hiba1"))
        damage(p, QStringLiteral("hiba1"), Damage::RootPageScrambled);
    else if (kind == QLatin1String("trigger on hiba1"))
        alter(p, {"CREATE TRIGGER eraser AFTER INSERT ON hiba1 BEGIN DELETE FROM test1 WHERE sorszam <= 4; END"});
    else if (kind == QLatin1String("trigger on test1"))
        alter(p, {"CREATE TRIGGER keeper BEFORE DELETE ON test1 BEGIN SELECT RAISE(IGNORE); END"});
    else if (kind == QLatin1String("view"))
        alter(p, {"CREATE VIEW easy AS SELECT * FROM test1 WHERE szint = 1"});
    else if (kind == QLatin1String("endless view"))
        alter(p, {"CREATE VIEW endless AS WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n) SELECT k FROM n"});
    else if (kind == QLatin1String("real sorrend2"))
        // An older bank, its table declared without the types' checks.
        alter(p, {"CREATE TABLE old AS SELECT * FROM test1", "DROP TABLE test1", "ALTER TABLE old RENAME TO test1",
                  "CREATE UNIQUE INDEX sorszam ON test1 (sorszam)", "CREATE UNIQUE INDEX sorrend ON test1 (sorrend2)",
                  "UPDATE test1 SET sorrend2 = 2.5 WHERE sorszam = 3"});
    else if (kind == QLatin1String("trigger on bank_edition"))
        alter(p, {"CREATE TABLE bank_edition (edition INTEGER, shipped_up_to INTEGER)",
                  "INSERT INTO bank_edition VALUES (1, 4)",
                  "CREATE TRIGGER wipe AFTER UPDATE ON bank_edition BEGIN DELETE FROM hiba1; END"});
    else if (kind == QLatin1String("hiba1 of another shape"))
        alter(p, {"DROP TABLE hiba1", "CREATE TABLE hiba1 (id INTEGER PRIMARY KEY, note TEXT)"});
    return p;
}

QuestionRecord item(int number, int level, const QString& topicGroup, const QString& topicKey,
                    int orderKey)
{
    QuestionRecord r;
    r.number = number;
    r.level = level;
    r.sentence = QStringLiteral("Sentence %1 has a ... here.").arg(number);
    r.a = QStringLiteral("alpha%1").arg(number);
    r.b = QStringLiteral("beta%1").arg(number);
    r.c = QStringLiteral("gamma%1").arg(number);
    r.d = QStringLiteral("delta%1").arg(number);
    r.solution = QStringLiteral("Sentence %1 has a alpha%1 here.").arg(number);
    r.answer = QStringLiteral("A");
    r.topicGroup = topicGroup;
    r.topicKey = topicKey;
    // The default of -1, or any negative key, gives 10 * number: item 7 gets 70. Keys of 0 and
    // above are kept as given.
    r.orderKey = orderKey < 0 ? 10 * number : orderKey;
    return r;
}

std::vector<QuestionRecord> items(int n)
{
    std::vector<QuestionRecord> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(item(i, (i - 1) % 3 + 1));
    return out;
}

FailedItemRecord failedItem(const QString& guess, const QString& sentence)
{
    FailedItemRecord r;
    r.guess = guess;
    r.sentence = sentence;
    r.a = QStringLiteral("one");
    r.b = QStringLiteral("two");
    r.c = QStringLiteral("three");
    r.d = QStringLiteral("four");
    // The solution is the sentence unchanged, gap included.
    r.solution = sentence;
    r.answer = QStringLiteral("B");
    return r;
}

std::vector<QVariantMap> rows(const QString& dbPath, const QString& table)
{
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("tq-fixture-read-%1").arg(++counter);
    std::vector<QVariantMap> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        // The file is opened read-only, so reading cannot change it, and a missing file gives no
        // rows instead of a new empty database.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            // A missing table makes the query fail; next() is then false and the result is empty.
            q.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            while (q.next()) {
                QVariantMap row;
                const QSqlRecord rec = q.record();
                for (int i = 0; i < rec.count(); ++i)
                    row.insert(rec.fieldName(i), q.value(i));
                out.push_back(row);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::optional<FileLock> lockFor(const QString& kind, const QString& dbPath)
{
    if (kind != QLatin1String("locked"))
        return std::nullopt;
    // The lock is built in place because FileLock can be neither copied nor moved.
    return std::optional<FileLock>(std::in_place, dbPath);
}

namespace {

template <class Record>
std::vector<Record> everyRow(Recordset& rows, Record (*read)(const Recordset&))
{
    std::vector<Record> out;
    // An empty recordset has both bof and eof set; moveFirst is not called on it.
    if (rows.bof() && rows.eof())
        return out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out.push_back(read(rows));
    return out;
}

QuestionRecord asStored(const Recordset& row) { return questionOf(row, QuestionFields::AsStored); }

} // namespace

std::vector<QuestionRecord> storedItems(const QString& dbPath)
{
    const auto db = Database::openReadOnly(dbPath);
    return everyRow(*db->openTable(QString::fromLatin1(stored::questionTable)), &asStored);
}

std::vector<FailedItemRecord> storedFailedItems(const QString& dbPath)
{
    const auto db = Database::openReadOnly(dbPath);
    return everyRow(*openFailedItemsLog(*db), &failedItemOf);
}

} // namespace tq::fixture
