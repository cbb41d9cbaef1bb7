/*
 * Exports items in every format listed by formatTable() into a file, imports that file into an
 * empty bank, and compares the items field by field. Fixed cases and explainedItems() cover chosen
 * hard inputs. HostileItems builds 60 seeded random items per seed from words full of format
 * marks, and a right filler that the import moves back is allowed for. Two further tests check
 * that Aiken drops explanations and notes with one warning each, and that formats without line
 * breaks turn them into blanks.
 */
#include "data/database.h"
#include "interchangecases.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemrows.h"
#include "data/selections.h"

#include <QRandomGenerator>

#include <QtTest>

using namespace tq;
using namespace tq::interchange;
using namespace tq::test;

namespace {

// Returns an empty string when all twelve fields match, and otherwise both rows joined by "came
// back as" for the failure message. Identity is not compared here.
QString sameAs(const QuestionRecord& x, const QuestionRecord& y)
{
    const QStringList a = {x.sentence, x.a, x.b, x.c, x.d, x.answer, x.solution, QString::number(x.level), x.topicGroup,
                           x.topicKey, x.explanation, storedNotes(x.notes)};
    const QStringList b = {y.sentence, y.a, y.b, y.c, y.d, y.answer, y.solution, QString::number(y.level), y.topicGroup,
                           y.topicKey, y.explanation, storedNotes(y.notes)};
    return a == b ? QString() : a.join(QLatin1Char('|')) + QStringLiteral("\n  came back as\n") + b.join(QLatin1Char('|'));
}

// Text of `length` characters in words of nine letters, as long as a field holds.
QString longText(int length, QChar letter)
{
    QString out;
    while (out.size() < length)
        out += out.size() % 10 == 9 ? QChar(QLatin1Char(' ')) : letter;
    return out.trimmed().size() == length ? out : out.left(length - 1) + letter;
}

// "Long " (5), 389 letters and " ... ." (6) make 400 characters.
const QString kLongSentence = QStringLiteral("Long ") + longText(389, QLatin1Char('x')) + QStringLiteral(" ... .");

QuestionRecord explained(QuestionRecord r, const QString& why)
{
    r.explanation = why;
    return r;
}

// The item with a note on each wrong filler, in the marks that GIFT and
// Moodle give a meaning to inside an answer's feedback.
QuestionRecord noted(QuestionRecord r)
{
    // One template per option, with %1 filled by that option's filler.
    const QString marks[4] = {QStringLiteral("'%1' fails: {x} = ~y #z \\ :: <b>bold</b> & more."),
                              QStringLiteral("'%1' is wrong here, as 'Zoë' knows."), QStringLiteral("=%1 is no formula; %1."),
                              QStringLiteral("Not '%1', \"quoted\"; semi;colon, comma.")};
    for (int k = 0; k < 4; ++k)
        if (QChar(QLatin1Char('A' + char(k))) != r.answer)
            r.notes[std::size_t(k)] = marks[k].arg(r.filler(k));
    return r;
}

// The item with its right filler under `letter`, the filler there in its place.
QuestionRecord rightAt(QuestionRecord r, const QString& letter)
{
    // Swaps the right filler with the one under `letter`. For example, answer B with letter D
    // swaps b and d; the same letter swaps a field with itself and changes nothing. Both letters
    // must be one of A to D.
    QString* fillers[] = {&r.a, &r.b, &r.c, &r.d};
    std::swap(*fillers[QStringLiteral("ABCD").indexOf(r.answer)], *fillers[QStringLiteral("ABCD").indexOf(letter)]);
    r.answer = letter;
    return r;
}

// Explanations as teachers write them, with every mark a format gives a
// meaning to. One item in several letters: a topic row of seven items right
// at one letter would break the letter-run rule.
std::vector<QuestionRecord> explainedItems()
{
    // The seven items answer B, C, D, A, B, C and D. Six carry an explanation and three carry
    // notes (the first, third and seventh), which are the counts the Aiken test expects.
    const QuestionRecord plain = item("She ... to school every day.", {"go", "goes", "going", "gone"}, "B", 1, "1", "a");
    return {noted(explained(plain, "With 'she' the present simple adds -s: 'goes', not 'go'.")),
            explained(rightAt(plain, "C"), "Marks as text: {x} = ~y #z #### \\ :: 50% // end, \"quoted\"; semi;colon."),
            noted(explained(rightAt(plain, "D"), "=SUM(A1) and +1, -1, @home are no formulas here.")),
            explained(rightAt(plain, "A"), "'She' starts with a quote, and so does the end: 'goes'"),
            explained(plain, "Zoë's café in Łódź: 'está' and 東京, 😀 too."),
            explained(rightAt(plain, "C"), longText(kLongestExplanation - 1, QLatin1Char('w')) + QLatin1Char('.')),
            noted(rightAt(plain, "D"))};
}

// Words with every mark that some format gives a meaning to, where it means
// most: at the start of a line, an option or a field.
const QStringList kHostileWords = {
    "//", "%50%", "%-25%", "::", "$CATEGORY:", "{", "}", "=", "~", "#", "####", ":", "\\", "\\n", "\\:", "->",
    "\"", "\"\"", ",", ";", "'", "'=SUM(A1)", "=1+1", "+1", "-2", "@home", "A)", "B.", "ANSWER:", "ANSWER: C",
    "LEVEL: 3", "TOPIC: Modals", "sorszam: 9", "edition: 4", "[html]", "[plain]", "<b>", "</p>", "<br>", "&amp;",
    "&nbsp;", "&#32;", "]]>", "<![CDATA[", "[[1]]", "<quiz>", "&lt;", "x\ty", "Zoë", "café", "Łódź", "東京", "😀",
    "naïve", "ß", "she", "goes", "home", "to", "the", "we", "went", "¿qué?", "«oui»"};

// A seeded, hostile item that a format can hold: its values trimmed, as
// every import stores them, and line breaks only where the format keeps them.
class HostileItems {
public:
    // The generator is seeded, so the same seed and format give the same items.
    HostileItems(quint32 seed, const FormatRow& format) : random_(seed), format_(format) {}

