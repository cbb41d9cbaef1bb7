/*
 * Tests tetraquiz-db's question-bank commands. It covers parseBank and formatBank on text,
 * checkItems on single items, and the build, validate, select, import and history commands, each
 * run in-process through tool(), which captures the exit status and both outputs. Most items start
 * as goodItem and change one field. shownItems strings such items into runs to test the
 * right-letter rules across topics, levels and the whole bank. twoTests writes a results file for
 * the history tests. Problems in the data exit with 1; an unusable file, argument, option or
 * criterion exits with 2.
 */
#include "bankcheck.h"
#include "data/interchange/bankformat.h"
#include "data/database.h"
#include "dbtool.h"
#include "fixture.h"
#include "historyfixture.h"
#include "results/resultsstore.h"
#include "toolrun.h"

#include <QtTest>

using namespace tq;
using namespace tq::bank;

namespace {

// The right filler is B, "goes", and the solution is the sentence with that filler in the gap. The
// order key is 100 plus the number, so item 2 sorts at 102.
QuestionRecord goodItem(int sorszam)
{
    QuestionRecord r;
    r.number = sorszam;
    r.level = 2;
    r.topicGroup = "1";
    r.topicKey = "a";
    r.orderKey = 100 + sorszam;
    r.sentence = "She ... to school every day.";
    r.a = "go";
    r.b = "goes";
    r.c = "going";
    r.d = "gone";
    r.answer = "B";
    r.solution = "She goes to school every day.";
    return r;
}

// Items in order-key order from runs written "TOPIC LEVEL LETTERS": "1a 2 BBC"
// is three level 2 items of topic 1/a, right letters B, B and C in turn.
std::vector<QuestionRecord> shownItems(const QStringList& runs)
{
    std::vector<QuestionRecord> items;
    for (const QString& run : runs) {
        // A run splits into topic, level and letters, so "1a 2 BBC" gives "1a", "2" and "BBC".
        const QStringList parts = run.split(QLatin1Char(' '));
        for (const QChar letter : parts.at(2)) {
            // Numbers keep counting across all runs, so order keys rise in the order the runs
            // give.
            QuestionRecord r = goodItem(int(items.size()) + 1);
            // The first character is the group and the rest is the key. A bare "3" gives group "3"
            // with an empty key.
            r.topicGroup = parts.at(0).left(1);
            r.topicKey = parts.at(0).mid(1);
            r.level = parts.at(1).toInt();
            // Letter 'C' gives 2, so "goes" trades places with "going".
            const int right = letter.unicode() - 'A';
            QString* fillers[] = {&r.a, &r.b, &r.c, &r.d};
            std::swap(*fillers[1], *fillers[right]);   // "goes", the right filler, starts as B
            r.answer = QString(letter);
            items.push_back(r);
        }
    }
    return items;
}

using Run = testing::ToolRun;
using testing::tool;

// The text is written as UTF-8, and the full path is returned.
QString writeText(const fixture::Fixture& fx, const QString& name, const QString& text)
{
    QFile f(fx.path(name));
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
    return f.fileName();
}

} // namespace

class TestBankTool : public QObject {
    Q_OBJECT
private slots:
    void readsWellFormedSource();
    void refusesMalformedSource_data();
    void refusesMalformedSource();
    void checksEveryItemRule_data();
    void checksEveryItemRule();
    void readsNotesAfterTheItem_data();
    void readsNotesAfterTheItem();
    void buildValidateSelect();
    void selectRefusesHostileCriteria_data();
    void selectRefusesHostileCriteria();
    void validateReportsUnusableFiles();
    void validateReportsLetterRuns();
    void validateChecksEveryShownOrder_data();
    void validateChecksEveryShownOrder();
    void shippedBankBuildsAndValidates();
    void importKeepsTheShippedBankValid();
    void historyPrintsTestsAndTopics();
    void historyExportsCsv();
    void historyRefuses_data();
    void historyRefuses();
};

