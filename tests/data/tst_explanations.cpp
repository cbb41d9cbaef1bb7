// Explanations: kept where a file has room for them, checked by validate, and
// no trouble for files made before they existed.
#include "bankcheck.h"
#include "data/interchange/bankformat.h"
#include "data/database.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/storednames.h"
#include "fixture.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/itemrows.h"
#include "toolrun.h"

#include <QFile>
#include <QtTest>

using namespace tq;
using testing::tool;

namespace {

// A copy of the fixture item with only its explanation replaced; an empty why leaves the item
// unexplained.
QuestionRecord explained(int number, const QString& why)
{
    QuestionRecord r = fixture::item(number);
    r.explanation = why;
    return r;
}

// Returns the full path of the written file, so it can go straight to the tool or the importer.
QString writeText(const fixture::Fixture& fx, const QString& name, const QString& text)
{
    QFile file(fx.path(name));
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return file.fileName();
}

// The match is case-insensitive, so a column stored with different capitals still counts.
bool hasColumn(Database& db, const char* table)
{
    return db.columns(QLatin1String(table)).contains(QLatin1String(stored::explanation), Qt::CaseInsensitive);
}

} // namespace

class TestExplanations : public QObject {
    Q_OBJECT
private slots:
    void validateChecksExplanations_data();
    void validateChecksExplanations();
    void builtFileKeepsThem();
    void failedItemsCarryThem();
    void olderFileStillWorks();
    void importMakesRoomInAnOlderFile_data();
    void importMakesRoomInAnOlderFile();
};

void TestExplanations::validateChecksExplanations_data()
{
    QTest::addColumn<QString>("first");    // the explanation of item 1
    QTest::addColumn<QString>("seventh");  // the explanation of item 7, the one checked
    QTest::addColumn<QString>("problem");  // empty: none
    const QString why = QStringLiteral("A gap after 'has a' takes the first filler here.");
    QTest::addRow("both explained") << why << "Item seven has its own reason." << "";
    QTest::addRow("none in the bank") << "" << "" << "";
    // 220 characters pass and 221 fail (next rows), so the limit is 220.
    QTest::addRow("220 characters") << why << QString(220, QLatin1Char('x')) << "";
    // An empty explanation is a problem only when another item of the bank has one; "none in the
    // bank" passes with both empty.
    QTest::addRow("empty among explained") << why << "" << "explanation is empty, while 1 other item of the bank has one";
    // Blanks alone count as empty.
    QTest::addRow("only blanks") << why << "   " << "explanation is empty";
    QTest::addRow("221 characters") << why << QString(221, QLatin1Char('x')) << "explanation has 221 characters";
    QTest::addRow("the solution again") << why << "Sentence 7 has a alpha7 here." << "only repeats the whole correct sentence";
    // The repeat check ignores case and extra or surrounding blanks.
    QTest::addRow("the solution, other case and blanks") << why << " sentence 7 has  a ALPHA7 here. "
                                                         << "only repeats the whole correct sentence";
}

void TestExplanations::validateChecksExplanations()
{
    QFETCH(QString, first);
    QFETCH(QString, seventh);
    QFETCH(QString, problem);
    const std::vector<bank::Problem> problems = bank::checkItems({explained(1, first), explained(7, seventh)});
    if (problem.isEmpty()) {
        QVERIFY2(problems.empty(), problems.empty() ? "" : qPrintable(problems.front().message));
        return;
    }
    // Item 1's explanation is always acceptable, so the only problem can be item 7's.
    QCOMPARE(int(problems.size()), 1);
    QCOMPARE(problems.front().number, 7);
    QVERIFY2(problems.front().message.contains(problem), qPrintable(problems.front().message));

    // The tool says the same about a built file, and fails.
    fixture::Fixture fx;
    // The same two items built into a file, so validate reads them back from storage and not from
    // memory.
    const QString path = fx.questionDb("bank.mdb", {explained(1, first), explained(7, seventh)});
    const testing::ToolRun run = tool({"validate", path});
    // Status 1 reports a problem in the content, as opposed to a file that cannot be read.
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("item 7: the explanation")) && run.err.contains(problem), qPrintable(run.err));
}

void TestExplanations::builtFileKeepsThem()
{
    fixture::Fixture fx;
    // Quotes, commas and a non-ASCII dash test that the bank text format and the build keep the
    // value as typed.
    const QString why = QStringLiteral("Quotes \"kept\", commas, and a long dash \u2014 as typed.");
    const QString source = writeText(fx, "bank.txt", bank::formatBank({explained(1, why), explained(2, "Two: 'beta'.")}));
    const QString out = fx.path("bank.mdb");
    QCOMPARE(tool({"build", source, out}).status, 0);
    QCOMPARE(tool({"validate", out}).status, 0);
    auto db = Database::open(out);
    // Three readers are checked: the whole-bank read, the lookup by number, and the current row of
    // an open table.
    QCOMPARE(readQuestions(*db).front().explanation, why);
    QCOMPARE(questionByNumber(*db, 2)->explanation, QStringLiteral("Two: 'beta'."));
    auto table = db->openTable(QLatin1String(stored::questionTable));
    QCOMPARE(questionOf(*table).explanation, why);
    // Exported as bank text, the file gives back its source byte for byte.
    QCOMPARE(bank::formatBank(readQuestions(*db)).toUtf8(), fixture::fileBytes(source));
}