    QuestionRecord next()
    {
        // Each item has one or two gaps, and each gap may carry one of nine punctuation marks
        // right after it.
        const int gaps = 1 + int(random_.bounded(2));
        QStringList parts;
        for (int gap = 0; gap < gaps; ++gap) {
            // A gap at the start, in the middle or at the end, often right before a mark.
            if (gap > 0 || random_.bounded(3) > 0)
                parts << words(1, 4);
            parts << kGap + (random_.bounded(2) ? QString(QStringLiteral(".,?!;:)\"'").at(int(random_.bounded(9))))
                                                : QString());
        }
        if (random_.bounded(3) > 0)
            parts << words(1, 4);
        QuestionRecord r;
        r.sentence = parts.join(separator());
        QStringList fillers;
        // Each filler has one part per gap, joined by " / ". A candidate equal to an earlier one
        // after simplified() is drawn again, so the four differ even when blanks are ignored.
        while (fillers.size() < 4) {
            QStringList filler;
            for (int gap = 0; gap < gaps; ++gap)
                filler << words(1, 3);
            const QString text = filler.join(QStringLiteral(" / "));
            if (std::none_of(fillers.begin(), fillers.end(), [&](const QString& f) { return f.simplified() == text.simplified(); }))
                fillers << text;
        }
        r.a = fillers.at(0);
        r.b = fillers.at(1);
        r.c = fillers.at(2);
        r.d = fillers.at(3);
        const int right = int(random_.bounded(4));
        r.answer = QString(QChar(QLatin1Char('A' + char(right))));
        // The solution is built from the sentence and the right filler with fillGaps.
        r.solution = fillGaps(r.sentence, fillers.at(right));
        r.level = 1 + int(random_.bounded(3));
        // The draw covers the table's size plus two values: one of the table's rows, group "2"
        // with key "x" for the value equal to the size, and an empty topic for the value after it.
        const int topic = int(random_.bounded(int(topicTable().size()) + 2));
        if (topic < int(topicTable().size())) {
            r.topicGroup = topicTable()[size_t(topic)].topicGroup;
            r.topicKey = topicTable()[size_t(topic)].topicKey;
        } else if (topic == int(topicTable().size())) {
            r.topicGroup = "2";   // a group of one topic keeps any second key
            r.topicKey = "x";
        }
        // Three items in four get an explanation, only in formats that hold one. It is cut to the
        // longest length, then trimmed, since the cut may end on a blank.
        if (format_.holdsExplanations && random_.bounded(4) > 0)
            r.explanation = words(3, 12).left(kLongestExplanation).trimmed();
        return r;
    }

private:
    QString separator()
    {
        // Six choices, with the single blank listed three times. Where the format has no line
        // breaks, the last choice is a blank as well, so a single blank comes four times in six.
        const QStringList blanks = {" ", " ", " ", "  ", "\t", format_.holdsLineBreaks ? "\n" : " "};
        return blanks.at(int(random_.bounded(int(blanks.size()))));
    }

