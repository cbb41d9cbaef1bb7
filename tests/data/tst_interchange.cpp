/*
 * Tests importing items from five formats and exporting them with a selection. Malformed input is
 * refused with its line and reason, and the bank file stays byte for byte as it was. A gap in any
 * notation is stored as "..." before punctuation, skipInvalid writes the valid rows, and
 * unreadable or oversized sources and read-only banks fail without writing. New items get numbers
 * above the highest and distinct order keys, which keep runs of one right letter to at most three.
 * Each test builds its own bank in a fixture, opens it with Database, runs importFile and reads
 * the rows back with readQuestions.
 */
#include "data/database.h"
#include "data/dberror.h"
#include "data/orderkey.h"
#include "data/selections.h"
#include "interchangecases.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/csvformat.h"
#include "data/interchange/itemrows.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace tq;
using namespace tq::interchange;
using namespace tq::test;

class TestInterchange : public QObject {
    Q_OBJECT
private slots:
    void refusesMalformedInput_data();
    void refusesMalformedInput();
    void gapBeforePunctuation_data();
    void gapBeforePunctuation();
    void skipInvalidWritesTheValidItems();
    void readOnlyDatabaseStaysAsItWas();
    void unreadableSources_data();
    void unreadableSources();
    void orderKeysRunOutAboveTheHighest();
    void newItemsGetFreeNumbersAndOrderKeys();
    void newOrderKeysKeepLetterRuns_data();
    void newOrderKeysKeepLetterRuns();
    void optionsSetLevelAndTopic();
    void exportSelectsWithCriteria();
};

