// Damaged, locked and hostile question database files through the engine and
// the bank tool: each is refused or read whole, never read in part, never
// changed, and never waited on for long.
#include "toolkit/boundsource.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/filecheck.h"
#include "data/recordset.h"
#include "data/storednames.h"
#include "fixture.h"
#include "toolrun.h"

#include <QLabel>
#include <QtTest>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <optional>

using namespace tq;
using testing::tool;

namespace {

// Runs the step and returns the kind of the DbError it throws, or nullopt when it finishes;
// exceptions of other types pass through.
std::optional<DbError::Kind> failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DbError& e) {
        return e.kind();
    }
    return std::nullopt;
}

using Outcome = std::optional<DbError::Kind>;
// An outcome of no error: the step completed.
constexpr Outcome kOpens = std::nullopt;

// Every row of a table through the engine, as a snapshot reads it.
int rowsRead(Database& db, const QString& table)
{
    // Each row's sentence field is read, so the data pages are touched and not only the row
    // positions.
    auto set = db.createSnapshot(table);
    int n = 0;
    for (; !set->eof(); set->moveNext()) {
        set->field(QLatin1String(stored::sentence));
        ++n;
    }
    return n;
}

} // namespace

// Needed so that an optional DbError::Kind can be a QTest data column.
Q_DECLARE_METATYPE(std::optional<tq::DbError::Kind>)

class TestHostileFiles : public QObject {
    Q_OBJECT

private slots:
    // The lock wait is cut to 50 ms so that the locked cases fail quickly instead of waiting.
    void initTestCase() { filecheck::setLockWaitMs(50); }

    void engineRefusesOrReadsWhole_data();
    void engineRefusesOrReadsWhole();
    void bankToolNamesTheFault_data();
    void bankToolNamesTheFault();
    void readErrorIsNeverTheEndOfTheRows();
    void lockedFileWorksOnceFree();
    void walFilesAreNotLeftBehind();
};

void TestHostileFiles::engineRefusesOrReadsWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Outcome>("open");
    QTest::addColumn<Outcome>("failedItems");   // opening the record set on hiba1

    QTest::addRow("sound bank") << "bank" << kOpens << kOpens;
    QTest::addRow("scrambled root page") << "scrambled root page" << Outcome(DbError::Kind::Damaged) << kOpens;
    QTest::addRow("zeroed data page") << "zeroed data page" << Outcome(DbError::Kind::Damaged) << kOpens;
    QTest::addRow("scrambled hiba1") << "scrambled hiba1" << Outcome(DbError::Kind::Damaged) << kOpens;
    // Triggers and views are refused as Open rather than Damaged; the page itself is sound.
    QTest::addRow("trigger on hiba1") << "trigger on hiba1" << Outcome(DbError::Kind::Open) << kOpens;
    QTest::addRow("trigger on test1") << "trigger on test1" << Outcome(DbError::Kind::Open) << kOpens;
    QTest::addRow("view") << "view" << Outcome(DbError::Kind::Open) << kOpens;
    QTest::addRow("endless view") << "endless view" << Outcome(DbError::Kind::Open) << kOpens;
    QTest::addRow("trigger on bank_edition") << "trigger on bank_edition" << Outcome(DbError::Kind::Open) << kOpens;
    QTest::addRow("real sorrend2") << "real sorrend2" << Outcome(DbError::Kind::Damaged) << kOpens;
    QTest::addRow("foreign hiba1") << "foreign hiba1" << kOpens << kOpens;
    // This file opens, but opening the record set on hiba1 fails because of the table's shape.
    QTest::addRow("hiba1 of another shape") << "hiba1 of another shape" << kOpens
                                            << Outcome(DbError::Kind::Open);
    QTest::addRow("huge value") << "huge value" << kOpens << kOpens;
    QTest::addRow("NUL and replacement") << "NUL and replacement characters" << kOpens << kOpens;
    QTest::addRow("locked") << "locked" << Outcome(DbError::Kind::Busy) << kOpens;
}