void TestExplanations::failedItemsCarryThem()
{
    const FailedItemRecord failed{"B", "Sentence 1 has a ... here.", "alpha1", "beta1", "gamma1", "delta1",
                                  "Sentence 1 has a alpha1 here.", "A", "It is alpha, as the rule says.", {}, {}};
    fixture::Fixture fx;
    // The same steps run on a current file and on an older file made before explanations existed.
    for (const bool older : {false, true}) {
        const QString name = older ? QStringLiteral("older.mdb") : QStringLiteral("new.mdb");
        const QString path = older ? fx.olderQuestionDb(name, {fixture::item(1)}) : fx.questionDb(name, {fixture::item(1)});
        auto db = Database::open(path);
        auto log = db->openTable(QLatin1String(stored::failedTable));
        saveFailedItem(*log, failed);
        const std::vector<FailedItemRecord> rows = readFailedItems(*db);
        // The log holds its placeholder row first, then the one saved here.
        QCOMPARE(int(rows.size()), 2);
        QVERIFY(isPlaceholder(rows.front()));
        QCOMPARE(rows.back().solution, failed.solution);
        // An older log has no room for it, and its items had none to carry.
        QCOMPARE(rows.back().explanation, older ? QString() : failed.explanation);
        // The table handle is moved to its last row so that failedItemOf reads the same row as
        // rows.back().
        log->moveLast();
        QCOMPARE(failedItemOf(*log).explanation, rows.back().explanation);
        QCOMPARE(tool({"validate", path}).status, 0);
    }
}

void TestExplanations::olderFileStillWorks()
{
    fixture::Fixture fx;
    // The bytes are taken before opening, so the final comparison covers both the engine's reads
    // and the tools' runs.
    const QString path = fx.olderQuestionDb("older.mdb", {fixture::item(1), fixture::item(2)});
    const QByteArray before = fixture::fileBytes(path);
    auto db = Database::open(path);
    QVERIFY(!hasExplanationColumn(*db));
    QCOMPARE(questionByNumber(*db, 1)->explanation, QString());
    QCOMPARE(readQuestions(*db, QStringLiteral("sorszam = 2")).front().explanation, QString());
    QVERIFY(!bank::formatBank(readQuestions(*db)).contains(QLatin1String("explanation")));
    // The handle is closed before the tools open the file and before the bytes are compared.
    db.reset();
    QCOMPARE(tool({"validate", path}).status, 0);
    QCOMPARE(tool({"select", path, "szint = 1"}).status, 0);
    QCOMPARE(fixture::fileBytes(path), before);   // reading never adds the column
}

void TestExplanations::importMakesRoomInAnOlderFile_data()
{
    QTest::addColumn<QString>("why");
    QTest::addRow("explained items") << "The imported reason.";
    QTest::addRow("items without one") << "";
}

void TestExplanations::importMakesRoomInAnOlderFile()
{
    QFETCH(QString, why);
    fixture::Fixture fx;
    const QString path = fx.olderQuestionDb("older.mdb", {fixture::item(1)});
    const QString source = writeText(fx, "new.txt", bank::formatBank({explained(5, why)}));
    auto db = Database::open(path);
    QVERIFY(!hasColumn(*db, stored::questionTable));
    interchange::ImportOptions options;
    options.format = interchange::Format::Bank;
    // The callable always gives 0.5, so the import runs the same way each time.
    const interchange::ImportReport report = interchange::importFile(*db, source, options, [] { return 0.5; });
    QCOMPARE(report.imported, 1);
    // Columns come only with something to keep in them, in both tables, and
    // the open handle sees them at once.
    QCOMPARE(hasColumn(*db, stored::questionTable), !why.isEmpty());
    QCOMPARE(hasColumn(*db, stored::failedTable), !why.isEmpty());
    const std::vector<QuestionRecord> items = readQuestions(*db);
    // front() is the older item 1, which never had an explanation; back() is the imported item 5.
    QCOMPARE(items.front().explanation, QString());
    QCOMPARE(items.back().explanation, why);
    // The handle is closed before fixture::rows reads the file directly; with no column, the
    // missing value converts to an empty string, which matches an empty why.
    db.reset();
    QVERIFY(fixture::rows(path, "test1").back().value("explanation").toString() == why);
}

QTEST_GUILESS_MAIN(TestExplanations)
#include "tst_explanations.moc"
