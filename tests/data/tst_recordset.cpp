/*
 * Exercises Database and its Recordset objects (snapshots, dynasets and tables) on small question
 * databases from the fixture: opening, cursor movement, find, add, edit, delete, sort and filter,
 * refused writes, and clearFailedItems. Raw QSQLITE connections alter the files directly to make
 * damaged banks. kindOf and throwsKind run a step and report which DbError kind it threw.
 * sorszamRows and fixture::rows read the file itself, so they show what each operation has already
 * stored on disk rather than what the recordset holds.
 */
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "fixture.h"

#include <QSqlQuery>
#include <QtTest>
#include <functional>

using namespace tq;

namespace {

// If the step throws nothing, this returns Io, so any comparison against another kind fails.
// Exceptions other than DbError propagate out of the test.
DbError::Kind kindOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const DbError& e) {
        return e.kind();
    }
    return DbError::Kind::Io;   // "no error" never expected in these tests
}

// False when nothing is thrown or when the kind differs.
bool throwsKind(const std::function<void()>& step, DbError::Kind kind)
{
    try {
        step();
    } catch (const DbError& e) {
        return e.kind() == kind;
    }
    return false;
}

QList<int> sorszamRows(const QString& path)
{
    QList<int> out;
    for (const QVariantMap& row : fixture::rows(path, "test1"))
        out << row.value("sorszam").toInt();
    return out;
}

} // namespace

class TestRecordset : public QObject {
    Q_OBJECT
private slots:
    void openRefusesWhatIsNoQuestionDatabase_data();
    void openRefusesWhatIsNoQuestionDatabase();
    void missingFieldFailsFirstUse();
    void emptySet();
    void movesPastEitherEnd();
    void findsFromStartAndAfterCurrent();
    void deleteLeavesNoCurrentRow();
    void addNewRowIsLastAndFormerRowCurrent();
    void namesMatchInAnyCase();
    void sortThenFilterKeepsOrder();
    void writesAreDurable();
    void refusedWriteLeavesRowUnchanged_data();
    void refusedWriteLeavesRowUnchanged();
    void readOnlyDatabaseRefusesWrites();
    void snapshotIsReadOnly();
    void clearingFailedItemsKeepsThePlaceholder();
};

void TestRecordset::openRefusesWhatIsNoQuestionDatabase_data()
{
    QTest::addColumn<QString>("kind");
    // Six cases; "no hiba1" is a valid two-item bank whose hiba1 table has been dropped.
    for (const char* k : {"missing", "corrupt", "foreign", "empty file", "folder", "no hiba1"})
        QTest::addRow("%s", k) << QString::fromLatin1(k);
}

void TestRecordset::openRefusesWhatIsNoQuestionDatabase()
{
    QFETCH(QString, kind);
    fixture::Fixture fx;
    QString path = fx.path("x.mdb");
    if (kind == "corrupt") {
        fx.corruptFile("x.mdb");
    } else if (kind == "foreign") {
        fx.foreignDb("x.mdb");
    } else if (kind == "empty file") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else if (kind == "folder") {
        QVERIFY(QDir(fx.dir()).mkdir("x.mdb"));
    } else if (kind == "no hiba1") {
        fx.questionDb("x.mdb", fixture::items(2));
        // A separately named connection, so the fixture's own connections are not touched.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "drop");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(QSqlQuery(raw).exec("DROP TABLE hiba1"));
        raw.close();
        // The handle is released before removeDatabase, because Qt warns when a connection is
        // removed while a QSqlDatabase still refers to it.
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("drop");
    }
    const QByteArray before = fixture::fileBytes(path);
    // Every case must fail with the Open kind rather than some other kind.
    QCOMPARE(kindOf([&] { Database::open(path); }), DbError::Kind::Open);
    // Opening a missing path must not create the file.
    QCOMPARE(QFileInfo::exists(path), kind != "missing");
    // A failed open leaves the file's bytes as they were.
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestRecordset::missingFieldFailsFirstUse()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("m.mdb", fixture::items(2));
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "dropcolumn");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(QSqlQuery(raw).exec("ALTER TABLE test1 DROP COLUMN felelet1"));
        raw.close();
    }
    QSqlDatabase::removeDatabase("dropcolumn");
    // Opening the database still works; the missing felelet1 column only shows up when test1 is
    // used.
    auto db = Database::open(path);
    QCOMPARE(kindOf([&] { db->openTable("test1"); }), DbError::Kind::Open);
    // The table name "Test1" is matched in any case and fails in the same way; hiba1 is unaffected
    // and still holds one row.
    QCOMPARE(kindOf([&] { db->createSnapshot("Test1"); }), DbError::Kind::Open);
    QCOMPARE(db->createSnapshot("hiba1")->recordCount(), 1);
}

