/*
 * Exercises the table-kind recordset from Database::openTable over four rows. It covers cursor
 * moves in natural, sorszam and sorrend order, seek with comparison operators, counts and
 * zero-based positions, findNext, and where delete, addNew and edit leave the cursor. Each test
 * builds its own fixture file. A failed seek or find sets noMatch and keeps the current record,
 * while moving back from bof throws DbError.
 */
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "fixture.h"

#include <QtTest>

using namespace tq;

namespace {

// Numbers with gaps; sorrend2 runs against sorszam.
std::vector<QuestionRecord> gappedRows()
{
    using fixture::item;
    // Natural order is the order listed here, 5, 2, 9, 7, and sorszam order is 2, 5, 7, 9.
    // Ordering by the fifth values 100, 200, 300, 400 gives 2, 9, 5, 7, the order the sorrend rows
    // expect.
    return {item(5, 1, "1", "a", 300), item(2, 1, "1", "a", 100), item(9, 2, "2", "", 200),
            item(7, 3, "3", "", 400)};
}

// Collects sorszam across the whole current order, forward until eof or backward until bof, and
// leaves the cursor just past that end.
QList<int> walk(Recordset& set, bool forward)
{
    QList<int> out;
    if (forward)
        for (set.moveFirst(); !set.eof(); set.moveNext())
            out << set.field("sorszam").toInt();
    else
        for (set.moveLast(); !set.bof(); set.movePrevious())
            out << set.field("sorszam").toInt();
    return out;
}

} // namespace

class TestTableRecordset : public QObject {
    Q_OBJECT
private slots:
    void movesInIndexOrder_data();
    void movesInIndexOrder();
    void randomPickBySeek_data();
    void randomPickBySeek();
    void countsAndPositions();
    void deleteAndAddKeepTheCursorSound();
    void emptyTable();
    void unknownIndexIsRefused();
};

void TestTableRecordset::movesInIndexOrder_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QList<int>>("order");
    QTest::addRow("natural") << QString() << QList<int>{5, 2, 9, 7};
    QTest::addRow("sorszam") << "sorszam" << QList<int>{2, 5, 7, 9};
    // The name is set in mixed case here, and index() must give it back exactly as it was set.
    QTest::addRow("sorrend") << "Sorrend" << QList<int>{2, 9, 5, 7};
}

void TestTableRecordset::movesInIndexOrder()
{
    QFETCH(QString, index);
    QFETCH(QList<int>, order);
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("t.mdb", gappedRows()));
    // Opened as Test1 here and as test1 in the other tests, so the table name is matched without
    // regard to case.
    auto set = db->openTable("Test1");
    QCOMPARE(set->kind(), Recordset::Kind::Table);
    if (!index.isEmpty()) {
        set->setIndex(index);
        QCOMPARE(set->index(), index);
    }
    // Before any move the cursor already stands on the first record of the chosen order.
    QCOMPARE(set->field("sorszam").toInt(), order.first());
    QCOMPARE(walk(*set, true), order);
    QList<int> reversed(order.rbegin(), order.rend());
    QCOMPARE(walk(*set, false), reversed);
    // After the backward walk the cursor is before the first record, where movePrevious throws;
    // one moveNext returns to the first record.
    QVERIFY(set->bof());
    QVERIFY_THROWS_EXCEPTION(DbError, set->movePrevious());
    set->moveNext();
    QCOMPARE(set->field("sorszam").toInt(), order.first());
}

void TestTableRecordset::randomPickBySeek_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("found");   // 0: no match
    QTest::addRow("hit") << "=" << 7 << 7;
    QTest::addRow("gap") << "=" << 6 << 0;
    QTest::addRow("beyond") << "=" << 10 << 0;
    // Each seek finds the nearest record in sorszam order that meets the operator: >= 6 gives 7, >
    // 7 gives 9 and <= 6 gives 5. Nothing is below 2, the smallest key.
    QTest::addRow("at least") << ">=" << 6 << 7;
    QTest::addRow("above") << ">" << 7 << 9;
    QTest::addRow("at most") << "<=" << 6 << 5;
    QTest::addRow("below") << "<" << 2 << 0;
}

