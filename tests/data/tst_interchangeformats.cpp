/*
 * Tests how single items are read from GIFT, Aiken, Moodle XML and CSV text, and checks topic-name
 * lookup, format guessing, byte decoding, the failed-items CSV and the export guard that protects
 * the database file. Each reader returns a ReadResult with items, refused notes and warnings. Two
 * local helpers flatten a ReadResult into string lists so that a whole read can be compared in one
 * QCOMPARE. Tests that touch a bank build it with fixture::Fixture, then go through Database,
 * importFile or exportItems.
 */
#include "data/database.h"
#include "fixture.h"
#include "data/interchange/aikenformat.h"
#include "data/interchange/csvformat.h"
#include "data/interchange/giftformat.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/itemrows.h"
#include "data/interchange/moodlexmlformat.h"
#include "data/interchange/sourcetext.h"
#include "data/interchange/topicnames.h"

#include <QtTest>

using namespace tq;
using namespace tq::interchange;

namespace {

// sentence|A|B|C|D|answer|level|topic of each item read, in order.
QStringList summary(const ReadResult& read)
{
    // Each item becomes one '|'-joined string: the sentence, the fillers, then answer, level and
    // topic. An item with an empty level and topic therefore ends in "||", as the Aiken and CSV
    // expectations show.
    QStringList out;
    for (const SourceItem& item : read.items)
        out << (QStringList{item.sentence} + item.fillers + QStringList{item.answer, item.level, item.topic}).join('|');
    return out;
}

QStringList messages(const std::vector<Note>& notes)
{
    QStringList out;
    for (const Note& note : notes)
        out << QStringLiteral("%1: %2").arg(note.line).arg(note.message);
    return out;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestInterchangeFormats : public QObject {
    Q_OBJECT
private slots:
    void giftReadsWhatMoodleWrites();
    void giftFeedbackIsTheExplanation_data();
    void giftFeedbackIsTheExplanation();
    void giftGapFromTheBlockOrTheText_data();
    void giftGapFromTheBlockOrTheText();
    void aikenReadsBothOptionStylesAndOwnLines();
    void moodleXmlFromMoodle();
    void moodleXmlLeavesOut_data();
    void moodleXmlLeavesOut();
    void csvQuotingAndDelimiters();
    void csvGuardsAgainstFormulas();
    void topicNames_data();
    void topicNames();
    void formatFromNameOrContent_data();
    void formatFromNameOrContent();
    void badBytesAreRefusedByLine();
    void failedItemsForATeacher();
    void exportNeverOverwritesTheDatabase();
};

// A GIFT file written in Moodle's style. It has comment lines, a $CATEGORY header, escaped marks,
// a weighted option, feedback after '#' and '####', and an [html] question with tags and entities.
void TestInterchangeFormats::giftReadsWhatMoodleWrites()
{
    const QString text = QStringLiteral(
        "// A quiz exported by Moodle\n"
        "$CATEGORY: $course$/top/Grammar/level 3/topic Infinitive/Gerund/Participle\n"
        "\n"
        "::Q1:: She enjoys {\n"
        "  =swimming#Right!\n"
        "  ~to swim#No.\n"
        "  ~swim\n"
        "  ~%50%swam ####Think of enjoy + -ing.\n"
        "} in the sea.\n"
        "\n"
        "// comment between questions\n"
        "::Q2:: Ratio 1\\:2 \\{x\\} ____ here {~a\\=b =c\\~d ~e\\#f ~g\\\\h}\n"
        "\n"
        "::Q3::[html]<p>She&nbsp;{=<b>goes</b> ~go ~gone ~going} home &amp; <i>back</i>&#33;</p>\n");
    // The $CATEGORY path supplies level 3 and the topic to all three questions that follow it.
    const ReadResult read = readGiftItems(text);
    QCOMPARE(messages(read.refused), QStringList());
    // A block inside the text becomes a "..." gap, while Q2 keeps its own "____". Escapes such as
    // \: and \= come out as plain marks. The answer letter is the position of the '=' option:
    // "c~d" is second, so B. The "%50%" weight is stripped from "swam".
    QCOMPARE(summary(read), (QStringList{
                                "She enjoys ... in the sea.|swimming|to swim|swim|swam|A|3|Infinitive/Gerund/Participle",
                                "Ratio 1:2 {x} ____ here|a=b|c~d|e#f|g\\h|B|3|Infinitive/Gerund/Participle",
                                "She ... home & back!|goes|go|gone|going|A|3|Infinitive/Gerund/Participle"}));
    // The general feedback is the explanation, a wrong answer's its note; the
    // right answer's beside the general one is left, with a word.
    QCOMPARE(read.items.front().explanation, QString("Think of enjoy + -ing."));
    // Notes run A to D: only the wrong option "to swim" in B keeps its feedback. The right
    // answer's "Right!" loses to the general feedback, which becomes the explanation.
    QCOMPARE(read.items.front().notes, (QStringList{"", "No.", "", ""}));
    QCOMPARE(read.items.back().explanation, QString());
    QCOMPARE(messages(read.warnings),
             (QStringList{"4: only one feedback is kept, as the explanation: the general feedback, else the right "
                          "answer's",
                          "4: answer weights are ignored"}));
    QCOMPARE(read.items.front().lastLine, 9);
}

// One question per row; each row shows which feedback becomes the explanation, and whether a
// warning is expected.
void TestInterchangeFormats::giftFeedbackIsTheExplanation_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<bool>("warned");   // the right answer's feedback was left out
    QTest::addRow("general") << "She {=goes ~go ~gone ~going ####'She' takes -s.} home." << "'She' takes -s." << false;
    QTest::addRow("the right answer's") << "She {~go =goes#'She' takes -s. ~gone ~going} home." << "'She' takes -s."
                                        << false;
    // When both feedbacks are present, the general one wins and the right answer's "Yes." is
    // dropped with one warning.
    QTest::addRow("general before the right answer's")
        << "She {=goes#Yes. ~go ~gone ~going ####Third person: -s.} home." << "Third person: -s." << true;
    // A wrong option's feedback goes to that option's note, so the explanation stays empty.
    QTest::addRow("a wrong answer's only: its note") << "She {=goes ~go#Not with 'she'. ~gone ~going} home." << ""
                                                     << false;
    QTest::addRow("escaped marks") << "She {=goes ~go ~gone ~going ####Marks \\#, \\{x\\} and \\= stay.} home."
                                   << "Marks #, {x} and = stay." << false;
    // The line break and the indentation inside the feedback collapse into one blank.
    QTest::addRow("over two lines") << "She {=goes ~go ~gone ~going\n####First line,\n   second line.\n} home."
                                    << "First line, second line." << false;
    QTest::addRow("html") << "[html]She {=goes ~go ~gone ~going ####<p>Add <b>-s</b> &amp; go&#33;</p>} home."
                          << "Add -s & go!" << false;
    // An empty '#' on the right answer beside an empty '####' gives an empty explanation and no
    // warning.
    QTest::addRow("empty") << "She {=goes# ~go ~gone ~going ####} home." << "" << false;
}

void TestInterchangeFormats::giftFeedbackIsTheExplanation()
{
    QFETCH(QString, question);
    QFETCH(QString, explanation);
    QFETCH(bool, warned);
    // Every row must read as exactly one item with nothing refused before its explanation and
    // warning count are checked.
    const ReadResult read = readGiftItems(question);
    QCOMPARE(messages(read.refused), QStringList());
    QCOMPARE(int(read.items.size()), 1);
    QCOMPARE(read.items.front().explanation, explanation);
    QCOMPARE(read.warnings.size(), size_t(warned ? 1 : 0));
}

// A block inside the text becomes "..."; a block at the end leaves the text's own "..." or "___",
// and with no marker "..." is appended. A real line break plus indentation becomes one blank,
// while the written two-character "\n" becomes a real line break.
void TestInterchangeFormats::giftGapFromTheBlockOrTheText_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("sentence");
    QTest::addRow("block inside") << "She {=goes ~go ~gone ~going} home." << "She ... home.";
    QTest::addRow("block at the end, gap in the text") << "She ... home. {=goes ~go ~gone ~going}" << "She ... home.";
    QTest::addRow("block at the end, underscores") << "She ___ home.\n{=goes ~go ~gone ~going}" << "She ___ home.";
    QTest::addRow("block at the end, no marker") << "She looks forward to {=it ~go ~gone ~going}" << "She looks forward to ...";
    QTest::addRow("two lines") << "She {=goes ~go ~gone ~going}\n   home." << "She ... home.";
    QTest::addRow("written line break") << "She {=goes ~go ~gone ~going}\\nhome." << "She ...\nhome.";
}