namespace {

// Two tests on a fixed local day: a random one and a sequential one from a
// database whose name needs quoting in CSV.
QString twoTests(const fixture::Fixture& fx)
{
    History h;
    h.tests = {fixture::storedTest(1, 2, QDateTime(QDate(2024, 5, 1), QTime(9, 5))),
               fixture::storedTest(2, 3, QDateTime(QDate(2024, 5, 2), QTime(17, 30)))};
    // The comma and the quotes force CSV quoting, which historyExportsCsv checks.
    h.tests[1].databaseFile = "tests, \"B\".mdb";
    h.tests[1].order = TestOrder::Sequential;
    h.tests[1].startingPoint = "101";
    h.tests[1].delaySeconds = 20;
    h.tests[1].ending = TestEnding::Left;
    // Two answers to topic 1/e in each of these calls and one without a topic make five answers in
    // all, one of them right per call and the last right too.
    fixture::answer(h.items, "1", "e", {true, false}, 1);
    fixture::answer(h.items, "1", "e", {false, true}, 2);
    fixture::answer(h.items, "", "", {true}, 2);
    // The results path is derived from the fixture folder, given with a trailing slash.
    const QString path = resultsStorePath(fx.dir() + "/");
    fixture::storeHistory(path, h);
    return path;
}

} // namespace

void TestBankTool::readsWellFormedSource()
{
    QuestionRecord two = goodItem(2);
    two.topicGroup = "2";
    two.topicKey.clear();
    two.sentence = "It's ... cold ... yesterday.";
    two.a = "as / as";
    two.b = "so / than";
    two.c = "more / than";
    two.d = "less / as";
    two.answer = "A";
    two.solution = "It's as cold as yesterday.";
    two.explanation = "'As' + adjective + 'as' says that two things are equal.";
    QuestionRecord one = goodItem(1);
    one.explanation = "With 'she' the present simple adds -s: 'goes'.";
    // The text mixes a byte-order mark, a comment, CRLF line ends in the first item, LF in the
    // second, and extra blank lines and a comment between the items. The parse must pass over all
    // of them.
    const QString text = "\xEF\xBB\xBF# a comment\r\n\r\n" + formatBank({one}).replace("\n", "\r\n")
                         + "\n\n\n# between\n" + formatBank({two});
    const ParsedBank bank = parseBank(QString::fromUtf8(text.toUtf8()));
    QVERIFY(bank.errors.empty());
    QCOMPARE(int(bank.items.size()), 2);
    QCOMPARE(bank.items[0].solution, goodItem(1).solution);
    // Item two's empty topic key reads back empty.
    QCOMPARE(bank.items[1].topicKey, QString());
    QCOMPARE(bank.items[1].a, QString("as / as"));
    QCOMPARE(bank.items[0].explanation, one.explanation);
    QCOMPARE(bank.items[1].explanation, two.explanation);
    // The parsed items also pass every item check.
    QVERIFY(checkItems(bank.items).empty());
}

void TestBankTool::refusesMalformedSource_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("line");   // the second item starts at line 15
    // With szint removed, the error goes to the item's first line, 15, rather than to where the
    // field was expected.
    QTest::addRow("field missing") << "szint: 2\n" << "" << 15;
    QTest::addRow("field misnamed") << "szint:" << "level:" << 16;
    QTest::addRow("fields swapped") << "a: go\nb: goes" << "b: goes\na: go" << 21;
    QTest::addRow("not a number") << "sorrend2: 102" << "sorrend2: 10x" << 19;
    // 70000 does not fit in 16 bits. The number's own line, 15, is blamed.
    QTest::addRow("beyond 16 bits") << "sorszam: 2" << "sorszam: 70000" << 15;
    // Item 2 now repeats item 1's number.
    QTest::addRow("sorszam repeated") << "sorszam: 2" << "sorszam: 1" << 15;
    // 101 is item 1's order key (100 + 1), so the keys repeat.
    QTest::addRow("sorrend2 repeated") << "sorrend2: 102" << "sorrend2: 101" << 19;
    // A thirteenth line is the explanation's place: anything else there is misnamed.
    QTest::addRow("extra line") << "d: gone\n" << "d: gone\ne: went\n" << 25;
    QTest::addRow("two extra lines") << "d: gone\n" << "d: gone\ne: went\nf: going\n" << 25;
    // Unlike one or two extra lines, three extra lines are reported at the item's first line, 15.
    QTest::addRow("three extra lines") << "d: gone\n" << "d: gone\ne: went\nf: going\ng: gone\n" << 15;
    QTest::addRow("explanation misplaced") << "felelet2: B\n" << "explanation: Present simple.\nfelelet2: B\n" << 25;
}

