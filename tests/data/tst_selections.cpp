/*
 * Checks the fixed selection tables and the functions that turn them into record sets. The topic,
 * level and database-slot tables are compared entry by entry with expected captions, keys and
 * filter texts, and every filter must parse against the Test1 columns. An eight-item bank from
 * topicRows is then opened through the fixture. applySelection must return read-only sets sorted
 * by order key, throw DbError when nothing matches, and agree with topicRowHolds. Further tests
 * pin the starting-point spacing, 1-based positioning in a set and the strictly rising order of
 * itemsInOrder.
 */
#include "data/criteria.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "fixture.h"

#include <QtTest>

using namespace tq;

namespace {

// Eight items given as number, level, topic group, topic key and order key. The order keys
// 10..2500 do not follow the numbers, so a set sorted by key reads 7, 4, 3, 2, 1, 5, 8, 6.
std::vector<QuestionRecord> topicRows()
{
    using fixture::item;
    return {item(1, 1, "1", "f", 50),  item(2, 1, "1", "g", 40),  item(3, 2, "1", "", 30),
            item(4, 3, "1", "0", 20),  item(5, 2, "2", "z", 600), item(6, 1, "a", "3", 2500),
            item(7, 3, "1", "a", 10),  item(8, 2, "a", "5", 900)};
}

// Rewinds with moveFirst before reading, so the caller's position is lost, then collects sorszam
// of each record in the set's own order.
QList<int> sorszamOf(Recordset& set)
{
    QList<int> out;
    for (set.moveFirst(); !set.eof(); set.moveNext())
        out << set.field("sorszam").toInt();
    return out;
}

} // namespace

class TestSelections : public QObject {
    Q_OBJECT
private slots:
    void tablesHoldTheListedRows();
    void everyExpressionParses();
    void databaseSlots();
    void topicLabelRule_data();
    void topicLabelRule();
    void selectionSortsAndFilters_data();
    void selectionSortsAndFilters();
    void emptySelectionFailsOnMoveFirst();
    void topicRowHoldsWhatItsFilterSelects();
    void startingPoints_data();
    void startingPoints();
    void positionsCountInTheSetsOrder();
};

void TestSelections::tablesHoldTheListedRows()
{
    // texts[k] and keys[k] describe topic row k; there are 23 rows in all.
    const TextId texts[23] = {
        TextId::TopicVerbs, TextId::TopicUseOfTenses, TextId::TopicAuxiliaries,
        TextId::TopicFactitiveStructures, TextId::TopicModals, TextId::TopicIfClauses,
        TextId::TopicReportedSpeech, TextId::TopicPassiveVoice, TextId::TopicInfinitiveGerundParticiple,
        TextId::TopicPhrasalVerbs, TextId::TopicRelativeClauses, TextId::TopicNouns, TextId::TopicAdjectives,
        TextId::TopicAdverbials, TextId::TopicPronouns, TextId::TopicPrepositions, TextId::TopicQuantity,
        TextId::TopicLinkingWords, TextId::TopicNegation, TextId::TopicWordOrder, TextId::TopicVocabulary,
        TextId::TopicIdioms, TextId::TopicComparativeStructures};
    // A key string is the group followed by the subtopic, so "1a" is group 1, key a, while "2" is
    // a whole group with an empty key.
    const char* const keys[23] = {"10", "1a", "1b", "1c", "1d", "1e", "1g", "1h", "1i", "1j", "1f", "2",
                                  "3",  "4",  "7",  "8",  "5",  "6",  "a2", "9",  "a3", "a1", "a4"};
    for (int k = 0; k < 23; ++k) {
        const TopicRow& row = topicTable()[size_t(k)];
        QCOMPARE(row.caption, texts[k]);
        QCOMPARE(row.topicGroup + row.topicKey, QString::fromLatin1(keys[k]));
        // Rows with an empty key filter on kulcs1 alone; for "1e" the expected text is kulcs1 =
        // '1' And kulcs2 = 'e'.
        const QString expected = row.topicKey.isEmpty()
                                     ? QStringLiteral("kulcs1 = '%1'").arg(row.topicGroup)
                                     : QStringLiteral("kulcs1 = '%1' And kulcs2 = '%2'").arg(row.topicGroup, row.topicKey);
        // Row 0 is the exception: it takes all of group 1 except subtopic f, and its text is
        // compared exactly, double space and trailing blank included.
        QCOMPARE(row.filter, k == 0 ? QStringLiteral("kulcs1 = '1' And kulcs2  <> 'f' ") : expected);
    }
    // Level rows 0..2 each filter on one level; row 3, captioned &1-3, has no filter at all.
    QCOMPARE(levelTable()[1].filter, QString("Szint = 2"));
    QCOMPARE(levelTable()[2].label, QString("3"));
    QCOMPARE(levelTable()[3].caption, QString("&1-3"));
    QVERIFY(levelTable()[3].filter.isEmpty());
    QCOMPARE(QString(kInitialPracticeFilter), QString("szint >= 1"));
}

