/*
 * Tests shuffleOrder, which gives each record of a question table a new sorrend2 order key from a
 * supplied draw function. A draw d picks int(3000·d)+1 in 1..3000. When another record holds that
 * value, it steps by one until free: upward when the drawn value is below 1500, downward
 * otherwise. Scripted draws from drawing pin exact keys, and a seeded generator replays the
 * stepping for a 6000-item bank. longestLetterRun checks that no screen order shows four equal
 * right letters in a row, and the last tests cover an empty table and three failing writes, each
 * of which must leave the file's bytes unchanged.
 */
#include "data/database.h"
#include "data/recordset.h"
#include "data/selections.h"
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
    // Shared so that every copy of the returned function pops from one queue; the caller must
    // script one value per draw taken.
    auto queue = std::make_shared<std::deque<int>>(values.begin(), values.end());
    return [queue] {
        const int v = queue->front();
        queue->pop_front();
        // Centre of value v's slot: v = 50 gives 49.5 / 3000, and int(3000 × that) + 1 is 50
        // again.
        return (v - 0.5) / 3000.0;
    };
}

QList<int> orderKeys(const QString& path)
{
    QList<int> out;
    // Keys are listed in the order fixture::rows returns the records of test1.
    for (const QVariantMap& row : fixture::rows(path, "test1"))
        out << row.value("sorrend2").toInt();
    return out;
}