void TestInterchange::refusesMalformedInput_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    const QByteArray gift = "// first\nShe {=goes ~go ~gone ~going} to school.\n\n";
    QTest::addRow("gift: three options") << Format::Gift << gift + "She {=goes ~go ~gone} home." << 4 << "3 options, not four";
    QTest::addRow("gift: five options") << Format::Gift << gift + "She {=a ~b ~c ~d ~e} home." << 4 << "5 options, not four";
    QTest::addRow("gift: no right answer") << Format::Gift << gift + "She {~a ~b ~c ~d} home." << 4 << "no right answer";
    QTest::addRow("gift: two right answers") << Format::Gift << gift + "She {=a =b ~c ~d} home." << 4 << "2 right answers";
    QTest::addRow("gift: true/false") << Format::Gift << gift + "Grass is green.{TRUE}" << 4 << "true/false";
    QTest::addRow("gift: numerical") << Format::Gift << gift + "Pi is {#3.14:0.01}." << 4 << "numerical";
    QTest::addRow("gift: matching") << Format::Gift << gift + "Match {=a -> 1 =b -> 2}" << 4 << "matching";
    QTest::addRow("gift: essay") << Format::Gift << gift + "Write about it.{}" << 4 << "essay";
    QTest::addRow("gift: no block") << Format::Gift << gift + "She goes home." << 4 << "no answer block";
    QTest::addRow("gift: block not closed") << Format::Gift << gift + "She {=a ~b ~c ~d home.\nYes." << 4 << "not closed";
    QTest::addRow("gift: two blocks") << Format::Gift << gift + "She {=a ~b ~c ~d} and {=a ~b ~c ~d}." << 4 << "more than one";
    // Ten copies of "bbbbbbbbb " make 100 characters; the final "b" makes option B's filler 101,
    // one more than its field holds.
    QTest::addRow("gift: filler too long") << Format::Gift << gift + "She {=a ~" + QByteArray("bbbbbbbbb ").repeated(10) + "b ~c ~d}." << 4
                                           << "option B has 101 characters; its field holds 100";
    QTest::addRow("gift: unknown topic") << Format::Gift << gift + "$CATEGORY: tetraquiz/topic Astrology\n\nShe {=a ~b ~c ~d}."
                                         << 6 << "unknown topic 'Astrology'";
    QTest::addRow("gift: level out of range") << Format::Gift << gift + "$CATEGORY: level 7\nShe {=a ~b ~c ~d}." << 5
                                              << "level '7' is not 1, 2 or 3";
    const QByteArray aiken = "She ... to school.\nA) go\nB. goes\nC) gone\nD) going\nANSWER: B\n\n";
    QTest::addRow("aiken: three options") << Format::Aiken << aiken + "Q ...?\nA) a\nB) b\nC) c\nANSWER: A" << 8 << "3 options, not four";
    QTest::addRow("aiken: answer names no option") << Format::Aiken << aiken + "Q ...?\nA) a\nB) b\nC) c\nD) d\nANSWER: E" << 8
                                                   << "the answer 'E' is not one of A, B, C, D";
    QTest::addRow("aiken: no answer line") << Format::Aiken << aiken + "Q ...?\nA) a\nB) b\nC) c\nD) d\n" << 8 << "no \"ANSWER:\" line";
    QTest::addRow("aiken: options out of order") << Format::Aiken << aiken + "Q ...?\nA) a\nC) b\nB) c\nD) d\nANSWER: A" << 8
                                                 << "option C stands where option B belongs";
    QTest::addRow("aiken: no gap") << Format::Aiken << aiken + "She goes home.\nA) a\nB) b\nC) c\nD) d\nANSWER: A" << 8 << "no gap";
    QTest::addRow("aiken: same options") << Format::Aiken << aiken + "Q ...?\nA) a\nB) b\nC) a\nD) d\nANSWER: A" << 8
                                         << "options A and C are the same";
    // The sentence has two gaps, so every option must have two parts split by " / ". B has one.
    QTest::addRow("aiken: parts do not fit the gaps") << Format::Aiken << aiken + "Q ... and ...?\nA) a / b\nB) b\nC) c / d\nD) d / e\nANSWER: A"
                                                      << 8 << "option B does not have one part per gap: 1 part for the 2 gaps found";
    // The written "___" and the answer block count as two gaps.
    QTest::addRow("gift: a second gap before the stop") << Format::Gift << gift + "He was from ___ or {=a ~b ~c ~d}."
                                                        << 4 << "option A does not have one part per gap: 1 part for the 2 gaps found";
    QTest::addRow("aiken: unknown topic") << Format::Aiken << aiken + "Q ...?\nA) a\nB) b\nC) c\nD) d\nANSWER: A\nTOPIC: zz" << 8
                                          << "unknown topic 'zz'";
    const QByteArray csv = "sentence,a,b,c,d,answer\r\n\"She ...,\nthen\",go,goes,gone,going,B\r\n";
    QTest::addRow("csv: no answer column") << Format::Csv << QByteArray("sentence,a,b,c,d\n... x,a,b,c,d") << 1 << "no column 'answer'";
    QTest::addRow("csv: unknown column") << Format::Csv << QByteArray("sentence,a,b,c,d,answer,colour\n") << 1 << "unknown column 'colour'";
    QTest::addRow("csv: too few fields") << Format::Csv << csv + "She ...,a,b,c,A\r\n" << 4 << "5 fields, but the header has 6";
    QTest::addRow("csv: quote not closed") << Format::Csv << csv + "\"She ...,a,b,c,d,A\r\n" << 4 << "not closed";
    QTest::addRow("csv: text after a quote") << Format::Csv << csv + "\"She\" ...,a,b,c,d,A\r\n" << 4 << "follows the closing quote";
    // "Long x" is 6 characters, the 49 repeats less the last space are 391, and " ..." is 4, so
    // the sentence has 401.
    QTest::addRow("csv: sentence too long") << Format::Csv << csv + "Long x" + QByteArray("xxxxxxx ").repeated(49).chopped(1) + " ...,a,b,c,d,A\r\n" << 4
                                            << "the sentence has 401 characters; its field holds 400";
    QTest::addRow("csv: no right answer") << Format::Csv << csv + "She ...,a,b,c,d,\r\n" << 4 << "no right answer";
    QTest::addRow("csv: bad UTF-8") << Format::Csv << csv + "She \xff ...,a,b,c,d,A\r\n" << 4 << "byte 0xff is no UTF-8 text";
    // The length is given so the array keeps the bytes after the embedded NUL: 21 bytes in all.
    QTest::addRow("csv: NUL byte") << Format::Csv << csv + QByteArray("She \0 ...,a,b,c,d,A\r\n", 21) << 4 << "NUL";
    // The 41 q's form one word too long to wrap.
    QTest::addRow("aiken: word too long to wrap") << Format::Aiken << aiken + "Q ... " + QByteArray(41, 'q') + "\nA) a\nB) b\nC) c\nD) d\nANSWER: A"
                                                  << 8 << "the sentence has an unbroken run of 41 characters";
    QTest::addRow("gift: replacement character") << Format::Gift << gift + "She {=a ~b \xEF\xBF\xBD ~c ~d}." << 4
                                                 << "a replacement character U+FFFD";
    QTest::addRow("csv: control character") << Format::Csv << csv + "She ... \x01,a,b,c,d,A\r\n" << 4
                                            << "a control character U+0001";
    QTest::addRow("moodlexml: control character from an entity")
        << Format::MoodleXml
        << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\"><questiontext><text>She ... "
                      "&amp;#7;home</text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer><answer fraction=\"0\"><text>c</text></answer><answer "
                      "fraction=\"0\"><text>d</text></answer></question>\n</quiz>\n")
        << 3 << "the sentence has a control character U+0007";
    // [html] makes the text go through htmlText, which keeps &#0; as written, so the sentence is
    // refused for it.
    QTest::addRow("gift: a reference to NUL") << Format::Gift << gift + "[html]She &#0;{=goes ~go ~gone ~going} home." << 4
                                              << "the sentence has a character reference &#0; that names no character";
    QTest::addRow("moodlexml: a surrogate from an entity")
        << Format::MoodleXml
        << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n<question type=\"multichoice\"><questiontext><text>She ... "
                      "&amp;#xD800;home</text></questiontext><answer fraction=\"100\"><text>a</text></answer><answer "
                      "fraction=\"0\"><text>b</text></answer><answer fraction=\"0\"><text>c</text></answer><answer "
                      "fraction=\"0\"><text>d</text></answer></question>\n</quiz>\n")
        << 3 << "the sentence has a character reference &#xD800; that names no character";
    // Only a UTF-8 byte order mark: no items, and no line to blame, so the line is 0.
    QTest::addRow("csv: empty file") << Format::Csv << QByteArray("\xEF\xBB\xBF") << 0 << "holds no items";
    const QByteArray bank = "sorszam: 1\nszint: 2\nkulcs1: 1\nkulcs2: a\nsorrend2: 5\nmondat: She ... home.\na: go\nb: goes\n"
                            "c: gone\nd: going\nfelelet2: B\nfelelet1: She goes home.\n\n";
    QTest::addRow("bank: line missing") << Format::Bank << bank + "sorszam: 2\nszint: 2\n" << 14 << "an item has 2 lines";
    QTest::addRow("bank: unknown topic") << Format::Bank << QByteArray(bank).replace("kulcs1: 1", "kulcs1: z") << 1
                                         << "unknown topic 'za'";
}