    QString words(int fewest, int most)
    {
        QString out;
        // bounded(most - fewest + 1) gives 0 to most - fewest, so words(1, 4) yields 1 to 4 words.
        const int count = fewest + int(random_.bounded(most - fewest + 1));
        for (int i = 0; i < count; ++i)
            out += (i > 0 ? separator() : QString()) + kHostileWords.at(int(random_.bounded(int(kHostileWords.size()))));
        return out;
    }

    QRandomGenerator random_;
    const FormatRow& format_;
};

} // namespace

// Exporting and importing again into an empty bank gives the same items.
class TestInterchangeRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void hostileItemsComeBackTheSame_data();
    void hostileItemsComeBackTheSame();
    void aikenLeavesExplanationsOutAndSaysSoOnce();
    void lineBreaksBecomeBlanksWhereTheFormatHasNone_data();
    void lineBreaksBecomeBlanksWhereTheFormatHasNone();
};

void TestInterchangeRoundTrip::roundTrip_data()
{
    // One row for each format and each case. The explanations row and the line-breaks row are
    // added only for formats that hold them.
    QTest::addColumn<Format>("format");
    QTest::addColumn<std::vector<QuestionRecord>>("items");
    const std::vector<std::pair<const char*, std::vector<QuestionRecord>>> cases = {
        {"plain", {item("She ... to school every day.", {"go", "goes", "going", "gone"}, "B", 1, "1", "a")}},
        {"quotes and commas",
         {item("\"Well, ...,\" she said, \"it's late.\"", {"then", "\"then\"", "then, well", "so"}, "C", 3, "6")}},
        {"format's own marks as text",
         {item("Score: {2} = ~half #1 \\ :: 50% ... // end", {"=a", "~b", "#c", "{d}"}, "D", 2, "a", "3")}},
        {"non-ASCII letters",
         {item("Zoë's café in Łódź ... naïve 東京 😀.", {"está", "ünnep", "çà", "😀 ok"}, "A", 2, "9")}},
        {"two gaps", {item("She is ... tall ... her brother.", {"as / as", "so / than", "more / as", "less / that"}, "A", 2, "3")}},
        {"gap at either end",
         {item("... is the capital of France.", {"Paris", "Lyon", "Nice", "Lille"}, "A", 1, "1", "0"),
          item("I look forward to ...", {"it", "them", "seeing you", "see you"}, "C", 1, "2", "x")}},
        {"longest fields",
         {item(kLongSentence, {longText(100, QLatin1Char('a')), longText(100, QLatin1Char('b')),
                               longText(99, QLatin1Char('c')) + QStringLiteral("😀"), longText(100, QLatin1Char('d'))}, "D", 3)}},
        {"marks where a line, an option or a field starts",
         {item("// is no comment here, ... is a gap.", {"%50%half", "a->b", "ANSWER: B", "A) one"}, "A", 1, "1", "a"),
          item("[html]<b>...</b> &amp; more", {"=x", "%-10%y", "{z}", "#w"}, "B", 2),
          item("LEVEL: 3 ... TOPIC: Modals", {"LEVEL: 1", "TOPIC: 1a", "B) two", "sorszam: 4"}, "C", 3, "a", "1")}},
        {"every level and kind of topic",
         {item("One ... here.", {"a1", "b1", "c1", "d1"}, "A", 1, "1", "f"),
          item("Two ... here.", {"a2", "b2", "c2", "d2"}, "B", 2, "2"),
          item("Three ... here.", {"a3", "b3", "c3", "d3"}, "C", 3, "a", "4"),
          item("Four ... here.", {"a4", "b4", "c4", "d4"}, "D", 3),
          item("Five ... here.", {"=a5", "-b5", "+c5", "@d5"}, "B", 2, "1", "0")}},
    };
    for (const FormatRow& row : formatTable()) {
        const char* format = row.name;
        for (const auto& [name, items] : cases)
            QTest::addRow("%s: %s", format, name) << row.format << numbered(items);
        if (row.holdsExplanations)
            QTest::addRow("%s: explanations", format) << row.format << numbered(explainedItems());
        if (row.holdsLineBreaks)
            QTest::addRow("%s: line breaks", format)
                << row.format << numbered({explained(item("First line,\nsecond ... line.", {"a\nb", "c", "d", "e"}, "A", 2, "4"),
                                                     "Why:\nthe first line\nand the second.")});
    }
}

