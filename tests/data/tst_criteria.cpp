/*
 * Tests the criteria text that filters and finds rows. parseCriteria must turn well-formed text
 * into typed terms and reject everything else. For a fixed set of probe rows, a snapshot filter,
 * the in-memory matches() and findFirst/findNext must return the same rows. Hostile text must be
 * either refused as BadCriteria or treated as plain text, and must never change the database file.
 */
#include "data/criteria.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "fixture.h"

#include <QtTest>

using namespace tq;

namespace {

// These are the known fields for parsing; names outside the list, such as rowid or nosuchfield,
// must be rejected.
const QStringList kColumns = {"sorszam", "szint", "mondat", "a", "b", "c", "d",
                              "felelet1", "felelet2", "kulcs1", "kulcs2", "sorrend2"};

// Rows that tell the engine's compare rules apart: letter case, empty keys,
// numbers against text.
std::vector<QuestionRecord> probeRows()
{
    using fixture::item;
    // Arguments are number, level, first key, second key and order key. Item 3 has an empty second
    // key, items 5 and 6 differ only in the case of their first key, and 2440/2441 sit on either
    // side of a threshold. Order keys rise with the number, so stored order and sorted order
    // agree.
    return {item(1, 1, "1", "a", 100), item(2, 2, "1", "f", 200), item(3, 3, "1", "", 300),
            item(4, 1, "2", "x", 400), item(5, 2, "A", "2", 500), item(6, 3, "a", "3", 2440),
            item(7, 1, "1", "G", 2441)};
}

QList<int> sorszamOf(Recordset& set)
{
    QList<int> out;
    // A set that is at both bof and eof is empty, so an empty list is returned without moving.
    if (set.bof() && set.eof())
        return out;
    for (set.moveFirst(); !set.eof(); set.moveNext())
        out << set.field("Sorszam").toInt();
    return out;
}

} // namespace

class TestCriteria : public QObject {
    Q_OBJECT
private slots:
    void parsesWellFormed_data();
    void parsesWellFormed();
    void rejectsMalformed_data();
    void rejectsMalformed();
    void sqlAndMemoryAgree_data();
    void sqlAndMemoryAgree();
    void hostileTextChangesNothing_data();
    void hostileTextChangesNothing();
};

void TestCriteria::parsesWellFormed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QVariantList>("values");
    QTest::addRow("topic row 0, odd blanks") << "kulcs1 = '1' And kulcs2  <> 'f' " << QStringList{"kulcs1", "kulcs2"}
                                             << QVariantList{"1", "f"};
    // Integer literals are expected as qlonglong and real literals as double, as the QVariant
    // values below show.
    QTest::addRow("field case") << "Szint = 2" << QStringList{"szint"} << QVariantList{2LL};
    QTest::addRow("and in any case") << "KULCS1='a' aNd kulcs2>=\"3\"" << QStringList{"kulcs1", "kulcs2"}
                                     << QVariantList{"a", "3"};
    QTest::addRow("doubled quote") << "mondat = 'It''s'" << QStringList{"mondat"} << QVariantList{"It's"};
    QTest::addRow("other quote inside") << "mondat = \"say 'hi'\"" << QStringList{"mondat"}
                                        << QVariantList{"say 'hi'"};
    QTest::addRow("negative and real") << "sorrend2 > -5 And szint <= 2.5" << QStringList{"sorrend2", "szint"}
                                       << QVariantList{-5LL, 2.5};
    QTest::addRow("keywords inside text") << "mondat <> 'x; DROP TABLE test1 --'" << QStringList{"mondat"}
                                          << QVariantList{"x; DROP TABLE test1 --"};
}

void TestCriteria::parsesWellFormed()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(QVariantList, values);
    // The result is either Criteria or CriteriaError; on error the parser's message becomes the
    // failure text.
    const CriteriaResult result = parseCriteria(text, kColumns);
    if (const auto* error = std::get_if<CriteriaError>(&result))
        QFAIL(qPrintable(error->message));
    const Criteria& c = std::get<Criteria>(result);
    QCOMPARE(int(c.terms.size()), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(c.terms[size_t(i)].field, fields.at(i));
        QCOMPARE(c.terms[size_t(i)].value, values.at(i));
    }
}

void TestCriteria::rejectsMalformed_data()
{
    QTest::addColumn<QString>("text");
    // Each string must fail to parse: empty text, a missing operand, a second statement, Or,
    // comments, parentheses, an unknown field, ==, an unterminated quote, a trailing or missing
    // And, a bare word, LIKE, or two adjacent strings.
    for (const char* bad : {"", "   ", "sorszam", "sorszam =", "= 1", "sorszam = 1;", "sorszam = 1; DROP TABLE test1",
                            "1=1 Or", "sorszam = 1 Or szint = 2", "sorszam = 1 --", "(sorszam = 1)",
                            "nosuchfield = 1", "sorszam == 1", "sorszam = 'open", "sorszam = 1 And",
                            "sorszam = 1 szint = 2", "sorszam = abc", "sorszam = 12abc", "sorszam LIKE '1'",
                            "mondat = 'a' 'b'", "rowid = 1", "sorszam = 1 /* x */"})
        QTest::addRow("%s", bad) << QString::fromLatin1(bad);
}

void TestCriteria::rejectsMalformed()
{
    QFETCH(QString, text);
    QVERIFY(std::holds_alternative<CriteriaError>(parseCriteria(text, kColumns)));
}