void TestBankTool::refusesMalformedSource()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, line);
    QString second = formatBank({goodItem(2)});
    QVERIFY(second.contains(from));
    // Only the first match of from is replaced.
    second.replace(second.indexOf(from), from.size(), to);
    // The leading "#" line and item 1 come before the changed item. The good first item is still
    // kept while the second is refused.
    const ParsedBank bank = parseBank("#\n" + formatBank({goodItem(1)}) + "\n" + second);
    QVERIFY(!bank.errors.empty());
    QCOMPARE(bank.errors.front().line, line);
    QCOMPARE(int(bank.items.size()), 1);

    fixture::Fixture fx;
    // The same text goes through build, which must name bad.txt with that line and leave neither
    // the output nor its .part file.
    const QString source = writeText(fx, "bad.txt", "#\n" + formatBank({goodItem(1)}) + "\n" + second);
    const Run run = tool({"build", source, fx.path("out.mdb")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("bad.txt:%1:").arg(line)), qPrintable(run.err));
    QVERIFY(!QFile::exists(fx.path("out.mdb")));
    QVERIFY(!QFile::exists(fx.path("out.mdb.part")));
}

void TestBankTool::checksEveryItemRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem");
    QTest::addRow("level") << "szint" << "4" << "level 4";
    QTest::addRow("answer letter") << "felelet2" << "b" << "the right letter (felelet2) 'b'";
    // A filler of a single space counts as empty.
    QTest::addRow("empty filler") << "c" << " " << "filler C is empty";
    // "go" is filler A's text, so D repeats it.
    QTest::addRow("repeated filler") << "d" << "go" << "filler D repeats";
    QTest::addRow("no gap") << "mondat" << "She goes to school." << "the sentence (mondat) has no gap";
    QTest::addRow("wrong solution") << "felelet1" << "She go to school every day."
                                     << "the whole correct sentence (felelet1) is not the sentence filled";
    // Two gaps need fillers with one part per gap, written like "as / as".
    QTest::addRow("two gaps, one-part fillers") << "mondat" << "She ... ... school every day."
                                               << "does not have one part per gap";
    // Group 1 with key "z" names no topic, and neither does an empty group.
    QTest::addRow("unknown topic") << "kulcs2" << "z" << "belong to no topic";
    QTest::addRow("no topic") << "kulcs1" << "" << "belong to no topic";
    // The notes on the wrong fillers: the item has a good one on each, then one changes.
    QTest::addRow("note on the right filler") << "note b" << "The right one, and it says so here." << "the right filler B has a note";
    QTest::addRow("wrong filler without a note") << "note c" << "" << "the wrong filler C has no note";
    // "Not this." has 9 characters, below the 20 a note needs.
    QTest::addRow("note too short") << "note c" << "Not this." << "the note on filler C has 9 characters; a note has 20 to 160";
    QTest::addRow("note too long") << "note d" << QString(161, QLatin1Char('x'))
                                   << "the note on filler D has 161 characters";
    QTest::addRow("note names a letter") << "note a" << "Option C is nearer than this one is."
                                         << "the note on filler A names an option by its letter";
    // This note is word for word the explanation that withNotes sets.
    QTest::addRow("note repeats the explanation") << "note a" << "With 'she' the present simple adds -s."
                                                  << "the note on filler A repeats the explanation";
    QTest::addRow("note with a gap mark") << "note d" << "'Gone' needs 'has' before it in ... sentences."
                                          << "the note on filler D holds \"...\"";
}