void TestInterchangeRoundTrip::roundTrip()
{
    QFETCH(Format, format);
    QFETCH(std::vector<QuestionRecord>, items);
    // Items keep their identities where the format carries them.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].identity = QStringLiteral("item-%1").arg(i + 1);
    fixture::Fixture fx;
    // The source bank is opened read-only, so the export works from a bank it cannot change.
    auto source = Database::openReadOnly(fx.questionDb("source.mdb", items));
    const QString file = fx.path(QStringLiteral("items.") + extension(format));
    const ExportReport exported = exportItems(*source, file, format);
    QVERIFY2(exported.fileError.isEmpty(), qPrintable(exported.fileError));
    QVERIFY2(exported.warnings.isEmpty(), qPrintable(exported.warnings.join("\n")));
    QCOMPARE(exported.exported, int(items.size()));

    auto target = Database::open(fx.questionDb("target.mdb", {}));
    // Every refusal is turned into a "items:line:column" line so that a failed import shows why.
    const ImportReport imported = importFile(*target, file, formatOnly(format), middleDraw);
    QStringList refused;
    for (const Note& note : imported.refused)
        refused << noteText("items", note);
    QVERIFY2(imported.outcome == ImportReport::Outcome::Imported, qPrintable(refused.join("\n")));
    QVERIFY(imported.warnings.empty());
    const std::vector<QuestionRecord> back = readQuestions(*target);
    QCOMPARE(back.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const QString difference = sameAs(items[i], back[i]);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // Only bank text, CSV and Moodle XML carry identities; after GIFT and Aiken the identity
        // must differ.
        const bool carried = format == Format::Bank || format == Format::Csv || format == Format::MoodleXml;
        QCOMPARE(back[i].identity == items[i].identity, carried);
    }
    // Exported again, the items make the same file, byte for byte (bank text
    // numbers them afresh).
    if (format != Format::Bank) {
        const QString again = fx.path(QStringLiteral("again.") + extension(format));
        QVERIFY(exportItems(*target, again, format).fileError.isEmpty());
        QCOMPARE(fixture::fileBytes(again), fixture::fileBytes(file));
    }
    if (format == Format::Bank || format == Format::Csv) {
        // The same items brought in again are new items: identities already in use are not taken twice.
        QCOMPARE(importFile(*target, file, formatOnly(format), middleDraw).outcome, ImportReport::Outcome::Imported);
        const std::vector<QuestionRecord> twice = readQuestions(*target);
        QCOMPARE(twice.size(), 2 * items.size());
        QVERIFY(twice.back().identity != items.back().identity && !twice.back().identity.isEmpty());
    }
}

void TestInterchangeRoundTrip::hostileItemsComeBackTheSame_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<quint32>("seed");
    // Four seeds per format, each giving 60 items.
    for (const FormatRow& row : formatTable())
        for (const quint32 seed : {1u, 2u, 3u, 20261214u})
            QTest::addRow("%s, seed %u", row.name, seed) << row.format << seed;
}

