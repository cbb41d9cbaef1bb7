#include "data/database.h"
#include "data/recordset.h"
#include "data/shuffle.h"
#include "fixture.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>
#include <deque>
#include <set>

using namespace tq;

namespace {

// Draws that land exactly on the given values of 1..3000.
std::function<double()> drawing(const QList<int>& values)
{
    auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
    return [queue] {
        const int v = queue->front();
        queue->pop_front();
        return (v - 0.5) / 3000.0;
    };
}

QList<int> orderKeys(const QString& path)
{
    QList<int> out;
    for (const QVariantMap& row : fixture::rows(path, "test1"))
        out << row.value("sorrend2").toInt();
    return out;
}

} // namespace

class TestShuffle : public QObject {
    Q_OBJECT
private slots:
    void takenValuesStepTowardsTheMiddle_data();
    void takenValuesStepTowardsTheMiddle();
    void largeBankStaysUnique();
    void emptyTableIsNoError();
    void failureLeavesTheFileUnchanged_data();
    void failureLeavesTheFileUnchanged();
};

void TestShuffle::takenValuesStepTowardsTheMiddle_data()
{
    QTest::addColumn<QList<int>>("oldKeys");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("newKeys");
    QTest::addRow("no collisions") << QList<int>{1, 2, 3} << QList<int>{7, 3000, 1} << QList<int>{7, 3000, 1};
    QTest::addRow("low steps up") << QList<int>{1, 2, 3} << QList<int>{100, 100, 100} << QList<int>{100, 101, 102};
    QTest::addRow("high steps down") << QList<int>{1, 2, 3} << QList<int>{2000, 2000, 1999}
                                     << QList<int>{2000, 1999, 1998};
    QTest::addRow("1500 steps down") << QList<int>{1, 2, 3} << QList<int>{1500, 1500, 1500}
                                     << QList<int>{1500, 1499, 1498};
    QTest::addRow("direction from the draw") << QList<int>{1, 2, 3} << QList<int>{1500, 1500, 1499}
                                             << QList<int>{1500, 1499, 1501};
    QTest::addRow("own value never blocks") << QList<int>{5, 6, 7} << QList<int>{5, 6, 7} << QList<int>{5, 6, 7};
    QTest::addRow("later record's old value blocks") << QList<int>{1, 2, 50} << QList<int>{50, 50, 50}
                                                     << QList<int>{51, 52, 50};
    QTest::addRow("freed old value") << QList<int>{2999, 3000, 1} << QList<int>{1, 1, 1} << QList<int>{2, 3, 1};
}

void TestShuffle::takenValuesStepTowardsTheMiddle()
{
    QFETCH(QList<int>, oldKeys);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, newKeys);
    fixture::Fixture fx;
    std::vector<QuestionRecord> rows;
    for (int i = 0; i < oldKeys.size(); ++i)
        rows.push_back(fixture::item(i + 1, 1, "1", "a", oldKeys.at(i)));
    const QString path = fx.questionDb("s.mdb", rows);
    auto db = Database::open(path);
    auto set = db->openDynaset("test1", false);
    set->moveLast();
    QVERIFY(shuffleOrder(*set, drawing(draws)));
    QCOMPARE(orderKeys(path), newKeys);
    QCOMPARE(set->absolutePosition(), 0);
    QCOMPARE(set->field("sorrend2").toInt(), newKeys.first());
}

void TestShuffle::largeBankStaysUnique()
{
    fixture::Fixture fx;
    std::vector<QuestionRecord> rows;
    for (int i = 1; i <= 6000; ++i)
        rows.push_back(fixture::item(i, 1, "1", "a", i));
    const QString path = fx.questionDb("l.mdb", rows);
    const auto before = fixture::rows(path, "test1");
    auto db = Database::open(path);
    auto set = db->openTable("test1");
    QRandomGenerator random(7);
    QVERIFY(shuffleOrder(*set, [&] { return random.generateDouble(); }));
    const auto after = fixture::rows(path, "test1");

    // Stepping write by write, one refused value at a time, must give the same keys.
    QRandomGenerator again(7);
    std::multiset<int> held;
    for (const QVariantMap& row : before)
        held.insert(row.value("sorrend2").toInt());
    for (size_t i = 0; i < before.size(); ++i) {
        held.erase(held.find(before[i].value("sorrend2").toInt()));
        const int drawn = int(3000 * again.generateDouble()) + 1;
        int value = drawn;
        while (held.count(value))
            value += drawn < 1500 ? 1 : -1;
        held.insert(value);
        QCOMPARE(after[i].value("sorrend2").toInt(), value);
    }
    QCOMPARE(after.size(), before.size());
    std::set<int> keys;
    for (size_t i = 0; i < after.size(); ++i) {
        keys.insert(after[i].value("sorrend2").toInt());
        QVariantMap unchanged = after[i];
        unchanged.insert("sorrend2", before[i].value("sorrend2"));
        QCOMPARE(unchanged, before[i]);
    }
    QCOMPARE(keys.size(), after.size());
    QVERIFY(*keys.begin() < 1 || *keys.rbegin() > 3000);
}

void TestShuffle::emptyTableIsNoError()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("e.mdb", {}));
    auto set = db->openDynaset("test1", false);
    QVERIFY(shuffleOrder(*set, [] { return 0.5; }));
    QVERIFY(set->bof() && set->eof());
}

void TestShuffle::failureLeavesTheFileUnchanged_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addRow("read-only file") << "read-only";
    QTest::addRow("read-only set") << "snapshot";
    QTest::addRow("store refuses one record") << "trigger";
}

void TestShuffle::failureLeavesTheFileUnchanged()
{
    QFETCH(QString, cause);
    fixture::Fixture fx;
    const QString path = fx.questionDb("f.mdb", fixture::items(20));
    auto db = cause == "read-only" ? Database::openReadOnly(path) : Database::open(path);
    auto set = cause == "snapshot" ? db->createSnapshot("test1") : db->openDynaset("test1", false);
    // Added once the file is open: a file that carries a trigger does not open.
    if (cause == "trigger")
        fixture::alter(path, {"CREATE TRIGGER no15 BEFORE UPDATE ON test1 WHEN NEW.sorszam = 15"
                              " BEGIN SELECT RAISE(ABORT, 'refused'); END"});
    const QByteArray before = fixture::fileBytes(path);
    QRandomGenerator random(3);
    QVERIFY(!shuffleOrder(*set, [&] { return random.generateDouble(); }));
    QCOMPARE(fixture::fileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestShuffle)
#include "tst_shuffleorder.moc"