// The longest run of one right letter in any order the screens show: the
// whole bank, each level and each topic row, each in order-key order.
int longestLetterRun(const QString& path)
{
    // The first order takes every item; then come one order per level and one per topic row, as
    // topicRowHolds places items.
    std::vector<std::function<bool(const QuestionRecord&)>> orders = {[](const QuestionRecord&) { return true; }};
    for (int level = 1; level <= 3; ++level)
        orders.push_back([level](const QuestionRecord& r) { return r.level == level; });
    for (int row = 0; row < int(topicTable().size()); ++row)
        orders.push_back([row](const QuestionRecord& r) { return topicRowHolds(row, r.topicGroup, r.topicKey); });
    std::vector<QuestionRecord> items = fixture::storedItems(path);
    // Sorting by orderKey gives the order the screens show after the shuffle.
    std::sort(items.begin(), items.end(), [](const auto& x, const auto& y) { return x.orderKey < y.orderKey; });
    int longest = 0;
    for (const auto& holds : orders) {
        QString letter;
        int run = 0;
        for (const QuestionRecord& r : items) {
            if (!holds(r))
                continue;
            // The run restarts at 1 whenever the letter changes. letter and run are reset for each
            // order, so a run never crosses orders.
            run = r.answer == letter ? run + 1 : 1;
            letter = r.answer;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Items in natural order with these right letters, levels and second topic keys.
QString bankOf(const fixture::Fixture& fx, const QString& letters, const QString& levels, const QString& keys)
{
    std::vector<QuestionRecord> rows;
    for (int i = 0; i < letters.size(); ++i) {
        // Order key i + 1 keeps the items in string order before shuffling; levels and keys must
        // be at least as long as letters.
        QuestionRecord r = fixture::item(i + 1, levels.at(i).digitValue(), "1", keys.at(i), i + 1);
        r.answer = letters.at(i);
        rows.push_back(r);
    }
    return fx.questionDb("r.mdb", rows);
}

} // namespace

class TestShuffle : public QObject {
    Q_OBJECT
private slots:
    void takenValuesStepTowardsTheMiddle_data();
    void takenValuesStepTowardsTheMiddle();
    void largeBankStaysUnique();
    void keepsTheLetterRunRule_data();
    void keepsTheLetterRunRule();
    void randomBanksKeepTheLetterRunRule_data();
    void randomBanksKeepTheLetterRunRule();
    void emptyTableIsNoError();
    void failureLeavesTheFileUnchanged_data();
    void failureLeavesTheFileUnchanged();
};

void TestShuffle::takenValuesStepTowardsTheMiddle_data()
{
    QTest::addColumn<QList<int>>("oldKeys");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("newKeys");
    // Draws onto free values are kept as drawn.
    QTest::addRow("no collisions") << QList<int>{1, 2, 3} << QList<int>{7, 3000, 1} << QList<int>{7, 3000, 1};
    // Item 1 takes 100. Item 2 finds 100 taken and, since 100 < 1500, steps up to 101, and item 3
    // goes on to 102.
    QTest::addRow("low steps up") << QList<int>{1, 2, 3} << QList<int>{100, 100, 100} << QList<int>{100, 101, 102};
    QTest::addRow("high steps down") << QList<int>{1, 2, 3} << QList<int>{2000, 2000, 1999}
                                     << QList<int>{2000, 1999, 1998};
    // 1500 is not below 1500, so it steps down.
    QTest::addRow("1500 steps down") << QList<int>{1, 2, 3} << QList<int>{1500, 1500, 1500}
                                     << QList<int>{1500, 1499, 1498};
    // The third draw, 1499, is taken; it steps up to 1500, also taken, and lands on 1501. The
    // direction stays fixed by the drawn value.
    QTest::addRow("direction from the draw") << QList<int>{1, 2, 3} << QList<int>{1500, 1500, 1499}
                                             << QList<int>{1500, 1499, 1501};
    // Each record's own old key is released before it draws.
    QTest::addRow("own value never blocks") << QList<int>{5, 6, 7} << QList<int>{5, 6, 7} << QList<int>{5, 6, 7};
    // Item 1 draws 50 while item 3 still holds it and gets 51, and item 2 then gets 52. Item 3
    // releases 50 and takes it.
    QTest::addRow("later record's old value blocks") << QList<int>{1, 2, 50} << QList<int>{50, 50, 50}
                                                     << QList<int>{51, 52, 50};
    // Item 1 draws 1, still item 3's, and gets 2, and item 2 gets 3. Item 3 frees its own 1 and
    // takes it.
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
    // Starting on the last record shows that shuffleOrder still works from the first.
    set->moveLast();
    QVERIFY(shuffleOrder(*set, drawing(draws)));
    QCOMPARE(orderKeys(path), newKeys);
    // Afterwards the set stands on the first record and reads its new key.
    QCOMPARE(set->absolutePosition(), 0);
    QCOMPARE(set->field("sorrend2").toInt(), newKeys.first());
}

void TestShuffle::largeBankStaysUnique()
{
    fixture::Fixture fx;
    std::vector<QuestionRecord> rows;
    // 6000 items cannot fit into the 3000 drawable values, so stepping must leave 1..3000.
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
    // Holds the current keys of all records; each record removes its own old key before drawing,
    // as shuffleOrder does.
    std::multiset<int> held;
    for (const QVariantMap& row : before)
        held.insert(row.value("sorrend2").toInt());
    for (size_t i = 0; i < before.size(); ++i) {
        held.erase(held.find(before[i].value("sorrend2").toInt()));
        // The comparison requires shuffleOrder to take exactly one draw per record, in this record
        // order.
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
        // Putting back the old key must give the row as before, so only sorrend2 changed.
        QVariantMap unchanged = after[i];
        unchanged.insert("sorrend2", before[i].value("sorrend2"));
        QCOMPARE(unchanged, before[i]);
    }
    QCOMPARE(keys.size(), after.size());
    // With 6000 distinct keys, some must lie below 1 or above 3000.
    QVERIFY(*keys.begin() < 1 || *keys.rbegin() > 3000);
}

void TestShuffle::keepsTheLetterRunRule_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("levels");
    QTest::addColumn<QString>("keys");         // kulcs2; kulcs1 is "1" throughout
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("plainKeys");  // the stepped keys where no run would break the rule
    // Draws that would put four of a letter together.
    QTest::addRow("in the whole bank") << "AAAABBBB" << "11111111" << "aaaaaaaa"
                                       << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{};
    // The whole bank alternates A and B, but level 1 takes items 1, 3, 5, 7, 9: A, A, A, A, C.
    QTest::addRow("within a level only") << "ABABABABCD" << "1212121212" << "aaaaaaaaaa"
                                         << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{};
    // The same letters on one level; topic key a takes items 1, 3, 5, 7, 9 and so holds four A in
    // a row.
    QTest::addRow("within a topic row only") << "ABABABABCD" << "1111111111" << "ababababab"
                                             << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{};
    // Stepping down from 2000 gives 2000, 1999, down to 1993, which reverses the bank into
    // BBBBAAAA.
    QTest::addRow("all drawn alike, stepping down") << "AAAABBBB" << "11111111" << "aaaaaaaa"
                                                    << QList<int>{2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}
                                                    << QList<int>{};
    // The stepped keys stand wherever they keep the rule.
    QTest::addRow("no run to break") << "ABCDABCD" << "11111111" << "aaaaaaaa"
                                     << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    // With six of one letter no order keeps runs under four, so the stepped keys 9 to 14 are
    // stored as they are.
    QTest::addRow("one letter only: nothing can keep it") << "AAAAAA" << "111111" << "aaaaaa"
                                                          << QList<int>{9, 9, 9, 9, 9, 9}
                                                          << QList<int>{9, 10, 11, 12, 13, 14};
}

void TestShuffle::keepsTheLetterRunRule()
{
    QFETCH(QString, letters);
    QFETCH(QString, levels);
    QFETCH(QString, keys);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, plainKeys);
    fixture::Fixture fx;
    const QString path = bankOf(fx, letters, levels, keys);
    auto db = Database::open(path);
    auto set = db->openDynaset("test1", false);
    QVERIFY(shuffleOrder(*set, drawing(draws)));
    const QList<int> stored = orderKeys(path);
    // Keys stay unique whatever the letter rule changes.
    QCOMPARE(QSet<int>(stored.begin(), stored.end()).size(), stored.size());
    // Where plainKeys are given they must be stored exactly; otherwise only the run limit of three
    // is checked.
    if (!plainKeys.isEmpty())
        QCOMPARE(stored, plainKeys);
    else
        QVERIFY(longestLetterRun(path) <= 3);
}