void TestHostileFiles::engineRefusesOrReadsWhole()
{
    QFETCH(QString, kind);
    QFETCH(Outcome, open);
    QFETCH(Outcome, failedItems);

    fixture::Fixture fx;
    const QString path = fx.hostileDb(kind);
    // Whatever lock lockFor returns is held through every check and released only before the final
    // byte comparison.
    std::optional<fixture::FileLock> lock = fixture::lockFor(kind, path);
    const QByteArray before = fixture::fileBytes(path);

    std::shared_ptr<Database> db;
    QCOMPARE(failureOf([&] { db = Database::open(path); }), open);
    // Read-write and read-only opening must reach the same outcome.
    QCOMPARE(failureOf([&] { Database::openReadOnly(path); }), open);
    if (db) {
        // A file that opens must give every row, never a shorter table.
        QCOMPARE(rowsRead(*db, QStringLiteral("test1")), fixture::kHostileItems);
        QCOMPARE(failureOf([&] { db->openDynaset(QStringLiteral("hiba1"), false); }), failedItems);
    }
    // The handle and then the lock are released before the bytes are compared, so the comparison
    // sees the file after all use has ended.
    db.reset();
    lock.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestHostileFiles::bankToolNamesTheFault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("validateStatus");
    QTest::addColumn<QString>("validateSays");
    QTest::addColumn<int>("selectStatus");

    // validate exits 0 for a sound file, 1 for problems in readable content, and 2 for a file it
    // refuses; select still exits 0 on the readable files.
    QTest::addRow("sound bank") << "bank" << 0 << "" << 0;
    QTest::addRow("scrambled root page") << "scrambled root page" << 2 << "is damaged" << 2;
    QTest::addRow("zeroed data page") << "zeroed data page" << 2 << "is damaged" << 2;
    QTest::addRow("scrambled hiba1") << "scrambled hiba1" << 2 << "is damaged" << 2;
    QTest::addRow("trigger on hiba1") << "trigger on hiba1" << 2 << "trigger eraser on hiba1" << 2;
    QTest::addRow("trigger on test1") << "trigger on test1" << 2 << "trigger keeper on test1" << 2;
    QTest::addRow("view") << "view" << 2 << "view easy" << 2;
    QTest::addRow("endless view") << "endless view" << 2 << "view endless" << 2;
    QTest::addRow("trigger on bank_edition") << "trigger on bank_edition" << 2 << "trigger wipe on bank_edition" << 2;
    QTest::addRow("real sorrend2") << "real sorrend2" << 2 << "sorrend2 of item 3 in test1 is of type real (2.5)" << 2;
    QTest::addRow("foreign hiba1") << "foreign hiba1" << 1 << "does not begin with its placeholder" << 0;
    QTest::addRow("hiba1 of another shape") << "hiba1 of another shape" << 2 << "has no field hiba" << 0;
    QTest::addRow("huge value") << "huge value" << 1 << "a value has at most 1000" << 0;
    // One file with two faults, checked once for each message.
    QTest::addRow("NUL") << "NUL and replacement characters" << 1 << "item 1: filler A (a) holds a NUL character" << 0;
    QTest::addRow("replacement") << "NUL and replacement characters" << 1 << "item 2: filler B (b) holds a replacement" << 0;
    QTest::addRow("locked") << "locked" << 2 << "in use by another program" << 2;
}