void TestInterchangeFormats::giftGapFromTheBlockOrTheText()
{
    QFETCH(QString, question);
    QFETCH(QString, sentence);
    const ReadResult read = readGiftItems(question);
    QCOMPARE(read.items.size(), size_t(1));
    QCOMPARE(read.items.front().sentence, sentence);
}

// Aiken with both option styles, "A." and "A)". The first question itself starts with "A.", yet it
// is read as the question because it comes first. ANSWER, LEVEL and TOPIC sit on their own lines,
// and a question may span two lines.
void TestInterchangeFormats::aikenReadsBothOptionStylesAndOwnLines()
{
    const QString text = QStringLiteral(
        "A. Smith ... a doctor.\n"
        "A. is\nB. are\nC. be\nD. am\n"
        "ANSWER: A\n"
        "LEVEL: 1\n"
        "TOPIC: Verbs\n"
        "Which word fits:\n"
        "I ... tired.\n"
        "\n"
        "A) am\nB) is\nC) are\nD) be\n"
        "answer: a\n");
    const ReadResult read = readAikenItems(text);
    QCOMPARE(messages(read.refused), QStringList());
    // The two question lines are joined by one blank. The lower-case "answer: a" is kept as "a",
    // and the second item has an empty level and topic.
    QCOMPARE(summary(read), (QStringList{"A. Smith ... a doctor.|is|are|be|am|A|1|Verbs",
                                         "Which word fits: I ... tired.|am|is|are|be|a||"}));
    QCOMPARE(read.items[1].line, 9);
    QCOMPARE(read.items[1].lastLine, 16);
}