void TestInterchange::refusesMalformedInput()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    fixture::Fixture fx;
    // The bank already holds three items, so the byte comparison shows that a refused import
    // leaves existing rows untouched.
    const QString path = fx.questionDb("bank.mdb", fixture::items(3));
    const QByteArray before = fixture::fileBytes(path);
    const QString source = writeFile(fx, QStringLiteral("items.") + extension(format), text);
    auto db = Database::open(path);
    const ImportReport report = importFile(*db, source, formatOnly(format), middleDraw);
    QVERIFY(report.outcome == ImportReport::Outcome::NothingWritten);
    QCOMPARE(report.imported, 0);
    QStringList notes;
    for (const Note& note : report.refused)
        notes << noteText("items", note);
    // Passes if any refusal matches both the line and the reason. On failure it prints every
    // refusal.
    QVERIFY2(std::any_of(report.refused.begin(), report.refused.end(),
                         [&](const Note& n) { return n.line == line && n.message.contains(reason); }),
             qPrintable(notes.join("\n")));
    // The database is closed before the bytes are compared, so anything it still held has reached
    // the file.
    db.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

// Every punctuation mark that may follow a gap, the gap written in each of a
// format's notations: the gap is stored "..." right before the mark.
void TestInterchange::gapBeforePunctuation_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("gap");   // the gap as the file writes it; "{}" for GIFT's answer block
    // "[[4]]" is written only in gapselect questions, which are built differently from the
    // multichoice ones below.
    const std::vector<std::pair<Format, QStringList>> notations = {
        {Format::Gift, {"{}", "___", "...", QStringLiteral("\u2026")}},
        {Format::Aiken, {"...", "____", QStringLiteral("\u2026")}},
        {Format::Csv, {"...", "__"}},
        {Format::MoodleXml, {"...", "___", "[[4]]"}},
        {Format::Bank, {"..."}},
    };
    for (const auto& [format, gaps] : notations)
        for (const QString& gap : gaps)
            QTest::addRow("%s: %s", qPrintable(formatName(format)), qPrintable(gap)) << format << gap;
}