// Banks of every shape the screens select from, shuffled with real draws.
void TestShuffle::randomBanksKeepTheLetterRunRule_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("letterCount");   // right letters used: A, or A and B, ...
    QTest::addColumn<quint32>("seed");
    QTest::addRow("600 items, four letters") << 600 << 4 << 11u;
    QTest::addRow("600 items, two letters") << 600 << 2 << 12u;
    // 3200 items exceed the 3000 drawable values, so some keys must step outside them.
    QTest::addRow("3200 items, past the range of draws") << 3200 << 4 << 13u;
}

void TestShuffle::randomBanksKeepTheLetterRunRule()
{
    QFETCH(int, items);
    QFETCH(int, letterCount);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // Topic keys for kulcs2; with kulcs1 always 1, these spread items over several topic rows.
    const QString topicKeys = QStringLiteral("abcdeghij");
    QString letters, levels, keys;
    for (int i = 0; i < items; ++i) {
        letters += QChar('A' + random.bounded(letterCount));
        levels += QChar('1' + random.bounded(3));
        keys += topicKeys.at(random.bounded(int(topicKeys.size())));
    }
    fixture::Fixture fx;
    const QString path = bankOf(fx, letters, levels, keys);
    auto db = Database::open(path);
    auto set = db->openTable("test1");
    // The same generator that built the bank now supplies the draws.
    QVERIFY(shuffleOrder(*set, [&] { return random.generateDouble(); }));
    QVERIFY(longestLetterRun(path) <= 3);
    const QList<int> stored = orderKeys(path);
    // Every item must still end with a key of its own.
    QCOMPARE(QSet<int>(stored.begin(), stored.end()).size(), items);
}

void TestShuffle::emptyTableIsNoError()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("e.mdb", {}));
    auto set = db->openDynaset("test1", false);
    // An empty table still succeeds, and leaves the set both before the first and after the last
    // record.
    QVERIFY(shuffleOrder(*set, [] { return 0.5; }));
    QVERIFY(set->bof() && set->eof());
}

void TestShuffle::failureLeavesTheFileUnchanged_data()
{
    QTest::addColumn<QString>("cause");
    // Read-only opens the whole file read-only, snapshot gives a read-only set on a writable file,
    // and trigger refuses the update of item 15.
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
    // The bytes are read after the trigger is added, so only the shuffle's effect is compared.
    const QByteArray before = fixture::fileBytes(path);
    QRandomGenerator random(3);
    // Each cause must make shuffleOrder report failure.
    QVERIFY(!shuffleOrder(*set, [&] { return random.generateDouble(); }));
    QCOMPARE(fixture::fileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestShuffle)
#include "tst_shuffleorder.moc"
