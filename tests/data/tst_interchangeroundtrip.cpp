#include "data/database.h"
#include "interchangecases.h"
#include "interchange/itemexport.h"
#include "interchange/itemrows.h"

#include <QtTest>

using namespace tq;
using namespace tq::interchange;
using namespace tq::test;

namespace {

QString sameAs(const QuestionRecord& x, const QuestionRecord& y)
{
    const QStringList a = {x.sentence, x.a, x.b, x.c, x.d, x.answer, x.solution, QString::number(x.level), x.topicGroup,
                           x.topicKey, x.explanation};
    const QStringList b = {y.sentence, y.a, y.b, y.c, y.d, y.answer, y.solution, QString::number(y.level), y.topicGroup,
                           y.topicKey, y.explanation};
    return a == b ? QString() : a.join(QLatin1Char('|')) + QStringLiteral("\n  came back as\n") + b.join(QLatin1Char('|'));
}

const QString kLongSentence = QStringLiteral("Long ") + QString(389, QLatin1Char('x')) + QStringLiteral(" ... .");

QuestionRecord explained(QuestionRecord r, const QString& why)
{
    r.explanation = why;
    return r;
}

// Explanations as teachers write them, with every mark a format gives a meaning to.
std::vector<QuestionRecord> explainedItems()
{
    const QuestionRecord plain = item("She ... to school every day.", {"go", "goes", "going", "gone"}, "B", 1, "1", "a");
    return {explained(plain, "With 'she' the present simple adds -s: 'goes', not 'go'."),
            explained(plain, "Marks as text: {x} = ~y #z #### \\ :: 50% // end, \"quoted\"; semi;colon."),
            explained(plain, "=SUM(A1) and +1, -1, @home are no formulas here."),
            explained(plain, "'She' starts with a quote, and so does the end: 'goes'"),
            explained(plain, "Zoë's café in Łódź: 'está' and 東京, 😀 too."),
            explained(plain, QString(kLongestExplanation - 1, QLatin1Char('w')) + QLatin1Char('.')),
            plain};
}

} // namespace

// Exporting and importing again into an empty bank gives the same items.
class TestInterchangeRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void aikenLeavesExplanationsOutAndSaysSoOnce();
    void lineBreaksBecomeBlanksWhereTheFormatHasNone_data();
    void lineBreaksBecomeBlanksWhereTheFormatHasNone();
};

void TestInterchangeRoundTrip::roundTrip_data()
{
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
         {item(kLongSentence, {QString(100, QLatin1Char('a')), QString(100, QLatin1Char('b')),
                               QString(99, QLatin1Char('c')) + QStringLiteral("😀"), QString(100, QLatin1Char('d'))}, "D", 3)}},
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
    fixture::Fixture fx;
    auto source = Database::openReadOnly(fx.questionDb("source.mdb", items));
    const QString file = fx.path(QStringLiteral("items.") + extension(format));
    const ExportReport exported = exportItems(*source, file, format);
    QVERIFY2(exported.fileError.isEmpty(), qPrintable(exported.fileError));
    QVERIFY2(exported.warnings.isEmpty(), qPrintable(exported.warnings.join("\n")));
    QCOMPARE(exported.exported, int(items.size()));

    auto target = Database::open(fx.questionDb("target.mdb", {}));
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
    }
    // Exported again, the items make the same file, byte for byte (bank text
    // numbers them afresh).
    if (format == Format::Bank)
        return;
    const QString again = fx.path(QStringLiteral("again.") + extension(format));
    QVERIFY(exportItems(*target, again, format).fileError.isEmpty());
    QCOMPARE(fixture::fileBytes(again), fixture::fileBytes(file));
}

void TestInterchangeRoundTrip::aikenLeavesExplanationsOutAndSaysSoOnce()
{
    fixture::Fixture fx;
    auto source = Database::openReadOnly(fx.questionDb("source.mdb", numbered(explainedItems())));
    const QString file = fx.path("items.txt");
    const ExportReport exported = exportItems(*source, file, Format::Aiken);
    QCOMPARE(exported.exported, 7);
    QCOMPARE(exported.warnings, QStringList{"6 explanations are left out, since the aiken format has no place for them"});
    const QByteArray written = fixture::fileBytes(file);
    QVERIFY(!written.contains("goes', not 'go'") && !written.contains("formulas"));
    auto target = Database::open(fx.questionDb("target.mdb", {}));
    QCOMPARE(importFile(*target, file, formatOnly(Format::Aiken), middleDraw).imported, 7);
    for (const QuestionRecord& r : readQuestions(*target))
        QCOMPARE(r.explanation, QString());
}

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
    QCOMPARE(exported.warnings.size(), format == Format::Aiken ? 2 : 1);   // Aiken: and the explanation
    QVERIFY(exported.warnings.front().startsWith("item 1: a line break"));
    auto target = Database::open(fx.questionDb("target.mdb", {}));
    QCOMPARE(importFile(*target, file, formatOnly(format), middleDraw).imported, 1);
    const QuestionRecord back = readQuestions(*target).front();
    QCOMPARE(back.sentence, QString("First line second ... line."));
    QCOMPARE(back.b, QString("b c"));
    QCOMPARE(back.explanation, format == Format::Bank ? QString("Why: because.") : QString());
}


QTEST_GUILESS_MAIN(TestInterchangeRoundTrip)
#include "tst_interchangeroundtrip.moc"