void TestInterchange::gapBeforePunctuation()
{
    QFETCH(Format, format);
    QFETCH(QString, gap);
    // Ten marks, each ending a sentence and standing mid-sentence, give twenty items per row.
    const QStringList marks = {".", ",", "?", "!", ";", ":", ")", "\"", "'", QStringLiteral("\u201D")};
    const QStringList fillers = {"Rome", "Paris", "Oslo", "Nazareth"};
    QString text = format == Format::Csv ? QStringLiteral("sentence,a,b,c,d,answer\n") : QString();
    int number = 0;
    for (const QString& mark : marks) {
        // A mark in the middle of the sentence, and one at its end.
        for (const QString& rest : {QStringLiteral(" he said."), QString()}) {
            ++number;
            const QString before = QStringLiteral("He was from ");
            const QString after = mark + rest;
            const QString written = before + gap + after;
            switch (format) {
            case Format::Gift:
                // GIFT needs ":" escaped. With "{}" the answer block itself is the gap. With any
                // other notation, the written gap stays in the sentence and the block follows it.
                text += gap == QLatin1String("{}")
                            ? before + "{~Rome ~Paris ~Oslo =Nazareth}" + QString(after).replace(":", "\\:") + "\n\n"
                            : QString(written).replace(":", "\\:") + " {~Rome ~Paris ~Oslo =Nazareth}\n\n";
                break;
            case Format::Aiken: text += written + "\nA) Rome\nB) Paris\nC) Oslo\nD) Nazareth\nANSWER: D\n\n"; break;
            // Nazareth is always the right answer, D, so the solution tells the filler was put in
            // the gap.
            case Format::Csv: text += csvRecord({written, "Rome", "Paris", "Oslo", "Nazareth", "D"}); break;
            case Format::MoodleXml:
                text += gap.startsWith("[[")
                            ? "<question type=\"gapselect\"><questiontext format=\"html\"><text><![CDATA[<p>" + written
                                  + "</p>]]></text></questiontext><selectoption><text>Rome</text><group>1</group>"
                                    "</selectoption><selectoption><text>Paris</text><group>1</group></selectoption>"
                                    "<selectoption><text>Oslo</text><group>1</group></selectoption><selectoption>"
                                    "<text>Nazareth</text><group>1</group></selectoption></question>\n"
                            : "<question type=\"multichoice\"><questiontext format=\"html\"><text><![CDATA[" + written
                                  + "]]></text></questiontext><answer fraction=\"0\"><text>Rome</text></answer>"
                                    "<answer fraction=\"0\"><text>Paris</text></answer><answer fraction=\"0\"><text>"
                                    "Oslo</text></answer><answer fraction=\"100\"><text>Nazareth</text></answer>"
                                    "</question>\n";
                break;
            case Format::Bank:
                // The running count fills both sorszam and sorrend2, so each bank item gets its
                // own value there.
                text += QStringLiteral("sorszam: %1\nszint: 2\nkulcs1: 1\nkulcs2: a\nsorrend2: %1\nmondat: %2\n"
                                       "a: Rome\nb: Paris\nc: Oslo\nd: Nazareth\nfelelet2: D\nfelelet1: x\n\n")
                            .arg(number).arg(written);
                break;
            }
        }
    }
    if (format == Format::MoodleXml)
        text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + text + "</quiz>\n";
    fixture::Fixture fx;
    const QString source = writeFile(fx, QStringLiteral("items.") + extension(format), text.toUtf8());
    auto db = Database::open(fx.questionDb("bank.mdb", {}));
    const ImportReport report = importFile(*db, source, formatOnly(format), middleDraw);
    QStringList notes;
    for (const Note& note : report.refused)
        notes << noteText("items", note);
    QVERIFY2(report.outcome == ImportReport::Outcome::Imported, qPrintable(notes.join("\n")));
    const std::vector<QuestionRecord> items = readQuestions(*db);
    QCOMPARE(int(items.size()), 2 * int(marks.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        // Items come back in file order: i / 2 picks the mark, and an even i is the mid-sentence
        // variant.
        const QString after = marks.at(int(i / 2)) + (i % 2 == 0 ? QStringLiteral(" he said.") : QString());
        QCOMPARE(items[i].sentence, "He was from ..." + after);
        QCOMPARE(items[i].solution, "He was from Nazareth" + after);
        // One gap means the notation became exactly one "...", even beside a mark.
        QCOMPARE(gapCount(items[i].sentence), 1);
    }
}

void TestInterchange::skipInvalidWritesTheValidItems()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("bank.mdb", fixture::items(2));
    const QString source = writeFile(fx, "items.csv",
                                     "answer,sentence,a,b,c,d,level\n"
                                     "A,One ... here.,a,b,c,d,1\n"
                                     "A,Two here.,a,b,c,d,1\n"
                                     "c,Three ___ here.,a,b,c,d,3\n"
                                     "A,Four ... here.,a,b,c,d,4\n"
                                     "A,Five \xff ... here.,a,b,c,d,2\n");
    auto db = Database::open(path);
    ImportOptions options = formatOnly(Format::Csv);
    options.skipInvalid = true;
    const ImportReport report = importFile(*db, source, options, middleDraw);
    QVERIFY(report.outcome == ImportReport::Outcome::SomeLeftOut);
    QCOMPARE(report.imported, 2);
    QCOMPARE(report.refused.size(), size_t(3));
    QCOMPARE(report.refused[0].line, 3);
    QCOMPARE(report.refused[1].line, 5);
    QCOMPARE(report.refused[2].line, 6);
    const std::vector<QuestionRecord> items = readQuestions(*db);
    QCOMPARE(items.size(), size_t(4));
    // The solution fills the gap with option A's filler, "a".
    QCOMPARE(items[2].solution, QString("One a here."));
    // The ___ gap is stored as "...", and the lowercase c is stored as C.
    QCOMPARE(items[3].sentence, QString("Three ... here."));
    QCOMPARE(items[3].answer, QString("C"));
    QCOMPARE(items[3].level, 3);
}