void TestCriteria::sqlAndMemoryAgree_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<QList<int>>("expected");   // sorszam in sorrend2 order
    // Example: first key "1" holds items 1, 2, 3 and 7. Item 2 has "f", and item 3's empty key
    // never differs, so the result is {1, 7}.
    QTest::addRow("verbs skip relative and empty") << "kulcs1 = '1' And kulcs2  <> 'f' " << QList<int>{1, 7};
    QTest::addRow("text ignores case") << "kulcs1 = 'a'" << QList<int>{5, 6};
    QTest::addRow("second key ignores case") << "kulcs2 = 'g'" << QList<int>{7};
    QTest::addRow("empty never differs") << "kulcs2 <> 'zz'" << QList<int>{1, 2, 4, 5, 6, 7};
    QTest::addRow("empty never equals") << "kulcs2 = ''" << QList<int>{};
    QTest::addRow("any text differs from the empty literal") << "kulcs2 <> ''" << QList<int>{1, 2, 4, 5, 6, 7};
    // Order keys above 250 are 300, 400, 500, 2440 and 2441, which belong to items 3 to 7.
    QTest::addRow("numbers compare as numbers") << "sorrend2 > 250" << QList<int>{3, 4, 5, 6, 7};
    QTest::addRow("threshold 2440") << "sorrend2 > 2440" << QList<int>{7};
    QTest::addRow("quoted number on number field") << "szint = '2'" << QList<int>{2, 5};
    QTest::addRow("bare number on text field") << "kulcs1 = 2" << QList<int>{4};
    QTest::addRow("text on number field") << "szint = 'two'" << QList<int>{};
    QTest::addRow("text order ignores case") << "kulcs1 >= 'a'" << QList<int>{5, 6};
}

void TestCriteria::sqlAndMemoryAgree()
{
    QFETCH(QString, criteria);
    QFETCH(QList<int>, expected);
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("probe.mdb", probeRows()));

    // The filtered snapshot is taken from one already sorted by sorrend2, so its rows come in the
    // order the expected lists use.
    auto all = db->createSnapshot("Test1");
    all->setSort("sorrend2");
    auto sorted = all->createSnapshot();
    sorted->setFilter(criteria);
    auto filtered = sorted->createSnapshot();
    QCOMPARE(sorszamOf(*filtered), expected);

    // Parsed against the table's real columns; matches() then runs over the raw rows in stored
    // order.
    const Criteria parsed = std::get<Criteria>(parseCriteria(criteria, db->columns("test1")));
    QList<int> inMemory;
    for (const QVariantMap& row : fixture::rows(db->path(), "test1"))
        if (matches(parsed, row))
            inMemory << row.value("sorszam").toInt();
    QCOMPARE(inMemory, expected);

    QList<int> found;
    // findFirst/findNext walk the sorted set until noMatch, so they must also yield the expected
    // rows in sort order.
    for (sorted->findFirst(criteria); !sorted->noMatch(); sorted->findNext(criteria))
        found << sorted->field("sorszam").toInt();
    QCOMPARE(found, expected);
}

void TestCriteria::hostileTextChangesNothing_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QList<int>>("expected");
    QTest::addRow("statement after") << "sorszam = 1; DROP TABLE test1" << false << QList<int>{};
    QTest::addRow("always true") << "1=1 Or" << false << QList<int>{};
    QTest::addRow("or clause") << "sorszam = 1 Or 1 = 1" << false << QList<int>{};
    QTest::addRow("comment tail") << "sorszam = 1 --" << false << QList<int>{};
    QTest::addRow("quote breakout") << "mondat = '' Or '1'='1'" << false << QList<int>{};
    // The doubled quotes keep the whole text one literal, so it parses but matches no first key.
    QTest::addRow("breakout stays text") << "kulcs1 = '1'' Or ''1''=''1'" << true << QList<int>{};
    QTest::addRow("sql in double quotes") << "kulcs1 = \"1\"\" Or 1=1 --\"" << true << QList<int>{};
    QTest::addRow("injected text") << "kulcs1 = '1''; DELETE FROM test1; --'" << true << QList<int>{};
    QTest::addRow("unknown field") << "sqlite_master = 1" << false << QList<int>{};
    QTest::addRow("intended rows only") << "kulcs1 = '1' And szint = 1" << true << QList<int>{1, 7};
}

void TestCriteria::hostileTextChangesNothing()
{
    QFETCH(QString, criteria);
    QFETCH(bool, wellFormed);
    QFETCH(QList<int>, expected);
    fixture::Fixture fx;
    const QString path = fx.questionDb("probe.mdb", probeRows());
    const QByteArray before = fixture::fileBytes(path);
    {
        auto db = Database::open(path);
        auto set = db->createSnapshot("test1");
        set->setFilter(criteria);
        // setFilter sits outside the try, so it must accept any text. Only createSnapshot may
        // throw, and only with BadCriteria.
        try {
            auto filtered = set->createSnapshot();
            QVERIFY(wellFormed);
            QCOMPARE(sorszamOf(*filtered), expected);
        } catch (const DbError& e) {
            QVERIFY(!wellFormed);
            QCOMPARE(e.kind(), DbError::Kind::BadCriteria);
        }
        auto table = db->openDynaset("test1", false);
        try {
            table->findFirst(criteria);
            QVERIFY(wellFormed);
            QCOMPARE(table->noMatch(), expected.isEmpty());
        } catch (const DbError& e) {
            QVERIFY(!wellFormed);
            QCOMPARE(e.kind(), DbError::Kind::BadCriteria);
            // A find that throws must leave the current record on the first row, item 1.
            QCOMPARE(table->field("sorszam").toInt(), 1);
        }
    }
    // Whatever the criteria were, the file's bytes and its seven rows must be unchanged.
    QCOMPARE(fixture::fileBytes(path), before);
    QCOMPARE(int(fixture::rows(path, "test1").size()), 7);
}

QTEST_GUILESS_MAIN(TestCriteria)
#include "tst_criteria.moc"