void TestRecordset::emptySet()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("e.mdb", {}));
    std::vector<std::unique_ptr<Recordset>> sets;
    sets.push_back(db->createSnapshot("test1"));
    sets.push_back(db->openDynaset("test1", false));
    for (auto& set : sets) {
        // Snapshot and dynaset behave the same on an empty table: bof and eof are both set, the
        // position is -1, and even moveFirst throws NoCurrentRow.
        QVERIFY(set->bof());
        QVERIFY(set->eof());
        QCOMPARE(set->recordCount(), 0);
        QCOMPARE(set->absolutePosition(), -1);
        QVERIFY(throwsKind([&] { set->moveFirst(); }, DbError::Kind::NoCurrentRow));
        QVERIFY(throwsKind([&] { set->moveNext(); }, DbError::Kind::NoCurrentRow));
        QVERIFY(throwsKind([&] { set->field("mondat"); }, DbError::Kind::NoCurrentRow));
    }
}

void TestRecordset::movesPastEitherEnd()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("m.mdb", fixture::items(3)));
    auto set = db->openDynaset("test1", false);
    // A dynaset opens on its first row.
    QCOMPARE(set->field("sorszam").toInt(), 1);
    QVERIFY(!set->bof());
    // Moving before the first row sets bof and leaves no current row; a second movePrevious throws
    // instead of wrapping.
    set->movePrevious();
    QVERIFY(set->bof());
    QVERIFY(!set->eof());
    QVERIFY(!set->hasCurrent());
    QVERIFY(throwsKind([&] { set->movePrevious(); }, DbError::Kind::NoCurrentRow));
    set->moveNext();
    QCOMPARE(set->field("sorszam").toInt(), 1);
    set->moveLast();
    QCOMPARE(set->recordCount(), 3);
    // absolutePosition counts from 0, so the last of three rows is at 2.
    QCOMPARE(set->absolutePosition(), 2);
    set->moveNext();
    QVERIFY(set->eof());
    // Past the end, eof is set and the position is -1, as on an empty set; movePrevious returns to
    // the last row.
    QCOMPARE(set->absolutePosition(), -1);
    QVERIFY(throwsKind([&] { set->moveNext(); }, DbError::Kind::NoCurrentRow));
    set->movePrevious();
    QCOMPARE(set->field("sorszam").toInt(), 3);
}

void TestRecordset::findsFromStartAndAfterCurrent()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("f.mdb", fixture::items(6)));
    auto set = db->createSnapshot("test1");
    set->moveLast();
    // findFirst searches from the first row even though the cursor is on the last one. The szint =
    // 2 rows are expected to be sorszam 2 and 5.
    set->findFirst("szint = 2");
    QVERIFY(!set->noMatch());
    QCOMPARE(set->field("sorszam").toInt(), 2);
    set->findNext("szint = 2");
    QCOMPARE(set->field("sorszam").toInt(), 5);
    set->findNext("szint = 2");
    // A findNext with no further match sets noMatch and leaves the cursor on the last match, 5.
    QVERIFY(set->noMatch());
    QCOMPARE(set->field("sorszam").toInt(), 5);
    set->findFirst("szint = 9");
    QVERIFY(set->noMatch());
    QCOMPARE(set->field("sorszam").toInt(), 5);
    // Malformed criteria throw BadCriteria and do not move the cursor.
    QVERIFY(throwsKind([&] { set->findNext("szint = = 2"); }, DbError::Kind::BadCriteria));
    QCOMPARE(set->field("sorszam").toInt(), 5);
    set->movePrevious();
    set->movePrevious();
    set->movePrevious();
    set->movePrevious();
    set->movePrevious();
    // Five steps back from row 5 pass row 1 and reach bof; findNext from there starts at the first
    // row.
    QVERIFY(set->bof());
    set->findNext("szint = 1");
    QCOMPARE(set->field("sorszam").toInt(), 1);
}