void TestInterchange::readOnlyDatabaseStaysAsItWas()
{
    fixture::Fixture fx;
    const QString path = fx.readOnlyCopy(fx.questionDb("bank.mdb", fixture::items(2)), "locked.mdb");
    const QByteArray before = fixture::fileBytes(path);
    const QString source = writeFile(fx, "items.csv", "sentence,a,b,c,d,answer\nOne ... here.,a,b,c,d,A\n");
    auto db = Database::open(path);
    try {
        // A read-only bank makes importFile throw a DbError of kind Refused rather than return a
        // report.
        importFile(*db, source, {}, middleDraw);
        QFAIL("a read-only file took the items");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::Refused);
        QVERIFY(e.message().contains("cannot be written"));
    }
    db.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestInterchange::unreadableSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing") << "missing" << "cannot be read";
    QTest::addRow("a folder") << "folder" << "cannot be read";
    QTest::addRow("larger than the limit") << "large" << "larger than 32 MB";
}

void TestInterchange::unreadableSources()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    fixture::Fixture fx;
    const QString path = fx.questionDb("bank.mdb", fixture::items(2));
    const QByteArray before = fixture::fileBytes(path);
    QString source = fx.path("items.csv");
    // A folder under the source's name cannot be read as a file.
    if (kind == "folder")
        QDir(fx.dir()).mkdir("items.csv");
    if (kind == "large") {
        QFile file(source);
        // Resizing to one byte past kLargestSource makes the file too large without writing
        // content.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kLargestSource + 1));
    }
    auto db = Database::open(path);
    const ImportReport report = importFile(*db, source, {}, middleDraw);
    QVERIFY(report.outcome == ImportReport::Outcome::Unreadable);
    QCOMPARE(report.refused.size(), size_t(1));
    QVERIFY2(report.refused.front().message.contains(reason), qPrintable(report.refused.front().message));
    db.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