// A quiz as Moodle exports it: categories, multichoice and gapselect
// questions with HTML, and one question with a picture.
void TestInterchangeFormats::moodleXmlFromMoodle()
{
    // The file is imported into an empty bank with skipInvalid set, so the question holding a
    // picture is left out and the other questions are stored. The fourth argument is a function
    // that always returns 0.5.
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("bank.mdb", {}));
    ImportOptions options;
    options.skipInvalid = true;
    const ImportReport report = importFile(*db, QStringLiteral(TQ_MOODLE_QUIZ), options, [] { return 0.5; });
    QVERIFY(report.outcome == ImportReport::Outcome::SomeLeftOut);
    QCOMPARE(messages(report.refused),
             QStringList{"275: the question holds an image, audio or another file, which the items cannot show"});
    QCOMPARE(messages(report.warnings), QStringList());
    // Each stored record is flattened with its topic written as group plus key, for example "1a".
    const std::vector<QuestionRecord> items = readQuestions(*db);
    QStringList got;
    for (const QuestionRecord& r : items)
        got << (QStringList{r.sentence, r.a, r.b, r.c, r.d, r.answer, QString::number(r.level),
                            topicPairText(r.topicGroup, r.topicKey), r.explanation})
                   .join('|');
    QCOMPARE(got, (QStringList{
                      "We have lived in this town ... 2015.|for|since|from|ago|B|1|1a|We use since with a point in time "
                      "(2015) and for with a length of time (ten years).",
                      "If I had more time, I ... learn to play the guitar.|would|will|am going to|had|A|2|1e|Something "
                      "unreal now: 'if' + past simple, then would + infinitive.",
                      "Thank you for your letter. I look forward to ...|hear from you.|hearing from you.|heard from you."
                      "|have heard from you.|B|2|1i|In 'look forward to' the word 'to' is a preposition, so the -ing "
                      "form follows it.",
                      QString::fromUtf8("You ... smoke in the school building: it is against the rules.|mustn't|don't "
                                        "have to|needn't|haven't to|A|2|1d|'Mustn't' says that something is not "
                                        "allowed. 'Don't have to' and 'needn't' only say that it is not necessary.")}));
    // The solution is the sentence with its gap filled by the right filler, B "hearing from you.".
    QCOMPARE(items[2].solution, QString("Thank you for your letter. I look forward to hearing from you."));

    // Exported as Moodle XML, the items come back the same.
    const QString file = fx.path("again.xml");
    // The four stored items are written out as Moodle XML and imported into a fresh bank. All ten
    // fields, the solution included, must come back unchanged.
    QVERIFY(exportItems(*db, file, Format::MoodleXml).fileError.isEmpty());
    auto again = Database::open(fx.questionDb("again.mdb", {}));
    QCOMPARE(importFile(*again, file, {}, [] { return 0.5; }).imported, 4);
    QStringList back;
    for (const QuestionRecord& r : readQuestions(*again))
        back << (QStringList{r.sentence, r.a, r.b, r.c, r.d, r.answer, QString::number(r.level),
                             topicPairText(r.topicGroup, r.topicKey), r.explanation, r.solution})
                    .join('|');
    QStringList before;
    for (const QuestionRecord& r : items)
        before << (QStringList{r.sentence, r.a, r.b, r.c, r.d, r.answer, QString::number(r.level),
                               topicPairText(r.topicGroup, r.topicKey), r.explanation, r.solution})
                      .join('|');
    QCOMPARE(back, before);
    const QString written = QString::fromUtf8(fixture::fileBytes(file));
    // The written file must carry these Moodle settings. The slashes inside the topic caption
    // "Infinitive/Gerund/Participle" are written doubled within the category path.
    for (const char* part : {"<single>true</single>", "<shuffleanswers>0</shuffleanswers>",
                             "<answernumbering>ABCD</answernumbering>", "<answer fraction=\"100\" format=\"html\">",
                             "<text>$course$/top/Tetraquiz English/Infinitive//Gerund//Participle</text>"})
        QVERIFY2(written.contains(QLatin1String(part)), part);
}