void TestRecordset::deleteLeavesNoCurrentRow()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("d.mdb", fixture::items(3));
    auto db = Database::open(path);
    auto set = db->openDynaset("test1", false);
    set->moveNext();
    // Deleting row 2 leaves no current row, but the cursor is neither at bof nor at eof, and the
    // row is already gone from the file.
    set->deleteRecord();
    QVERIFY(!set->hasCurrent());
    QVERIFY(!set->bof() && !set->eof());
    QVERIFY(throwsKind([&] { set->field("sorszam"); }, DbError::Kind::NoCurrentRow));
    QVERIFY(throwsKind([&] { set->deleteRecord(); }, DbError::Kind::NoCurrentRow));
    QCOMPARE(sorszamRows(path), (QList<int>{1, 3}));
    set->moveNext();
    // moveNext from the deleted position goes to the row after it, 3; the count drops to 2.
    QCOMPARE(set->field("sorszam").toInt(), 3);
    QCOMPARE(set->recordCount(), 2);
    set->deleteRecord();
    set->movePrevious();
    QCOMPARE(set->field("sorszam").toInt(), 1);
    set->deleteRecord();
    set->moveNext();
    // Once the last row is deleted, bof and eof are both set, as on an empty set.
    QVERIFY(set->bof() && set->eof());
    QVERIFY(sorszamRows(path).isEmpty());
}

void TestRecordset::addNewRowIsLastAndFormerRowCurrent()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("a.mdb", fixture::items(3));
    auto db = Database::open(path);
    auto set = db->openDynaset("test1", false);
    set->moveNext();
    set->addNew();
    // A new row starts with null fields.
    QVERIFY(set->field("sorszam").isNull());
    set->setField("sorszam", 40);
    set->setField("mondat", "New one ...");
    set->update();
    // After update the row that was current before addNew (sorszam 2) is current again, and the
    // new row goes last whatever its sorszam.
    QCOMPARE(set->field("sorszam").toInt(), 2);
    QCOMPARE(set->recordCount(), 4);
    set->moveLast();
    QCOMPARE(set->field("sorszam").toInt(), 40);
    QCOMPARE(set->field("mondat").toString(), QString("New one ..."));
    QCOMPARE(sorszamRows(path), (QList<int>{1, 2, 3, 40}));

    set->moveNext();
    QVERIFY(set->eof());
    set->addNew();
    set->setField("sorszam", 41);
    set->update();
    // Added from eof, the cursor stays at eof, and one movePrevious reaches the new row.
    QVERIFY(set->eof());
    set->movePrevious();
    QCOMPARE(set->field("sorszam").toInt(), 41);
}

void TestRecordset::namesMatchInAnyCase()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("n.mdb", fixture::items(2)));
    // tableName returns the stored spelling for a name given in any case.
    QCOMPARE(db->tableName("TEST1"), QString("test1"));
    auto set = db->createSnapshot("Test1");
    QCOMPARE(set->field("SORSZAM"), set->field("sorszam"));
    QCOMPARE(set->field("Kulcs1").toString(), QString("1"));
    QVERIFY(set->hasField("Felelet2"));
    // An unknown field gives BadCriteria, while an unknown table gives Open.
    QVERIFY(throwsKind([&] { set->field("nosuch"); }, DbError::Kind::BadCriteria));
    QVERIFY(throwsKind([&] { db->createSnapshot("nosuch"); }, DbError::Kind::Open));
}

void TestRecordset::sortThenFilterKeepsOrder()
{
    using fixture::item;
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("s.mdb", {item(1, 1, "1", "a", 900), item(2, 2, "1", "a", 30),
                                                      item(3, 1, "2", "a", 500), item(4, 1, "1", "a", 70)}));
    auto all = db->createSnapshot("Test1");
    all->setSort("Sorrend2");
    // setSort takes effect in the snapshot created from this set, and filtering that copy keeps
    // its order.
    auto sorted = all->createSnapshot();
    sorted->setFilter("szint = 1");
    auto set = sorted->createSnapshot();
    QList<int> order;
    for (set->moveFirst(); !set->eof(); set->moveNext())
        order << set->field("sorszam").toInt();
    QCOMPARE(order, (QList<int>{4, 3, 1}));
    QCOMPARE(set->recordCount(), 3);
    sorted->setFilter("szint = 1 Or 1 = 1");
    // Criteria are checked when the snapshot is created, not in setFilter; an unknown sort field
    // is refused in the same way.
    QVERIFY(throwsKind([&] { sorted->createSnapshot(); }, DbError::Kind::BadCriteria));
    sorted->setFilter(QString());
    sorted->setSort("nosuch");
    QVERIFY(throwsKind([&] { sorted->createSnapshot(); }, DbError::Kind::BadCriteria));
}

void TestRecordset::writesAreDurable()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("w.mdb", fixture::items(2));
    auto db = Database::open(path);
    auto set = db->openDynaset("test1", false);
    set->edit();
    set->setField("mondat", "Changed ... now.");
    set->setField("szint", "3");
    set->update();
    // The row is read from the file right after update, so the change is stored without closing
    // the database.
    const QVariantMap row = fixture::rows(path, "test1").front();
    QCOMPARE(row.value("mondat").toString(), QString("Changed ... now."));
    // The text "3" set on szint is stored and read back as the number 3.
    QCOMPARE(row.value("szint").toInt(), 3);
    QCOMPARE(set->field("szint").toInt(), 3);
}

