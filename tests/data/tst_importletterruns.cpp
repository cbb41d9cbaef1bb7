/*
 * Tests where an import puts new items in the shuffle order. OrderKeyPool is checked for which
 * keys it chooses once the range is nearly full. An import is checked to swap a right filler into
 * another option place only when no free key avoids a run of one right letter. namesAnOptionLetter
 * is checked for which explanations count as naming an option letter, since such an explanation
 * keeps the options where they are. Each import test builds an empty bank in a fixture, imports a
 * CSV with middleDraw, and reads the rows back.
 */
#include "data/database.h"
#include "data/orderkey.h"
#include "interchangecases.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/itemrows.h"

#include <QtTest>

using namespace tq;
using namespace tq::interchange;
using namespace tq::test;

// Where an import puts its items: order keys in the shuffle's range, and
// right options moved only where keys cannot keep the letter-run rule.
class TestImportLetterRuns : public QObject {
    Q_OBJECT
private slots:
    void orderKeysOfABankPastTheShuffleRange();
    void rightFillerMovesOnlyWhereKeysCannotKeepTheRule_data();
    void rightFillerMovesOnlyWhereKeysCannotKeepTheRule();
    void explanationsThatNameALetter_data();
    void explanationsThatNameALetter();
};

// A bank that will hold more items than the range has values takes the
// values just past it, no further.
void TestImportLetterRuns::orderKeysOfABankPastTheShuffleRange()
{
    // Keys 1 to 2999 and 5000 are taken, so only 3000 is free below 5000 for the five items the
    // pool is told of. The five keys must then be 3000 and the values just after it, not values
    // above 5000.
    std::set<int> used = {5000};
    for (int key = 1; key <= 2999; ++key)
        used.insert(key);
    OrderKeyPool pool(used, 5);
    std::set<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.insert(pool.draw(0.5));
    QCOMPARE(drawn.size(), size_t(5));
    QVERIFY(*drawn.begin() >= 3000 && *drawn.rbegin() <= 3005);
}

void TestImportLetterRuns::rightFillerMovesOnlyWhereKeysCannotKeepTheRule_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("skipInvalid");
    QTest::addColumn<int>("imported");
    QTest::addColumn<QString>("note");   // the fourth item's warning or refusal
    // With the explanation in words or empty, the swap is allowed: all four items go in and the
    // fourth carries a warning.
    QTest::addRow("explained in words") << "After 'look forward to' comes the -ing form." << false << 4
                                        << "the right answer moved from A to ";
    QTest::addRow("no explanation") << "" << false << 4 << "the right answer moved from A to ";
    // An explanation naming letter A would be wrong after a swap, so the fourth item is refused,
    // and without skipInvalid nothing is imported.
    QTest::addRow("the explanation names a letter") << "Option A: after 'to' comes the -ing form." << false << 0
                                                    << "the options keep their places";
    // With skipInvalid the first three items are written and only the fourth is refused.
    QTest::addRow("skip invalid") << "(A) is the -ing form." << true << 3 << "no free order key keeps A";
}

// Four items right at A into a bank without items: no order of keys keeps
// the fourth from making a run, so its right filler changes places with
// another, which keeps the item as it was asked.
void TestImportLetterRuns::rightFillerMovesOnlyWhereKeysCannotKeepTheRule()
{
    QFETCH(QString, explanation);
    QFETCH(bool, skipInvalid);
    QFETCH(int, imported);
    QFETCH(QString, note);
    fixture::Fixture fx;
    QString csv = "sentence,a,b,c,d,answer,explanation\n";
    // The four rows differ only in the number, and each has A right with the same four fillers.
    // The explanation goes in unquoted, so the rows' explanations hold no comma.
    for (int i = 0; i < 4; ++i)
        csv += QStringLiteral("She looks forward to ... you %1.,seeing,see,saw,to see,A,%2\n").arg(i).arg(explanation);
    auto db = Database::open(fx.questionDb("bank.mdb", {}));
    ImportOptions options;
    options.skipInvalid = skipInvalid;
    const ImportReport report = importFile(*db, writeFile(fx, "items.csv", csv.toUtf8()), options, middleDraw);
    QCOMPARE(report.imported, imported);
    // A warning when all four were imported, otherwise a refusal.
    const std::vector<Note>& notes = imported == 4 ? report.warnings : report.refused;
    QCOMPARE(notes.size(), size_t(1));
    QVERIFY2(notes.front().message.contains(note), qPrintable(notes.front().message));
    QCOMPARE(notes.front().line, 5);
    const std::vector<QuestionRecord> items = readQuestions(*db);
    QCOMPARE(int(items.size()), imported);
    for (const QuestionRecord& r : items) {
        // Whatever letter the answer now has, its filler must still be "seeing", so a swap moves
        // the answer letter with the filler.
        const int right = int(QStringLiteral("ABCD").indexOf(r.answer));
        QCOMPARE(r.filler(right), QString("seeing"));
        // The sorted fillers show that the swap only reorders the four original options.
        QStringList fillers = {r.a, r.b, r.c, r.d};
        fillers.sort();
        QCOMPARE(fillers, QStringList({"saw", "see", "seeing", "to see"}));
        QVERIFY(r.solution.startsWith("She looks forward to seeing you"));
        QCOMPARE(r.explanation, explanation);
    }
}

void TestImportLetterRuns::explanationsThatNameALetter_data()
{
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("names");
    QTest::addRow("words only") << "After 'if' we use the present simple, not 'will rain'." << false;
    // An article A, a d after an apostrophe and a B joined by a hyphen must not count as option
    // letters.
    QTest::addRow("the article A") << "A rule that the law makes: 'must'." << false;
    QTest::addRow("an apostrophe d") << "I'd say 'went': the past simple." << false;
    QTest::addRow("a B-movie") << "A B-movie is a cheap film." << false;
    // A letter after a word such as Option or answers, in or before a bracket, standing alone, or
    // before "is" or "and" counts.
    QTest::addRow("option B") << "Option B is the past participle." << true;
    QTest::addRow("answers c and d") << "The answers c and d need 'have'." << true;
    QTest::addRow("a letter in brackets") << "(C) needs 'have' before it." << true;
    QTest::addRow("a letter with a bracket") << "B) is the infinitive." << true;
    QTest::addRow("a lone D") << "Not D: 'going' needs 'is'." << true;
    QTest::addRow("A is") << "A is right: 'must' is a rule." << true;
    QTest::addRow("A and B") << "A and B are both past forms." << true;
}

void TestImportLetterRuns::explanationsThatNameALetter()
{
    QFETCH(QString, explanation);
    QFETCH(bool, names);
    QCOMPARE(namesAnOptionLetter(explanation), names);
}

QTEST_GUILESS_MAIN(TestImportLetterRuns)
#include "tst_importletterruns.moc"