void TestSelections::everyExpressionParses()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("p.mdb", {}));
    QStringList all = {kInitialPracticeFilter};
    for (const TopicRow& row : topicTable())
        all << row.filter;
    // Only the first three level rows are added, because row 3's filter is empty.
    for (int k = 0; k < 3; ++k)
        all << levelTable()[size_t(k)].filter;
    for (const QString& text : all)
        QVERIFY2(std::holds_alternative<Criteria>(parseCriteria(text, db->columns("Test1"))), qPrintable(text));
}

void TestSelections::databaseSlots()
{
    const char* const rows[4][4] = {{"&Alap", "Alap", "Alap", "en_data1.mdb"},
                                    {"&Bővítés", "Bővítés", "Bővítés", "antest1d.mdb"},
                                    {"V&M", "Varnelli Mirella", "Varnelli M.", "en_data2.mdb"},
                                    {"&Egyéb", "Vegyes", "Vegyes", "en_data3.mdb"}};
    for (int k = 0; k < 4; ++k) {
        const DatabaseSlot& slot = databaseList()[size_t(k)];
        QCOMPARE(slot.slot, k + 1);
        QCOMPARE(slot.menuCaption, QString::fromUtf8(rows[k][0]));
        QCOMPARE(slot.menuLabel, QString::fromUtf8(rows[k][1]));
        QCOMPARE(slot.loadLabel, QString::fromUtf8(rows[k][2]));
        QCOMPARE(slot.fileName, QString::fromUtf8(rows[k][3]));
        // databaseSlot(n) must hand back the very table element, which the address comparison
        // checks.
        QCOMPARE(&databaseSlot(k + 1), &slot);
    }
    // Slot 0 lies outside 1..4, yet it resolves to the first slot's entry.
    QCOMPARE(databaseSlot(0).fileName, QString("en_data1.mdb"));
}

void TestSelections::topicLabelRule_data()
{
    QTest::addColumn<QString>("kulcs1");
    QTest::addColumn<QString>("kulcs2");
    QTest::addColumn<int>("row");   // -1: empty label
    QTest::addRow("verbs") << "1" << "0" << 0;
    // Subtopic f of group 1 names relative clauses, row 10, even though row 0's filter takes the
    // rest of group 1.
    QTest::addRow("relative clauses") << "1" << "f" << 10;
    QTest::addRow("reported speech") << "1" << "g" << 6;
    // In group 1 the subtopic decides the row; with none, or an unknown one such as k, there is no
    // label.
    QTest::addRow("group 1 without subtopic") << "1" << "" << -1;
    QTest::addRow("group 1 unknown subtopic") << "1" << "k" << -1;
    // Group 2 is a whole-group row, so kulcs2 is ignored.
    QTest::addRow("nouns whatever kulcs2") << "2" << "x" << 11;
    QTest::addRow("word order") << "9" << "" << 19;
    QTest::addRow("negation") << "a" << "2" << 18;
    // kulcs1 is matched without regard to case: A finds the same row as a.
    QTest::addRow("vocabulary, capital key") << "A" << "3" << 20;
    QTest::addRow("idioms") << "a" << "1" << 21;
    QTest::addRow("group a unknown") << "a" << "5" << -1;
    QTest::addRow("no keys") << "" << "" << -1;
    QTest::addRow("unknown group") << "b" << "1" << -1;
}

void TestSelections::topicLabelRule()
{
    QFETCH(QString, kulcs1);
    QFETCH(QString, kulcs2);
    QFETCH(int, row);
    const std::optional<int> found = topicRowForKeys(kulcs1, kulcs2);
    // A missing row maps to -1 so it compares with the table's marker.
    QCOMPARE(found.value_or(-1), row);
}

void TestSelections::selectionSortsAndFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QList<int>>("expected");
    // The initial filter takes all eight items, ordered by keys 10, 20, 30, 40, 50, 600, 900,
    // 2500.
    QTest::addRow("initial") << QString(kInitialPracticeFilter) << QList<int>{7, 4, 3, 2, 1, 5, 8, 6};
    // Group 1 holds items 1, 2, 3, 4 and 7. Item 1 is subtopic f, and item 3 with its empty kulcs2
    // is not selected either, leaving 7, 4, 2 by key.
    QTest::addRow("verbs") << topicTable()[0].filter << QList<int>{7, 4, 2};
    QTest::addRow("reported speech") << topicTable()[6].filter << QList<int>{2};
    QTest::addRow("relative clauses") << topicTable()[10].filter << QList<int>{1};
    QTest::addRow("nouns") << topicTable()[11].filter << QList<int>{5};
    // The level 2 items are 3, 5 and 8, with keys 30, 600, 900.
    QTest::addRow("level 2") << levelTable()[1].filter << QList<int>{3, 5, 8};
}

void TestSelections::selectionSortsAndFilters()
{
    QFETCH(QString, filter);
    QFETCH(QList<int>, expected);
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("s.mdb", topicRows()));
    auto set = applySelection(*db, filter);
    QVERIFY(set->isReadOnly());
    // Before any move the set already stands on its first record.
    QCOMPARE(set->field("sorszam").toInt(), expected.first());
    QCOMPARE(sorszamOf(*set), expected);
}