void TestBankTool::checksEveryItemRule()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    // Item 7 takes the change. Items 1 and 8 beside it are sound, so every problem reported must
    // name 7.
    QuestionRecord r = goodItem(7);
    if (field == "szint") r.level = value.toInt();
    if (field == "felelet2") r.answer = value;
    if (field == "c") r.c = value;
    if (field == "d") r.d = value;
    if (field == "mondat") r.sentence = value;
    if (field == "felelet1") r.solution = value;
    if (field == "kulcs1") r.topicGroup = value;
    if (field == "kulcs2") r.topicKey = value;
    // In a bank with notes every item has one on each wrong filler; item 7 then changes one.
    const bool noted = field.startsWith("note ");
    const auto withNotes = [noted](QuestionRecord item) {
        if (noted) {
            item.explanation = "With 'she' the present simple adds -s.";
            item.notes = {"'Go' has no -s, but 'she' needs one.", QString(), "'Going' needs 'is' in front of it.",
                          "'Gone' is a past participle and needs 'has'."};
        }
        return item;
    };
    r = withNotes(r);
    if (noted)
        r.notes[std::size_t(field.back().unicode() - 'a')] = value;
    QuestionRecord solutionBlanks = withNotes(goodItem(8));
    // Item 8's solution differs from the filled sentence only in blanks at the ends and between
    // words. The loop below fails if item 8 is reported, so such blanks are no fault.
    solutionBlanks.solution = "  She goes   to school every day. ";
    const std::vector<Problem> problems = checkItems({withNotes(goodItem(1)), r, solutionBlanks});
    QVERIFY(!problems.empty());
    // Every problem, not only the first, must name item 7 and hold the expected words.
    for (const Problem& p : problems) {
        QCOMPARE(p.number, 7);
        QVERIFY2(p.message.contains(problem), qPrintable(p.message));
    }
}

// "note a:" to "note d:" lines close an item, in any order; a repeated or
// unknown letter is refused at its line.
void TestBankTool::readsNotesAfterTheItem_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<int>("badLine");   // 0: none; else the note line, from 1
    QTest::addColumn<QString>("noteOnD");
    QTest::addRow("read") << "note a: 'Go' has no -s.\nnote d: 'Gone' needs 'has'.\n" << 0 << "'Gone' needs 'has'.";
    QTest::addRow("any order, either case") << "note D: 'Gone' needs 'has'.\nnote c: 'Going' needs 'is'.\n" << 0
                                            << "'Gone' needs 'has'.";
    QTest::addRow("repeated letter") << "note a: One.\nnote a: Two.\n" << 2 << "";
    QTest::addRow("no such letter") << "note e: One.\n" << 1 << "";
}

void TestBankTool::readsNotesAfterTheItem()
{
    QFETCH(QString, notes);
    QFETCH(int, badLine);
    QFETCH(QString, noteOnD);
    const QString block = formatBank({goodItem(1)});
    // The notes follow item 1's block, and a blank line then separates item 2.
    const ParsedBank bank = parseBank(block + notes + "\n" + formatBank({goodItem(2)}));
    if (badLine == 0) {
        QVERIFY(bank.errors.empty());
        QCOMPARE(int(bank.items.size()), 2);
        // notes[3] is the note on filler D. Either case of the letter reaches it.
        QCOMPARE(bank.items[0].notes[3], noteOnD);
        QVERIFY(!hasAnyNote(bank.items[1].notes));
        // Written back, the notes read the same.
        QCOMPARE(parseBank(formatBank(bank.items)).items[0].notes, bank.items[0].notes);
    } else {
        QCOMPARE(int(bank.errors.size()), 1);
        // The bad line is counted on from item 1's block. Its newline count gives the block's last
        // line, and the note line's number is added to it.
        QCOMPARE(bank.errors.front().line, int(block.count('\n')) + badLine);
        QCOMPARE(int(bank.items.size()), 1);
    }
}