void TestRecordset::refusedWriteLeavesRowUnchanged_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    // The data rows expect sorrend2 20 and sorszam 2 to belong to the second fixture item, so the
    // first row cannot take them.
    QTest::addRow("duplicate sorrend2") << "sorrend2" << QVariant(20);
    QTest::addRow("duplicate sorszam") << "sorszam" << QVariant(2);
    QTest::addRow("text in a number") << "szint" << QVariant("three");
    // 40000 does not fit in 16 bits.
    QTest::addRow("sorszam beyond 16 bits") << "sorszam" << QVariant(40000);
    // An empty string counts as a missing sorszam.
    QTest::addRow("sorszam missing") << "sorszam" << QVariant(QString());
}

void TestRecordset::refusedWriteLeavesRowUnchanged()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    fixture::Fixture fx;
    const QString path = fx.questionDb("r.mdb", fixture::items(2));
    const auto before = fixture::rows(path, "test1");
    auto db = Database::open(path);
    auto set = db->openDynaset("test1", false);
    set->edit();
    set->setField("mondat", "Must not be stored");
    set->setField(field, value);
    QVERIFY(throwsKind([&] { set->update(); }, DbError::Kind::Refused));
    // A refused update keeps the edit open and writes nothing; cancelUpdate then drops the
    // buffered mondat.
    QCOMPARE(set->editMode(), Recordset::EditMode::Edit);
    QCOMPARE(fixture::rows(path, "test1"), before);
    set->cancelUpdate();
    QCOMPARE(set->field("mondat").toString(), before.front().value("mondat").toString());
}

void TestRecordset::readOnlyDatabaseRefusesWrites()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("ro.mdb", fixture::items(2));
    const QByteArray bytes = fixture::fileBytes(path);
    auto db = Database::openReadOnly(path);
    QVERIFY(db->isReadOnly());
    auto table = db->openTable("test1");
    // In read-only mode edit, addNew and deleteRecord are all refused, while reading still works
    // and the file's bytes stay the same.
    QVERIFY(throwsKind([&] { table->edit(); }, DbError::Kind::Refused));
    QVERIFY(throwsKind([&] { table->addNew(); }, DbError::Kind::Refused));
    QVERIFY(throwsKind([&] { table->deleteRecord(); }, DbError::Kind::Refused));
    QCOMPARE(table->field("sorszam").toInt(), 1);
    QCOMPARE(fixture::fileBytes(path), bytes);
}

void TestRecordset::snapshotIsReadOnly()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("sn.mdb", fixture::items(2)));
    auto set = db->createSnapshot("test1");
    QVERIFY(set->isReadOnly());
    // Editing a snapshot is Refused, while setIndex and seek are Unsupported, which is a different
    // kind.
    QVERIFY(throwsKind([&] { set->edit(); }, DbError::Kind::Refused));
    QVERIFY(throwsKind([&] { set->setIndex("sorszam"); }, DbError::Kind::Unsupported));
    QVERIFY(throwsKind([&] { set->seek("=", 1); }, DbError::Kind::Unsupported));
}

void TestRecordset::clearingFailedItemsKeepsThePlaceholder()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("c.mdb", fixture::items(1),
                                       {placeholderFailedItem(), fixture::failedItem("A", "One ..."),
                                        fixture::failedItem("0", "Two ...")});
    const QByteArray before = fixture::fileBytes(path);
    // On a read-only database clearing is refused and leaves the file's bytes untouched.
    QVERIFY(throwsKind([&] { clearFailedItems(*Database::openReadOnly(path)); }, DbError::Kind::Refused));
    QCOMPARE(fixture::fileBytes(path), before);
    auto db = Database::open(path);
    auto failed = db->openDynaset("Hiba1", false);
    // The dynaset is left on the last failed item to show that clearing removes its current row.
    failed->moveLast();
    clearFailedItems(*db);
    const auto rows = fixture::rows(path, "hiba1");
    // Exactly one row, with hiba "0", remains, even though a second entry was also given "0".
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows.front().value("hiba").toString(), QString("0"));
    QVERIFY(throwsKind([&] { failed->field("mondat"); }, DbError::Kind::NoCurrentRow));
    clearFailedItems(*db);
    // Clearing again leaves the single remaining row in place.
    QCOMPARE(int(fixture::rows(path, "hiba1").size()), 1);
}

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