void TestSelections::emptySelectionFailsOnMoveFirst()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("s.mdb", topicRows()));
    // Row 22 is group a, subtopic 4, which no item in topicRows has, so the selection is empty.
    QVERIFY_THROWS_EXCEPTION(DbError, applySelection(*db, topicTable()[22].filter));
    QVERIFY_THROWS_EXCEPTION(DbError, applySelection(*db, "kulcs1 = '1' Or 1 = 1"));
}

// The import and the edition update place new items by topicRowHolds, and
// validate reads each row through its filter: both must see the same rows.
void TestSelections::topicRowHoldsWhatItsFilterSelects()
{
    // Seven groups by eleven keys give 77 items, numbered 1..77 in build order. They include
    // capital, unknown and empty keys.
    const QStringList groups = {"1", "2", "9", "a", "A", "b", ""};
    const QStringList keys = {"0", "a", "d", "f", "F", "j", "1", "4", "5", "x", ""};
    std::vector<QuestionRecord> rows;
    for (const QString& group : groups)
        for (const QString& key : keys)
            rows.push_back(fixture::item(int(rows.size()) + 1, 1, group, key));
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("s.mdb", rows));
    for (int row = 0; row < int(topicTable().size()); ++row) {
        QList<int> held;
        // held comes out ascending because items are visited in number order.
        for (const QuestionRecord& r : rows)
            if (topicRowHolds(row, r.topicGroup, r.topicKey))
                held << r.number;
        QList<int> selected;
        try {
            // applySelection throws DbError for a row that selects nothing; selected then stays
            // empty and must match an empty held list.
            selected = sorszamOf(*applySelection(*db, topicTable()[size_t(row)].filter));
        } catch (const DbError&) {
            // An empty selection.
        }
        // The set comes in order-key order, so it is sorted by number before the comparison.
        std::sort(selected.begin(), selected.end());
        QCOMPARE(held, selected);
    }
}

void TestSelections::startingPoints_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("points");
    QTest::addRow("none") << 0 << QList<int>{};
    // Up to 17 items every item is offered. Eighteen gives 9 points two apart, 810 gives 17 points
    // 50 apart, and 30000 gives 12 points 2500 apart.
    QTest::addRow("a few items: each one") << 4 << QList<int>{1, 2, 3, 4};
    QTest::addRow("seventeen: each one") << 17 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    QTest::addRow("eighteen: every second") << 18 << QList<int>{1, 3, 5, 7, 9, 11, 13, 15, 17};
    QTest::addRow("the shipped bank's size: every fiftieth")
        << 810 << QList<int>{1, 51, 101, 151, 201, 251, 301, 351, 401, 451, 501, 551, 601, 651, 701, 751, 801};
    QTest::addRow("a large bank: every 2500th")
        << 30000 << QList<int>{1, 2501, 5001, 7501, 10001, 12501, 15001, 17501, 20001, 22501, 25001, 27501};
}

void TestSelections::startingPoints()
{
    QFETCH(int, count);
    QFETCH(QList<int>, points);
    const std::vector<int> offered = tq::startingPoints(count);
    QCOMPARE(QList<int>(offered.begin(), offered.end()), points);
    // A true second argument adds the ampersand that marks a menu accelerator, as in the slot
    // captions.
    QCOMPARE(startingPointCaption(1, true), QString("&1"));
    QCOMPARE(startingPointCaption(51, false), QString("51"));
}

// A position counts in the order the set gives, whatever the stored order.
void TestSelections::positionsCountInTheSetsOrder()
{
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("s.mdb", topicRows()));
    auto set = applySelection(*db, kInitialPracticeFilter);
    // Positions are 1-based while absolutePosition is 0-based: position 3 is index 2, the third
    // record in order-key order.
    QVERIFY(moveToPosition(*set, 3));
    QCOMPARE(set->absolutePosition(), 2);
    QVERIFY(moveToPosition(*set, 1));
    QCOMPARE(set->absolutePosition(), 0);
    QVERIFY(moveToPosition(*set, 2));
    // A position past the eight records returns false and leaves the set where position 2 put it.
    QVERIFY(!moveToPosition(*set, 99));
    QCOMPARE(set->absolutePosition(), 1);
    // All eight items have level 1 or more, so the initial selection covers the whole bank.
    QCOMPARE(bankSize(*db), set->recordCount());

    auto inOrder = itemsInOrder(*db);
    // Starts below every key in topicRows so the first row passes; each next key must be strictly
    // larger.
    int previousKey = -100000;
    for (; !inOrder->eof(); inOrder->moveNext()) {
        const int key = inOrder->field("sorrend2").toInt();
        QVERIFY(key > previousKey);
        previousKey = key;
    }
}

QTEST_GUILESS_MAIN(TestSelections)
#include "tst_selections.moc"