void TestInterchange::orderKeysRunOutAboveTheHighest()
{
    std::set<int> used = {5000};
    for (int key = 1; key <= 2998; ++key)
        used.insert(key);
    // Keys 1 to 2998 and 5000 are taken, so 2999 and 3000 are the only free keys in the range.
    // 0.99 takes the higher and 0.0 the lower. After that the range is empty, and the draws of 0.5
    // get 5001 and 5002, just above the highest key used.
    OrderKeyPool pool(used);
    const QList<int> drawn = {pool.draw(0.99), pool.draw(0.0), pool.draw(0.5), pool.draw(0.5)};
    QCOMPARE(drawn, (QList<int>{3000, 2999, 5001, 5002}));
}

void TestInterchange::newItemsGetFreeNumbersAndOrderKeys()
{
    fixture::Fixture fx;
    std::vector<QuestionRecord> old = fixture::items(3);
    // Numbers 1, 2 and 7 are taken; new items are numbered from 8, not in the gap from 3 to 6.
    old[2].number = 7;   // a gap in the numbers
    old[2].orderKey = 1500;
    const QString path = fx.questionDb("bank.mdb", old);
    QString csv = "sentence,a,b,c,d,answer\n";
    for (int i = 0; i < 40; ++i)
        csv += QStringLiteral("Item %1 ... here.,a,b,c,d,A\n").arg(i);
    const QString source = writeFile(fx, "items.csv", csv.toUtf8());
    auto db = Database::open(path);
    QCOMPARE(importFile(*db, source, {}, middleDraw).imported, 40);
    const std::vector<QuestionRecord> items = readQuestions(*db);
    QSet<int> orderKeys;
    for (size_t i = 3; i < items.size(); ++i) {
        // The 40 new items are numbered 8 to 47, in file order.
        QCOMPARE(items[i].number, 8 + int(i) - 3);
        QVERIFY(items[i].orderKey >= 1 && items[i].orderKey <= 3000);
        // A file without level or topic columns gives level 2 and no topic.
        QCOMPARE(items[i].level, 2);
        QCOMPARE(items[i].topicGroup, QString());
        orderKeys.insert(items[i].orderKey);
    }
    for (const QuestionRecord& r : old)
        orderKeys.insert(r.orderKey);
    // As many distinct keys as items means no new key repeats an old one or another new one.
    QCOMPARE(orderKeys.size(), int(items.size()));
}

// The longest run of one right letter in sorrend2 order among the items
// `holds` takes.
int longestRun(std::vector<QuestionRecord> items, const std::function<bool(const QuestionRecord&)>& holds)
{
    std::sort(items.begin(), items.end(), [](const auto& x, const auto& y) { return x.orderKey < y.orderKey; });
    int longest = 0;
    int run = 0;
    QString letter;
    for (const QuestionRecord& r : items) {
        if (!holds(r))
            continue;
        run = r.answer == letter ? run + 1 : 1;
        letter = r.answer;
        longest = std::max(longest, run);
    }
    return longest;
}

void TestInterchange::newOrderKeysKeepLetterRuns_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("sameDraw");   // the draw always 0.5, as a test's random source may give
    QTest::addRow("random draws") << 7u << false;
    QTest::addRow("the same draw every time") << 11u << true;
}