void TestHostileFiles::bankToolNamesTheFault()
{
    QFETCH(QString, kind);
    QFETCH(int, validateStatus);
    QFETCH(QString, validateSays);
    QFETCH(int, selectStatus);

    fixture::Fixture fx;
    const QString path = fx.hostileDb(kind);
    std::optional<fixture::FileLock> lock = fixture::lockFor(kind, path);
    const QByteArray before = fixture::fileBytes(path);

    const testing::ToolRun validate = tool({"validate", path});
    QVERIFY2(validate.status == validateStatus, qPrintable(validate.err));
    QVERIFY2(validate.err.contains(validateSays), qPrintable(validate.err));
    const testing::ToolRun select = tool({"select", path, "szint >= 1"});
    QCOMPARE(select.status, selectStatus);
    // Every item or none: a damaged table never passes for a shorter one.
    QCOMPARE(select.out.count(QLatin1Char('\n')), selectStatus == 0 ? fixture::kHostileItems : 0);
    // Import, export and failed name the file and the fault as validate does.
    if (validateSays == QLatin1String("is damaged") || validateSays.startsWith(QLatin1String("in use"))) {
        QFile items(fx.path("items.csv"));
        QVERIFY(items.open(QIODevice::WriteOnly));
        // One valid CSV item, so that the import fails only because of the bank file.
        items.write("sentence,a,b,c,d,answer\nOne ... here.,a,b,c,d,A\n");
        items.close();
        // The exact wording is the path followed by the fault, so the path and the message are
        // both checked.
        const QString said = path + (validateSays == QLatin1String("is damaged") ? " is damaged" : " is in use by another program");
        for (const QStringList& args : {QStringList{"import", fx.path("items.csv"), path},
                                        QStringList{"export", path, fx.path("out.csv")}, QStringList{"failed", path}}) {
            const testing::ToolRun run = tool(args);
            // Each of the three commands refuses with status 2, as validate does.
            QCOMPARE(run.status, 2);
            QVERIFY2(run.err.contains(said), qPrintable(args.front() + ": " + run.err));
        }
    }
    lock.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

// Pages spoiled after the file was opened and checked: every way of reading
// them fails as damage, none ends the rows early.
void TestHostileFiles::readErrorIsNeverTheEndOfTheRows()
{
    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    // The table, the bound source and its label are all set up on the sound file, so every reader
    // is already past its open checks when the damage comes.
    auto db = Database::open(path);
    auto table = db->openTable(QStringLiteral("test1"));
    table->moveFirst();
    BoundSource source;
    QLabel sentence;
    source.setDatabaseName(path);
    source.setRecordSource(QStringLiteral("test1"));
    source.setReadOnly(true);
    source.bind(&sentence, QLatin1String(stored::sentence));
    source.refresh();
    // The damage happens after opening, which forces the failure to come from reading pages.
    fixture::damage(path, QStringLiteral("test1"), fixture::Damage::DataPageZeroed);

    const auto damaged = Outcome(DbError::Kind::Damaged);
    QCOMPARE(failureOf([&] { rowsRead(*db, QStringLiteral("test1")); }), damaged);
    QCOMPARE(failureOf([&] { db->createSnapshot(QStringLiteral("test1"))->recordCount(); }), damaged);
    QCOMPARE(failureOf([&] {
                 // Stepping through the rows must throw, never reach eof early.
                 while (!table->eof())
                     table->moveNext();
             }),
             damaged);
    QCOMPARE(failureOf([&] {
                 while (!source.eof())
                     source.moveNext();
             }),
             damaged);
    QCOMPARE(sentence.text(), QString());   // a row that cannot be read shows nothing
    // A fresh open also refuses the damaged file.
    QCOMPARE(failureOf([&] { Database::open(path); }), damaged);
}

// A lock held by another program fails a step after the lock wait; the same
// handle and record sets work once it is gone.
void TestHostileFiles::lockedFileWorksOnceFree()
{
    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    auto db = Database::open(path);
    // Both record sets are opened before the lock is taken.
    auto items = db->createSnapshot(QStringLiteral("test1"));
    auto failed = db->openDynaset(QStringLiteral("hiba1"), false);
    fixture::FileLock lock(path);
    const auto busy = Outcome(DbError::Kind::Busy);
    QCOMPARE(failureOf([&] { items->recordCount(); }), busy);
    QCOMPARE(failureOf([&] {
                 // The new row is left pending when update fails.
                 failed->addNew();
                 failed->setField(QStringLiteral("hiba"), QStringLiteral("B"));
                 failed->update();
             }),
             busy);
    // A new open waits for the same lock and fails the same way.
    QCOMPARE(failureOf([&] { Database::open(path); }), busy);

    lock.release();
    QCOMPARE(items->recordCount(), fixture::kHostileItems);
    // The pending row from the failed update is written now, so hiba1 holds its earlier row plus
    // this one.
    failed->update();
    QCOMPARE(int(fixture::rows(path, QStringLiteral("hiba1")).size()), 2);
    QVERIFY(Database::open(path));
}

// A bank in WAL mode: reading it leaves no -wal or -shm file beside it.
void TestHostileFiles::walFilesAreNotLeftBehind()
{
    fixture::Fixture fx;
    const QString path = fx.hostileDb("bank");
    {
        // A plain Qt connection switches the bank to WAL journal mode without going through the
        // engine.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "wal");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery mode(db);
        QVERIFY(mode.exec("PRAGMA journal_mode = WAL") && mode.next());
        QCOMPARE(mode.value(0).toString(), QString("wal"));
        // The query is finished before closing, so the connection holds no active statement.
        mode.finish();
        db.close();
    }
    // The connection object has left scope before removeDatabase, so the connection is no longer
    // in use when it is removed.
    QSqlDatabase::removeDatabase("wal");
    // When that connection closes, SQLite leaves no side files, so the checks below show what the
    // tools leave behind.
    QVERIFY(!QFile::exists(path + "-wal") && !QFile::exists(path + "-shm"));
    QCOMPARE(tool({"validate", path}).status, 0);
    QCOMPARE(tool({"select", path, "szint >= 1"}).status, 0);
    QVERIFY(!QFile::exists(path + "-wal"));
    QVERIFY(!QFile::exists(path + "-shm"));
}

// QTEST_MAIN rather than the GUI-less form, since QLabel needs a QApplication.
QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