void TestBankTool::buildValidateSelect()
{
    fixture::Fixture fx;
    QuestionRecord low = goodItem(3);
    // Order key 5 sorts item 3 ahead of items 1 and 2, whose keys are 101 and 102.
    low.orderKey = 5;
    low.topicGroup = "2";
    const QString source = writeText(fx, "bank.txt", formatBank({goodItem(1), goodItem(2), low}));
    const QString out = fx.path("bank.mdb");
    QCOMPARE(tool({"build", source, out}).status, 0);
    QCOMPARE(readItems(out).size(), size_t(3));
    // build also writes a single hiba1 row whose hiba value reads "0".
    QCOMPARE(fixture::rows(out, "hiba1").size(), size_t(1));
    QCOMPARE(fixture::rows(out, "hiba1").front().value("hiba").toString(), QString("0"));
    QCOMPARE(tool({"validate", out}).status, 0);

    Run run = tool({"select", out, "szint = 2"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split("\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // Output lines are in order-key order and start with the order key and the number, separated
    // by tabs: item 3 at key 5 comes first and item 2 at key 102 comes last.
    QVERIFY(lines.at(0).startsWith("5\t3\t"));
    QVERIFY(lines.at(2).startsWith("102\t2\t"));
    // The upper-case field name still matches, and only item 3 has group 2.
    QCOMPARE(tool({"select", out, "KULCS1 = '2'"}).out.count("\n"), 1);

    QCOMPARE(tool({"build", source, out}).status, 0);   // replaces the old file
    fixture::Fixture other;
    // A database made with an empty third argument to questionDb is one that validate refuses,
    // with a message that contains "placeholder".
    const QString broken = other.questionDb("broken.mdb", {goodItem(1)}, {});
    run = tool({"validate", broken});
    QCOMPARE(run.status, 1);
    QVERIFY(run.err.contains("placeholder"));
}

void TestBankTool::selectRefusesHostileCriteria_data()
{
    QTest::addColumn<QString>("criteria");
    // The rows are a second statement after a semicolon, a dangling Or, a trailing comment dash,
    // empty text, an unknown column, an always-true Or and an unbalanced parenthesis. Each must be
    // refused.
    for (const char* c : {"sorszam = 1; DROP TABLE test1", "1=1 Or", "sorszam = 1 --", "", "nosuch = 1",
                          "mondat = 'x' Or 'a'='a'", "sorszam = 1)"})
        QTest::addRow("%s", c) << QString::fromLatin1(c);
}

void TestBankTool::selectRefusesHostileCriteria()
{
    QFETCH(QString, criteria);
    fixture::Fixture fx;
    const QString path = fx.questionDb("h.mdb", {goodItem(1), goodItem(2)});
    // The file's bytes are kept so the check below can show select changed nothing.
    const QByteArray before = fixture::fileBytes(path);
    const Run run = tool({"select", path, criteria});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    // A refusal prints exactly one line, starting with "error: ", and nothing on standard output.
    QCOMPARE(run.err.count("\n"), 1);
    QVERIFY(run.err.startsWith("error: "));
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestBankTool::validateReportsUnusableFiles()
{
    fixture::Fixture fx;
    // A missing file, a database of another kind and a corrupt file each exit with 2.
    for (const QString& path : {fx.path("missing.mdb"), fx.foreignDb("f.mdb"), fx.corruptFile("c.mdb")}) {
        const Run run = tool({"validate", path});
        QCOMPARE(run.status, 2);
        QVERIFY(run.err.startsWith("error: "));
    }
    // validate must not create the file it could not find.
    QVERIFY(!QFile::exists(fx.path("missing.mdb")));
    // A missing path and an unknown command also exit with 2.
    QCOMPARE(tool({"validate"}).status, 2);
    QCOMPARE(tool({"frobnicate", "x"}).status, 2);
}

void TestBankTool::validateReportsLetterRuns()
{
    // Four B answers in a row in one topic's shown order; a C in between ends the run.
    auto withAnswerC = [](QuestionRecord r) {
        std::swap(r.b, r.c);
        r.answer = "C";
        return r;
    };
    fixture::Fixture fx;
    // All four items are topic 1/a, level 2, answer B, in order-key order.
    const QString runOfFour = fx.questionDb("four.mdb", {goodItem(1), goodItem(2), goodItem(3), goodItem(4)});
    const Run run = tool({"validate", runOfFour});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("4: topic row 0") || run.err.contains("4:"), qPrintable(run.err));
    QVERIFY(run.err.contains("more than 3 times in a row"));

    // With item 3's answer C, the B runs are two long and one long, so validate passes.
    const QString broken = fx.questionDb("broken.mdb", {goodItem(1), goodItem(2), withAnswerC(goodItem(3)), goodItem(4)});
    QCOMPARE(tool({"validate", broken}).status, 0);
}

void TestBankTool::validateChecksEveryShownOrder_data()
{
    QTest::addColumn<QStringList>("runs");
    QTest::addColumn<QStringList>("problems");   // each one problem, in the order validate reports them

    // Topics 2 and 3 alternate across levels. Topic 2's four Bs are never four in a row in the
    // bank or in any level, only in topic 2's own row, where the fourth is item 7.
    const QStringList interleaved = {"2 1 B", "3 1 C", "2 2 B", "3 2 D", "2 3 B", "3 3 C", "2 1 B"};
    QTest::addRow("four in a topic row, none in a level or the bank")
        << interleaved << QStringList{"item 7: topic row 11 (Nouns): B is the right letter more than 3 times"};
    QTest::addRow("another letter ends a run") << QStringList{"2 1 BBBCB"} << QStringList{};
    // Keys 1a to 1d are four topics, but the verbs row gathers every one of them, so the four Bs
    // meet there.
    QTest::addRow("the verbs row takes in every verb key")
        << QStringList{"1a 1 B", "3 1 C", "1b 2 B", "3 2 D", "1c 3 B", "3 3 C", "1d 1 B"}
        << QStringList{"item 7: topic row 0 (Verbs): B is"};
    // With key 1f on the last item, that item stays out of the verbs row, so the run there is
    // three.
    QTest::addRow("but not relative clauses")
        << QStringList{"1a 1 B", "3 1 C", "1b 2 B", "3 2 D", "1c 3 B", "3 3 C", "1f 1 B"} << QStringList{};
    // Every B is level 3 in a different topic, with level 1 items between them. Only level 3's
    // order holds four Bs.
    QTest::addRow("four in a level across topics")
        << QStringList{"2 3 B", "3 1 C", "4 3 B", "5 1 D", "6 3 B", "7 1 C", "8 3 B"}
        << QStringList{"item 7: level 3: B is the right letter more than 3 times"};
    // Each item is in another topic, across all three levels, and every answer is B. Only the
    // whole bank's order shows the run, ending at item 4.
    QTest::addRow("four in the whole bank across topics and levels")
        << QStringList{"2 1 B", "3 2 B", "4 3 B", "5 1 B"}
        << QStringList{"item 4: the whole bank: B is the right letter more than 3 times"};
    // ABACAD three times plus AB makes 20 items with 10 As, which is 50 %, over 35 %. No letter
    // runs, since A alternates.
    QTest::addRow("a letter right in over 35 percent of a topic row")
        << QStringList{"2 1 ABACADABACADABACADAB"}
        << QStringList{"topic row 11 (Nouns): A is the right letter of 10 of 20 items (50 %)"};
    // A stands only first and last: 2 of 20 is 10 %, while B, C and D each have 6, which is 30 %.
    QTest::addRow("a letter right in under 15 percent of a topic row")
        << QStringList{"9 2 ABCDBCDBCDBCDBCDBCDA"}
        << QStringList{"topic row 19 (Word order): A is the right letter of 2 of 20 items (10 %)"};
    // A has 3 of 20 (15 %) and B has 7 (35 %), both exactly on a bound, so there is no problem.
    QTest::addRow("15 and 35 percent are still in bounds")
        << QStringList{"9 2 ABCBDBCBDBCADBCBDACD"} << QStringList{};
    // These 19 letters give A 10 of 19, over half, but below 20 items only the run rule applies.
    QTest::addRow("a row under 20 items keeps only the run rule")
        << QStringList{"2 1 ABACADABACADABACADA"} << QStringList{};
}

void TestBankTool::validateChecksEveryShownOrder()
{
    QFETCH(QStringList, runs);
    QFETCH(QStringList, problems);
    fixture::Fixture fx;
    const QString path = fx.questionDb("orders.mdb", shownItems(runs));
    const Run run = tool({"validate", path});
    // Status 1 is expected exactly when a problem is expected.
    QCOMPARE(run.status, problems.isEmpty() ? 0 : 1);
    const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // There must be one error line per expected problem, in the same order.
    QCOMPARE(lines.size(), problems.size());
    for (int k = 0; k < lines.size(); ++k)
        QVERIFY2(lines.at(k).contains(problems.at(k)), qPrintable(lines.at(k)));
}

void TestBankTool::shippedBankBuildsAndValidates()
{
    // TQ_BANK_SOURCE names the shipped source. The test is skipped when that file is absent.
    if (!QFile::exists(TQ_BANK_SOURCE))
        QSKIP("no question bank source in this tree");
    fixture::Fixture fx;
    const Run built = tool({"build", TQ_BANK_SOURCE, fx.path("en_data1.mdb")});
    QVERIFY2(built.status == 0, qPrintable(built.err));
    const Run checked = tool({"validate", fx.path("en_data1.mdb")});
    QVERIFY2(checked.status == 0, qPrintable(checked.err));
}

// A teacher's items, most of them with the right answer A and some without
// a topic, imported into the shipped bank: validate still passes and notes
// the items without a topic.
void TestBankTool::importKeepsTheShippedBankValid()
{
    if (!QFile::exists(TQ_BANK_SOURCE))
        QSKIP("no question bank source in this tree");
    fixture::Fixture fx;
    QVERIFY(tool({"build", TQ_BANK_SOURCE, fx.path("en_data1.mdb")}).status == 0);
    // The 60 rows cycle through AAAB, giving 45 As, with levels 1 to 3. Odd rows get the topic
    // Modals; the 30 even rows have no topic.
    QByteArray csv = "sentence,a,b,c,d,answer,level,topic\n";
    for (int i = 0; i < 60; ++i)
        csv += QStringLiteral("Item %1 ... here.,w,x,y,z,%2,%3,%4\n")
                   .arg(i)
                   .arg(QStringLiteral("AAAB").at(i % 4))
                   .arg(i % 3 + 1)
                   .arg(i % 2 ? QStringLiteral("Modals") : QString())
                   .toUtf8();
    QFile file(fx.path("items.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(csv) > 0);
    file.close();
    const Run imported = tool({"import", fx.path("items.csv"), fx.path("en_data1.mdb")});
    QVERIFY2(imported.status == 0, qPrintable(imported.err));
    const Run checked = tool({"validate", fx.path("en_data1.mdb")});
    QVERIFY2(checked.status == 0, qPrintable(checked.err));
    // validate still passes, and it reports the 30 items without a topic on standard output.
    QVERIFY2(checked.out.contains("note: 30 items have no topic"), qPrintable(checked.out));
}

void TestBankTool::historyPrintsTestsAndTopics()
{
    fixture::Fixture fx;
    const QString path = twoTests(fx);
    const Run run = tool({"history", path});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // A header counts the tests and the answers. Then comes one tab-separated line per test, a
    // blank line, and the topic table. Percent has one decimal, so 2 of 3 shows as 66.7.
    QCOMPARE(run.out.split("\n"),
             QStringList({path + ": 2 tests, 5 items answered",
                          "started\tdatabase\torder\tstarting point\tdelay s\titems\tright\tpercent\tduration s\tending",
                          "2024-05-01 09:05\ten_data1.mdb\trandom\t\t0\t2\t1\t50\t20\tcount",
                          "2024-05-02 17:30\ttests, \"B\".mdb\tsequential\t101\t20\t3\t2\t66.7\t30\tleft",
                          "",
                          "topic\tanswered\tright\tpercent\ttrend",
                          // The general verbs row counts every verb answer, as its Practise opens every verb item.
                          "Verbs\t4\t2\t50\t0",
                          "If clauses\t4\t2\t50\t0",
                          "Other items\t1\t1\t100\t",
                          ""}));
}

void TestBankTool::historyExportsCsv()
{
    fixture::Fixture fx;
    const QString path = twoTests(fx);
    const QString csv = fx.path("results.csv");
    // With --csv the rows go to the file, and standard output gets only the file's path and the
    // test count.
    const Run run = tool({"history", path, "--csv", csv});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, csv + ": 2 tests\n");
    // The convention of every CSV of the tool: a byte-order mark, CRLF, local date-times a spreadsheet reads.
    const QByteArray bytes = fixture::fileBytes(csv);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // mid(3) drops the three byte-order-mark bytes. Splitting on CRLF gives the header, the two
    // tests and an empty string after the last CRLF: four parts.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString("started,database,order,starting point,delay s,items,right,percent,duration s,ending"));
    // The database name is quoted with its inner quotes doubled, and the start time gains seconds.
    QCOMPARE(lines[2], QString("2024-05-02 17:30:00,\"tests, \"\"B\"\".mdb\",sequential,101,20,3,2,66.7,30,left"));
    QCOMPARE(lines[3], QString());
}

void TestBankTool::historyRefuses_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("error");

    QTest::addRow("missing file") << "missing" << QStringList() << "error: no results file";
    QTest::addRow("not a results file") << "shopping list" << QStringList() << "cannot be read as a results file";
    QTest::addRow("CSV into a missing folder") << "results" << QStringList({"--csv", "/nonexistent/out.csv"})
                                               << "error: cannot write /nonexistent/out.csv";
    QTest::addRow("unknown option") << "results" << QStringList({"--xml", "out.xml"})
                                    << "tetraquiz-db history: unknown option --xml\nsee tetraquiz-db history --help\n";
    QTest::addRow("CSV without a path") << "results" << QStringList({"--csv"}) << "history: --csv needs a value\n";
}

void TestBankTool::historyRefuses()
{
    QFETCH(QString, file);
    QFETCH(QStringList, extra);
    QFETCH(QString, error);

    fixture::Fixture fx;
    // Rows start from a missing path. "results" and "shopping list" replace it with a real results
    // file or a corrupt one.
    QString path = fx.path("missing.db");
    if (file == "results")
        path = twoTests(fx);
    else if (file == "shopping list")
        path = fx.corruptFile("list.db");
    const Run run = tool(QStringList({"history", path}) + extra);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    // On refusal nothing goes to standard output.
    QCOMPARE(run.out, QString());
}

QTEST_GUILESS_MAIN(TestBankTool)
#include "tst_banktool.moc"