// Each row is one question the reader must refuse, paired with a phrase its refusal message must
// contain.
void TestInterchangeFormats::moodleXmlLeavesOut_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("reason");
    // `four` holds three answer elements, one of them right (fraction 100); the rows that need
    // four options append a fourth.
    const QString four = "<answer fraction=\"100\"><text>goes</text></answer><answer fraction=\"0\"><text>go</text>"
                         "</answer><answer fraction=\"0\"><text>gone</text></answer>";
    const QString text = "<questiontext format=\"html\"><text>She ... home.</text></questiontext>";
    QTest::addRow("true/false") << "<question type=\"truefalse\">" + text + "</question>"
                                << "a truefalse question, not four options for one gap";
    QTest::addRow("three answers") << "<question type=\"multichoice\">" + text + four + "</question>"
                                   << "3 answers, not four";
    // Replacing "100" with "0" leaves every fraction at zero, so no option is right.
    QTest::addRow("no right answer")
        << "<question type=\"multichoice\">" + text + QString(four).replace("100", "0")
               + "<answer fraction=\"0\"><text>went</text></answer></question>"
        << "no right answer (fraction 100)";
    QTest::addRow("audio") << "<question type=\"multichoice\"><questiontext format=\"html\"><text><![CDATA[She ... "
                              "<audio controls src=\"@@PLUGINFILE@@/a.mp3\"></audio>]]></text></questiontext>" + four
                                  + "<answer fraction=\"0\"><text>went</text></answer></question>"
                           << "an image, audio or another file";
    QTest::addRow("two gaps") << "<question type=\"gapselect\"><questiontext><text>[[1]] and [[2]]</text></questiontext>"
                                 "<selectoption><text>a</text><group>1</group></selectoption></question>"
                              << "2 gaps [[n]], not one";
    QTest::addRow("two groups")
        << "<question type=\"gapselect\"><questiontext><text>She [[1]] home.</text></questiontext>"
           "<selectoption><text>goes</text><group>1</group></selectoption><selectoption><text>go</text><group>1</group>"
           "</selectoption><selectoption><text>gone</text><group>2</group></selectoption><selectoption><text>went</text>"
           "<group>2</group></selectoption></question>"
        << "4 options in 2 groups, not four in one";
    // A stray closing </answer> with no opening tag breaks the XML.
    QTest::addRow("broken XML") << "<question type=\"multichoice\">" + text + "</answer>" << "the XML breaks off";
}

void TestInterchangeFormats::moodleXmlLeavesOut()
{
    QFETCH(QString, question);
    QFETCH(QString, reason);
    const ReadResult read = readMoodleXmlItems("<?xml version=\"1.0\"?>\n<quiz>\n" + question + "\n</quiz>\n");
    QCOMPARE(read.items.size(), size_t(0));
    QCOMPARE(read.refused.size(), size_t(1));
    QVERIFY2(read.refused.front().message.contains(reason), qPrintable(read.refused.front().message));
    QCOMPARE(read.refused.front().line, 3);
}