// A teacher's file where most right answers are A, some items without a
// topic: every order the screens show keeps runs of at most three.
void TestInterchange::newOrderKeysKeepLetterRuns()
{
    QFETCH(quint32, seed);
    QFETCH(bool, sameDraw);
    QRandomGenerator random(seed);
    fixture::Fixture fx;
    std::vector<QuestionRecord> valid = fixture::items(12);
    for (size_t i = 0; i < valid.size(); ++i)
        valid[i].answer = QString(QStringLiteral("ABCD").at(int(i % 4)));
    const QString path = fx.questionDb("bank.mdb", valid);
    QString csv = "sentence,a,b,c,d,answer,level,topic\n";
    const QStringList topics = {"1a", "1d", "2", "a1", ""};
    for (int i = 0; i < 80; ++i)
        csv += QStringLiteral("Item %1 ... here.,a,b,c,d,%2,%3,%4\n")
                   .arg(i)
                   .arg(QStringLiteral("AAABCD").at(int(random.bounded(6))))
                   .arg(1 + random.bounded(3))
                   .arg(topics.at(int(random.bounded(int(topics.size())))));
    auto db = Database::open(path);
    // A second generator with the same seed supplies the draws, apart from the one that wrote the
    // file.
    QRandomGenerator draws(seed);
    const ImportReport report = importFile(*db, writeFile(fx, "items.csv", csv.toUtf8()), {},
                                           [&] { return sameDraw ? 0.5 : draws.generateDouble(); });
    QCOMPARE(report.imported, 80);
    const std::vector<QuestionRecord> items = readQuestions(*db);
    // Runs are checked across the whole bank, within each level and within each topic row, as
    // topicRowHolds decides membership.
    QCOMPARE(longestRun(items, [](const QuestionRecord&) { return true; }) <= 3, true);
    for (int level = 1; level <= 3; ++level)
        QVERIFY2(longestRun(items, [&](const QuestionRecord& r) { return r.level == level; }) <= 3,
                 qPrintable(QStringLiteral("level %1").arg(level)));
    for (int row = 0; row < int(topicTable().size()); ++row)
        QVERIFY2(longestRun(items, [&](const QuestionRecord& r) { return topicRowHolds(row, r.topicGroup, r.topicKey); }) <= 3,
                 qPrintable(QStringLiteral("topic row %1").arg(row)));
}

void TestInterchange::optionsSetLevelAndTopic()
{
    fixture::Fixture fx;
    // The first import takes level and topic from the file: level 1 with Modals gives "1d", and
    // empty cells give level 2 and no topic. The second import's options override both rows to
    // level 3 and Idioms, "a1", even where the file gives values.
    const QString source = writeFile(fx, "items.csv", "sentence,a,b,c,d,answer,level,topic\n"
                                                      "One ... here.,a,b,c,d,A,1,Modals\n"
                                                      "Two ... here.,a,b,c,d,A,,\n");
    auto db = Database::open(fx.questionDb("bank.mdb", {}));
    QCOMPARE(importFile(*db, source, {}, middleDraw).imported, 2);
    ImportOptions options;
    options.level = 3;
    options.topic = topicNamed("Idioms");
    QCOMPARE(importFile(*db, source, options, middleDraw).imported, 2);
    const std::vector<QuestionRecord> items = readQuestions(*db);
    const QList<QStringList> got = {{QString::number(items[0].level), items[0].topicGroup + items[0].topicKey},
                                    {QString::number(items[1].level), items[1].topicGroup + items[1].topicKey},
                                    {QString::number(items[2].level), items[2].topicGroup + items[2].topicKey},
                                    {QString::number(items[3].level), items[3].topicGroup + items[3].topicKey}};
    const QList<QStringList> expected = {{"1", "1d"}, {"2", ""}, {"3", "a1"}, {"3", "a1"}};
    QCOMPARE(got, expected);
}

void TestInterchange::exportSelectsWithCriteria()
{
    fixture::Fixture fx;
    auto db = Database::openReadOnly(fx.questionDb("bank.mdb", fixture::items(9)));
    // The condition selects the three level-2 items among the fixture's nine.
    const ExportReport report = exportItems(*db, fx.path("level2.csv"), Format::Csv, "szint = 2");
    QCOMPARE(report.exported, 3);
    // A condition widened by "Or 1 = 1" throws a DbError, and no file is created.
    QVERIFY_THROWS_EXCEPTION(DbError, exportItems(*db, fx.path("bad.csv"), Format::Csv, "szint = 2 Or 1 = 1"));
    QVERIFY(!QFile::exists(fx.path("bad.csv")));
}

QTEST_GUILESS_MAIN(TestInterchange)
#include "tst_interchange.moc"