void TestTableRecordset::randomPickBySeek()
{
    QFETCH(QString, op);
    QFETCH(int, key);
    QFETCH(int, found);
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("t.mdb", gappedRows()));
    auto set = db->openTable("test1");
    set->setIndex("sorszam");
    // Starting on 9 makes a failed seek visible, because the cursor must still read 9 afterwards.
    set->moveLast();
    QCOMPARE(set->field("sorszam").toInt(), 9);
    set->seek(op, key);
    QCOMPARE(set->noMatch(), found == 0);
    QCOMPARE(set->field("sorszam").toInt(), found ? found : 9);
    QCOMPARE(set->field("Mondat").toString(), fixture::item(found ? found : 9).sentence);
}

void TestTableRecordset::countsAndPositions()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("t.mdb", gappedRows()));
    auto set = db->openTable("test1");
    set->setIndex("sorrend");
    QCOMPARE(set->recordCount(), 4);
    set->moveLast();
    // Positions count from zero: the last of four records is 3, and 200 (record 9) is second in
    // sorrend order.
    QCOMPARE(set->absolutePosition(), 3);
    set->seek("=", 200);
    QCOMPARE(set->absolutePosition(), 1);
    // findNext only searches forward from 9. Record 5 has szint 1, but after it only 7 (szint 3)
    // is left, so the second search fails and stays on 5. Record 2 also has szint 1 but lies
    // behind the cursor.
    set->findNext("szint = 1");
    QCOMPARE(set->field("sorszam").toInt(), 5);
    set->findNext("szint = 1");
    QVERIFY(set->noMatch());
    QCOMPARE(set->field("sorszam").toInt(), 5);
}

void TestTableRecordset::deleteAndAddKeepTheCursorSound()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("t.mdb", gappedRows());
    auto db = Database::open(path);
    auto set = db->openTable("test1");
    set->setIndex("sorszam");
    set->seek("=", 5);
    // Deleting leaves no current record, so field() throws. moveNext then goes to 7, the record
    // after the deleted 5.
    set->deleteRecord();
    QVERIFY(!set->hasCurrent());
    QVERIFY_THROWS_EXCEPTION(DbError, set->field("sorszam"));
    set->moveNext();
    QCOMPARE(set->field("sorszam").toInt(), 7);
    set->addNew();
    set->setField("sorszam", 3);
    set->setField("sorrend2", 999);
    // The added record does not become current; the cursor stays on 7.
    set->update();
    QCOMPARE(set->field("sorszam").toInt(), 7);
    set->edit();
    set->setField("sorszam", 1);
    set->update();
    // The edited record takes its new place, first in sorszam order, so one step back reaches bof.
    // The file loses 5 and gains 3, keeping four rows.
    set->movePrevious();
    QVERIFY(set->bof());
    QCOMPARE(walk(*set, true), (QList<int>{1, 2, 3, 9}));
    QCOMPARE(int(fixture::rows(path, "test1").size()), 4);
}

void TestTableRecordset::emptyTable()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("e.mdb", {}));
    auto set = db->openTable("test1");
    set->setIndex("sorszam");
    // An empty table is at bof and eof at once; moveLast throws, but seek only reports noMatch.
    QVERIFY(set->bof() && set->eof());
    QCOMPARE(set->recordCount(), 0);
    QVERIFY_THROWS_EXCEPTION(DbError, set->moveLast());
    set->seek("=", 1);
    QVERIFY(set->noMatch());
}

void TestTableRecordset::unknownIndexIsRefused()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("u.mdb", gappedRows()));
    auto set = db->openTable("test1");
    QVERIFY_THROWS_EXCEPTION(DbError, set->setIndex("kulcs1"));
    QVERIFY_THROWS_EXCEPTION(DbError, set->seek("=", 1));
    set->setIndex("sorszam");
    QVERIFY_THROWS_EXCEPTION(DbError, set->seek("LIKE", 1));
    // This passes if either setSort or createSnapshot throws.
    QVERIFY_THROWS_EXCEPTION(DbError, set->setSort("sorszam"); set->createSnapshot());
}

QTEST_GUILESS_MAIN(TestTableRecordset)
#include "tst_tablerecordset.moc"