void TestInterchangeRoundTrip::hostileItemsComeBackTheSame()
{
    QFETCH(Format, format);
    QFETCH(quint32, seed);
    HostileItems generator(seed, formatRow(format));
    std::vector<QuestionRecord> items;
    for (int i = 0; i < 60; ++i)
        items.push_back(generator.next());
    items = numbered(items);
    fixture::Fixture fx;
    auto source = Database::openReadOnly(fx.questionDb("source.mdb", items));
    const QString file = fx.path(QStringLiteral("items.") + extension(format));
    const ExportReport exported = exportItems(*source, file, format);
    QVERIFY2(exported.fileError.isEmpty(), qPrintable(exported.fileError));
    QVERIFY2(exported.warnings.isEmpty(), qPrintable(exported.warnings.join("\n")));
    auto target = Database::open(fx.questionDb("target.mdb", {}));
    const ImportReport imported = importFile(*target, file, formatOnly(format), middleDraw);
    QStringList refused;
    for (const Note& note : imported.refused)
        refused << noteText("items", note);
    QVERIFY2(imported.outcome == ImportReport::Outcome::Imported, qPrintable(refused.join("\n")));
    // Random letters in random topic rows may need a right filler moved to
    // keep the letter-run rule: the import says so, and every text comes back.
    for (const Note& warning : imported.warnings)
        QVERIFY2(warning.message.startsWith("the right answer moved from"), qPrintable(warning.message));
    const std::vector<QuestionRecord> back = readQuestions(*target);
    QCOMPARE(back.size(), items.size());
    size_t moved = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        moved += back[i].answer != items[i].answer ? 1 : 0;
        // rightAt moves the right filler back to the letter it was exported under, so every other
        // field can be compared after a move.
        const QString difference = sameAs(items[i], rightAt(back[i], items[i].answer));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("item %1: ").arg(i + 1) + difference));
    }
    // Each moved item must match exactly one warning.
    QCOMPARE(moved, imported.warnings.size());
}

void TestInterchangeRoundTrip::aikenLeavesExplanationsOutAndSaysSoOnce()
{
    fixture::Fixture fx;
    auto source = Database::openReadOnly(fx.questionDb("source.mdb", numbered(explainedItems())));
    const QString file = fx.path("items.txt");
    const ExportReport exported = exportItems(*source, file, Format::Aiken);
    // All seven items are exported. The warnings count the six explanations and the three items
    // with notes built by explainedItems().
    QCOMPARE(exported.exported, 7);
    QCOMPARE(exported.warnings,
             (QStringList{"6 explanations are left out, since the aiken format has no place for them",
                          "the notes on the wrong options of 3 items are left out, since the aiken format has no "
                          "place for them"}));
    const QByteArray written = fixture::fileBytes(file);
    // The file must hold neither the first item's explanation nor the third's.
    QVERIFY(!written.contains("goes', not 'go'") && !written.contains("formulas"));
    auto target = Database::open(fx.questionDb("target.mdb", {}));
    QCOMPARE(importFile(*target, file, formatOnly(Format::Aiken), middleDraw).imported, 7);
    for (const QuestionRecord& r : readQuestions(*target)) {
        QCOMPARE(r.explanation, QString());
        QVERIFY(!hasAnyNote(r.notes));
    }
}

// Rows only for formats that cannot keep line breaks.
void TestInterchangeRoundTrip::lineBreaksBecomeBlanksWhereTheFormatHasNone_data()
{
    QTest::addColumn<Format>("format");
    for (const FormatRow& row : formatTable())
        if (!row.holdsLineBreaks)
            QTest::addRow("%s", row.name) << row.format;
}

void TestInterchangeRoundTrip::lineBreaksBecomeBlanksWhereTheFormatHasNone()
{
    QFETCH(Format, format);
    fixture::Fixture fx;
    auto source = Database::openReadOnly(
        fx.questionDb("source.mdb", numbered({explained(item("First line\nsecond ... line.", {"a", "b\r\nc", "d", "e"}, "A"),
                                                        "Why:\nbecause.")})));
    const QString file = fx.path("items.txt");
    const ExportReport exported = exportItems(*source, file, format);
    // One warning names the line breaks in item 1; Aiken adds one for the explanation it drops.
    QCOMPARE(exported.warnings.size(), format == Format::Aiken ? 2 : 1);   // Aiken: and the explanation
    QVERIFY(exported.warnings.front().startsWith("item 1: a line break"));
    auto target = Database::open(fx.questionDb("target.mdb", {}));
    QCOMPARE(importFile(*target, file, formatOnly(format), middleDraw).imported, 1);
    const QuestionRecord back = readQuestions(*target).front();
    // "\n" and "\r\n" each become one blank. Among these formats, only bank text brings the
    // explanation back, as "Why: because.".
    QCOMPARE(back.sentence, QString("First line second ... line."));
    QCOMPARE(back.b, QString("b c"));
    QCOMPARE(back.explanation, format == Format::Bank ? QString("Why: because.") : QString());
}


QTEST_GUILESS_MAIN(TestInterchangeRoundTrip)
#include "tst_interchangeroundtrip.moc"