void TestInterchangeFormats::csvQuotingAndDelimiters()
{
    const CsvTable table = parseCsv(QStringLiteral("a,\"b,\"\"c\"\"\r\nd\",\r\n\r\n,,\n\"e\"\n"), QLatin1Char(','));
    QCOMPARE(table.records.size(), size_t(2));
    QCOMPARE(table.records[0].fields, (QStringList{"a", "b,\"c\"\r\nd", ""}));
    QCOMPARE(table.records[0].line, 1);
    QCOMPARE(table.records[0].lastLine, 2);
    QCOMPARE(table.records[1].fields, QStringList{"e"});
    QCOMPARE(table.records[1].line, 5);

    // The semicolon delimiter is taken from the header. There is no level column, so the level is
    // empty, and the topic "1 e" is kept as written.
    const ReadResult semicolons = readCsvItems(QStringLiteral("Sentence;A;B;C;D;Answer;Topic\nShe ..., then;a;b;c;d;B;1 e\n"));
    QCOMPARE(summary(semicolons), QStringList{"She ..., then|a|b|c|d|B||1 e"});
    // A field is quoted when it holds a comma, a quote or a line break, and its quotes are
    // doubled. An empty field stays bare, and each record ends in CRLF.
    QCOMPARE(csvRecord({"plain", "with, comma", "with \"quote\"", "two\nlines", ""}),
             QString("plain,\"with, comma\",\"with \"\"quote\"\"\",\"two\nlines\",\r\n"));
}

void TestInterchangeFormats::csvGuardsAgainstFormulas()
{
    // A field starting with =, +, -, @ or an apostrophe gets one leading apostrophe; "it's" is
    // unchanged because its apostrophe is not first.
    QCOMPARE(csvRecord({"=1+1", "+x", "-y", "@z", "'=w", "it's"}), QString("'=1+1,'+x,'-y,'@z,''=w,it's\r\n"));
    // On reading, one apostrophe is removed only before a guarded mark. So "''-b" becomes "'-b",
    // while "'c" stays "'c".
    const ReadResult read = readCsvItems(QStringLiteral("sentence,a,b,c,d,answer\n'=x ...,'+a,''-b,'c,d,A\n"));
    QCOMPARE(summary(read), QStringList{"=x ...|+a|'-b|'c|d|A||"});
}

// Captions match in English or Hungarian regardless of case and surrounding blanks; key pairs may
// carry a blank or a slash. Results are compared as group plus key.
void TestInterchangeFormats::topicNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");   // group + key, "none" when unknown
    QTest::addRow("English caption") << "Modals" << "1d";
    QTest::addRow("letter case and blanks") << "  use of TENSES " << "1a";
    QTest::addRow("Hungarian caption in capitals") << QString::fromUtf8("KÖTŐSZÓ") << "6";
    QTest::addRow("caption with slashes") << "Infinitive/Gerund/Participle" << "1i";
    QTest::addRow("key pair") << "1f" << "1f";
    QTest::addRow("key pair with a slash") << "a/3" << "a3";
    QTest::addRow("capital key") << "1G" << "1g";
    // Groups such as 2 and 5 have one topic and accept any second key or none, while group 1 needs
    // a known key.
    QTest::addRow("group of one topic") << "2" << "2";
    QTest::addRow("group of one topic, any key") << "5 z" << "5z";
    QTest::addRow("verbs need a second key") << "1" << "none";
    QTest::addRow("unknown pair") << "1z" << "none";
    QTest::addRow("unknown name") << "Astrology" << "none";
    QTest::addRow("empty") << "" << "none";
}

void TestInterchangeFormats::topicNames()
{
    QFETCH(QString, name);
    QFETCH(QString, keys);
    const std::optional<TopicKeys> topic = topicNamed(name);
    // An unknown name gives no value and is shown as "none".
    QCOMPARE(topic ? topic->group + topic->key : QStringLiteral("none"), keys);
}

// The extensions .gift, .csv and .xml decide the format in any letter case, even against the
// content. For .txt the content decides: a "sorszam:" line means bank, an ANSWER: line means
// Aiken, braces mean GIFT, and an XML declaration means Moodle XML even when braces follow.
void TestInterchangeFormats::formatFromNameOrContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addRow("gift by name") << "quiz.GIFT" << "" << "gift";
    QTest::addRow("csv by name") << "items.csv" << "sorszam: 1" << "csv";
    QTest::addRow("bank text") << "bank.txt" << "# c\nsorszam: 1\n" << "bank";
    QTest::addRow("aiken text") << "quiz.txt" << "Q?\nA) a\nANSWER: A\n" << "aiken";
    QTest::addRow("gift text") << "quiz.txt" << "Q {=a ~b}" << "gift";
    QTest::addRow("moodle xml by name") << "quiz.XML" << "" << "moodlexml";
    QTest::addRow("moodle xml by content") << "quiz.txt" << "\n<?xml version=\"1.0\"?>\n<quiz>{x}" << "moodlexml";
    QTest::addRow("unknown") << "notes.txt" << "milk\nbread\n" << "none";
}

