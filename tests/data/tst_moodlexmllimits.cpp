/*
 * Passes Moodle XML files that break the reader's limits to importFile with skipInvalid set, and
 * checks the reason in the refusal notes and the number imported. kQuestion is one valid
 * multichoice question, and quiz() wraps a run of questions in the XML declaration and the quiz
 * element. The imported count is checked twice, in the report and in the questions read back from
 * the database, so the report cannot claim items that were never stored.
 */
#include "data/database.h"
#include "fixture.h"
#include "interchangecases.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/itemrows.h"

#include <QtTest>

using namespace tq;
using namespace tq::interchange;
using namespace tq::test;

namespace {

// The right answer "goes" (fraction 100) comes first, and the other three have fraction 0.
const QByteArray kQuestion = "<question type=\"multichoice\"><questiontext format=\"html\"><text>She ____ home.</text>"
                             "</questiontext><answer fraction=\"100\"><text>goes</text></answer><answer fraction=\"0\">"
                             "<text>go</text></answer><answer fraction=\"0\"><text>gone</text></answer>"
                             "<answer fraction=\"0\"><text>going</text></answer></question>\n";

QByteArray quiz(const QByteArray& questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

} // namespace

// Moodle XML is read one question at a time: a file past the reader's
// limits is refused whole, early, and what Moodle does write (large images
// among the questions) is read past without being kept.
class TestMoodleXmlLimits : public QObject {
    Q_OBJECT
private slots:
    void fileBeyondTheLimits_data();
    void fileBeyondTheLimits();
};

void TestMoodleXmlLimits::fileBeyondTheLimits_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("imported");   // with --skip-invalid
    // 2 << 20 is 2097152 'A' bytes of base64. The question around them has no answers, so only the
    // kQuestion after it is imported, which gives 1.
    const QByteArray image = "<question type=\"multichoice\"><questiontext format=\"html\"><text>She ____ home.</text>"
                             "<file name=\"a.png\" path=\"/\" encoding=\"base64\">"
                             + QByteArray(2 << 20, 'A') + "</file></questiontext></question>\n";
    QTest::addRow("an image of two megabytes") << quiz(image + kQuestion) << "holds an image" << 1;
    // 2001 empty elements inside one question exceed the limit of 2000. The whole file is refused,
    // so even kQuestion is not imported.
    QTest::addRow("a question of 2001 elements")
        << quiz("<question type=\"multichoice\">" + QByteArray("<tag/>").repeated(2001) + "</question>\n" + kQuestion)
        << "a question of more than 2000 elements" << 0;
    // "word " repeated 220000 times is 1,100,000 characters, over the 1048576 limit.
    QTest::addRow("a question of over a million characters")
        << quiz("<question type=\"multichoice\"><questiontext><text>" + QByteArray("word ").repeated(220000)
                + "</text></questiontext></question>\n" + kQuestion)
        << "a question of more than 1048576 characters" << 0;
    // kQuestion plus 1001 truefalse questions makes 1002; past 1000 the file is refused whole, so
    // 0 are imported.
    QTest::addRow("1001 questions refused")
        << quiz(kQuestion + QByteArray("<question type=\"truefalse\"><questiontext><text>x</text></questiontext>"
                                       "</question>\n").repeated(1001))
        << "more than 1000 questions are refused" << 0;
    // There is no XML declaration, and the text breaks off inside a tag; the complete question
    // before the break is still imported.
    QTest::addRow("the XML breaks off after a question") << QByteArray("<quiz>\n" + kQuestion + "<question type=")
                                                         << "the XML breaks off" << 1;
}

void TestMoodleXmlLimits::fileBeyondTheLimits()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);
    QFETCH(int, imported);
    fixture::Fixture fx;
    auto db = Database::open(fx.questionDb("bank.mdb", {}));
    ImportOptions options;
    options.skipInvalid = true;
    const ImportReport report = importFile(*db, writeFile(fx, "quiz.xml", file), options, middleDraw);
    QStringList notes;
    for (const Note& note : report.refused)
        notes << noteText("quiz.xml", note);
    QVERIFY2(notes.join('\n').contains(reason), qPrintable(notes.join('\n')));
    QCOMPARE(report.imported, imported);
    QCOMPARE(int(readQuestions(*db).size()), imported);
}

QTEST_GUILESS_MAIN(TestMoodleXmlLimits)
#include "tst_moodlexmllimits.moc"