void TestInterchangeFormats::formatFromNameOrContent()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, format);
    const std::optional<Format> guessed = guessFormat(name, text);
    QCOMPARE(guessed ? formatName(*guessed) : QStringLiteral("none"), format);
}

void TestInterchangeFormats::badBytesAreRefusedByLine()
{
    // The input holds a BOM, a line with the invalid pair C3 28, a CRLF line, a line with a NUL,
    // and a four-byte UTF-8 character. The explicit length 32 is needed so the embedded NUL does
    // not end the byte array early.
    const DecodedText decoded = decodeSource(QByteArray("\xEF\xBB\xBFok\nbad \xC3\x28\nok\r\nnul \0 here\n\xF0\x9F\x98\x80", 32));
    QStringList notes;
    for (const Note& note : decoded.badLines)
        notes << noteText("f", note);
    // noteText gives file:line:column. Column 5 is the byte right after "bad " and after "nul ",
    // and only those two lines are reported.
    QCOMPARE(notes, (QStringList{"f:2:5: byte 0xc3 is no UTF-8 text; save the file as UTF-8", "f:4:5: a NUL character"}));
    QCOMPARE(sourceLines(decoded.text).size(), 5);
    QCOMPARE(sourceLines(decoded.text).front(), QString("ok"));
    QCOMPARE(sourceLines(decoded.text).back(), QString::fromUtf8("\xF0\x9F\x98\x80"));
    // The emoji counts as one character although QString stores it in two UTF-16 units.
    QCOMPARE(characterCount(sourceLines(decoded.text).back()), 1);
}

void TestInterchangeFormats::failedItemsForATeacher()
{
    fixture::Fixture fx;
    // There are two items, plus three failed items: the placeholder, a guess of B with a sentence
    // starting in a blank, and a guess of "0".
    const QString path = fx.questionDb("bank.mdb", fixture::items(2),
                                       {placeholderFailedItem(), fixture::failedItem("B", " She ... home, \"then\"."),
                                        fixture::failedItem("0", "Time ran out ...")});
    auto db = Database::openReadOnly(path);
    // SkipEmptyParts drops the empty piece after the last CRLF. The three lines are the BOM-led
    // header and two rows, so the placeholder gives no row.
    const QStringList lines = failedItemsText(*db).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QChar(0xFEFF) + QString("guess,sentence,a,b,c,d,answer,solution"));
    // A row of a random-order test of an earlier version loses the blank it carries in front.
    QVERIFY2(lines[1].startsWith("B,\"She ... home, \"\"then\"\".\","), qPrintable(lines[1]));
    // The "0" guess is written as an empty first field.
    QVERIFY2(lines[2].startsWith(",Time ran out ...,"), qPrintable(lines[2]));
}

// Two exports must fail: one whose target reaches the database file through "/./", and one into a
// folder that does not exist. The database file's bytes must stay the same.
void TestInterchangeFormats::exportNeverOverwritesTheDatabase()
{
    fixture::Fixture fx;
    const QString path = fx.questionDb("bank.mdb", fixture::items(2));
    const QByteArray before = fixture::fileBytes(path);
    auto db = Database::openReadOnly(path);
    const ExportReport report = exportItems(*db, fx.dir() + "/./bank.mdb", Format::Csv);
    QVERIFY(report.fileError.contains("is the database itself"));
    QCOMPARE(report.exported, 0);
    const ExportReport missingFolder = exportItems(*db, fx.path("no/such/folder/items.csv"), Format::Csv);
    QVERIFY(missingFolder.fileError.contains("cannot be written"));
    // The database is closed before its bytes are read again, so the comparison sees the file as
    // it rests on disk.
    db.reset();
    QCOMPARE(fixture::fileBytes(path), before);
}

QTEST_GUILESS_MAIN(TestInterchangeFormats)
#include "tst_interchangeformats.moc"
