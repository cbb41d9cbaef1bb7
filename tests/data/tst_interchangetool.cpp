/*
 * Drives the command-line tool through tool() and checks what its import, export, failed, topics,
 * build and validate commands report and write. Files gives each test a fresh folder with a
 * two-item bank, a read-only copy of it and source files in CSV, GIFT, Moodle XML and plain text.
 * args() turns the placeholders in a data row into real paths before the run. Each test checks the
 * exit status, a message somewhere in the output or error stream, and the row count in test1
 * afterwards, and compares the bytes of files the command must leave alone with what they held
 * before.
 */
#include "data/interchange/topicnames.h"
#include "data/selections.h"
#include "dbtool.h"
#include "fixture.h"
#include "toolrun.h"

#include <QtTest>

using namespace tq;
using tq::testing::tool;
using Run = tq::testing::ToolRun;

namespace {

// A folder with a bank of two items and source files of every kind.
struct Files {
    // Each test row builds its own Files, so no row sees files or items written by another.
    Files()
    {
        // The bank starts with two items, which is why every expected item count below is 2 plus
        // what was imported.
        bank = fx.questionDb("bank.mdb", fixture::items(2));
        readOnly = fx.readOnlyCopy(bank, "locked.mdb");
        // Both rows are valid and carry a level column, so a plain import adds two items (2 + 2 =
        // 4).
        write("good.csv", "sentence,a,b,c,d,answer,level\nOne ... here.,a,b,c,d,A,1\nTwo ... here.,a,b,c,d,B,3\n");
        write("mixed.csv", "sentence,a,b,c,d,answer\nOne ... here.,a,b,c,d,A\nNo gap here.,a,b,c,d,A\n"
                           "Three ... here.,a,b,c,d,E\nFour ... here.,a,b,c,d,D\n");
        // GIFT braces, recognised from the content under a .txt name; forcing --format aiken on
        // the same file fails because it has no ANSWER: line.
        write("quiz.txt", "She {=goes ~go ~gone ~going} home.\n");
        // Plain lines that match no item format, so the tool can only ask for --format.
        write("notes.txt", "milk\nbread\n");
        // One Moodle multichoice question whose right answer ("goes", fraction 100) is the second
        // of four.
        const QByteArray moodle = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n<question type=\"multichoice\">"
                                  "<questiontext format=\"html\"><text><![CDATA[<p>She ____ home.</p>]]></text>"
                                  "</questiontext><answer fraction=\"0\"><text>go</text></answer><answer fraction=\"100\">"
                                  "<text>goes</text></answer><answer fraction=\"0\"><text>gone</text></answer>"
                                  "<answer fraction=\"0\"><text>going</text></answer></question>\n</quiz>\n";
        write("quiz.xml", moodle);
        // The same bytes under a .dat name, which only imports when --format moodlexml is given.
        write("moodle.dat", moodle);
    }
    // Opening with WriteOnly truncates, so writing the same name again replaces the earlier
    // content.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(fx.path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
    // The list is taken by value and each placeholder is replaced in place, e.g. "{dir}/good.csv"
    // becomes the fixture's folder path followed by "/good.csv". This lets data rows be written
    // before any path exists.
    QStringList args(QStringList list) const
    {
        for (QString& arg : list) {
            arg.replace("{bank}", bank).replace("{locked}", readOnly).replace("{dir}", fx.dir());
        }
        return list;
    }
    fixture::Fixture fx;
    QString bank;
    QString readOnly;
};

// GIFT items; `letters` gives each item's right letter in turn ("A": all
// first, as Moodle exports often have them).
QByteArray giftItems(int count, const QString& letters)
{
    // With letters "ABACDBBCADDC", item i uses letters[i % 12]; item 1 gets 'B', so right = 1 and
    // its block reads "~goes =go ~gone ~going". The fillers keep the same order and only the "="
    // mark moves, so the same sentence is right on a different option.
    QByteArray out;
    const QStringList fillers = {"goes", "go", "gone", "going"};
    for (int i = 0; i < count; ++i) {
        const int right = int(QStringLiteral("ABCD").indexOf(letters.at(i % letters.size())));
        QStringList block;
        for (int k = 0; k < 4; ++k)
            block << (k == right ? "=" : "~") + fillers.at(k);
        out += QStringLiteral("Item %1: she ____ home. {%2}\n\n").arg(i).arg(block.join(' ')).toUtf8();
    }
    return out;
}

// Counts the rows of the test1 table by reading the database file directly.
int itemCount(const QString& path)
{
    return int(fixture::rows(path, "test1").size());
}

} // namespace

class TestInterchangeTool : public QObject {
    Q_OBJECT
private slots:
    void importStatuses_data();
    void importStatuses();
    void exportAndFailed_data();
    void exportAndFailed();
    void failedItemsOnStandardOutput();
    void importedBankPassesValidate_data();
    void importedBankPassesValidate();
    void topicsListsWhatImportTakes();
    void giftCategoriesNameTheTopics();
};

// Status 0 means all items imported and 1 means invalid items with nothing written. Status 3 means
// some were left out under --skip-invalid, and status 2 covers bad arguments and unreadable or
// unwritable files. Only statuses 0 and 3 change the item count.
void TestInterchangeTool::importStatuses_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");   // in the output or the error stream
    QTest::addColumn<int>("items");         // in bank.mdb afterwards
    QTest::addRow("all valid") << QStringList{"import", "{dir}/good.csv", "{bank}"} << 0 << "2 items imported" << 4;
    QTest::addRow("one invalid: nothing written")
        << QStringList{"import", "{dir}/mixed.csv", "{bank}"} << 1 << "mixed.csv:3: no gap" << 2;
    QTest::addRow("skip invalid") << QStringList{"import", "--skip-invalid", "{dir}/mixed.csv", "{bank}"} << 3
                                  << "2 items imported, 2 left out" << 4;
    QTest::addRow("format from the content") << QStringList{"import", "{dir}/quiz.txt", "{bank}"} << 0 << "1 item imported" << 3;
    // --format overrides detection from the content, and options are accepted after the file
    // arguments.
    QTest::addRow("format given") << QStringList{"import", "{dir}/quiz.txt", "{bank}", "--format", "aiken"} << 1
                                  << "no \"ANSWER:\" line" << 2;
    QTest::addRow("moodle xml by name") << QStringList{"import", "{dir}/quiz.xml", "{bank}"} << 0 << "1 item imported" << 3;
    QTest::addRow("moodle xml given") << QStringList{"import", "--format", "moodlexml", "{dir}/moodle.dat", "{bank}"} << 0
                                      << "1 item imported" << 3;
    // The "--level=3" form is matched as one exact element by importStatuses, which then also
    // checks the stored szint and kulcs1 of the last row.
    QTest::addRow("level and topic given") << QStringList{"import", "--level=3", "--topic", "Word order", "{dir}/good.csv", "{bank}"}
                                           << 0 << "2 items imported" << 4;
    // The locked copy is compared byte for byte after every row, not only this one.
    QTest::addRow("read-only database") << QStringList{"import", "{dir}/good.csv", "{locked}"} << 2 << "cannot be written" << 2;
    QTest::addRow("no database") << QStringList{"import", "{dir}/good.csv", "{dir}/none.mdb"} << 2 << "error: " << 2;
    QTest::addRow("no source") << QStringList{"import", "{dir}/none.csv", "{bank}"} << 2 << "none.csv: the file cannot be read" << 2;
    QTest::addRow("format unknown") << QStringList{"import", "{dir}/notes.txt", "{bank}"} << 2 << "give --format" << 2;
    QTest::addRow("the database itself") << QStringList{"import", "{bank}", "{bank}"} << 2
                                         << "bank.mdb: a database file, not an item file" << 2;
    QTest::addRow("the two files swapped") << QStringList{"import", "{bank}", "{dir}/good.csv"} << 2
                                           << "give the item file first, then the database" << 2;
    // "--" ends the options; "--level" and "3" given as two arguments are also accepted.
    QTest::addRow("options ended") << QStringList{"import", "--level", "3", "--", "{dir}/good.csv", "{bank}"} << 0
                                   << "2 items imported" << 4;
    QTest::addRow("bad level") << QStringList{"import", "--level", "4", "{dir}/good.csv", "{bank}"} << 2 << "--level is 1, 2 or 3" << 2;
    QTest::addRow("bad topic") << QStringList{"import", "--topic", "Astrology", "{dir}/good.csv", "{bank}"} << 2 << "unknown topic" << 2;
    // A name close to a known topic gets a suggestion; "Astrology" above gets none.
    QTest::addRow("topic misspelt") << QStringList{"import", "--topic", "Modal", "{dir}/good.csv", "{bank}"} << 2
                                    << "unknown topic 'Modal': did you mean \"Modals\"" << 2;
    QTest::addRow("bad format") << QStringList{"import", "--format", "xml", "{dir}/good.csv", "{bank}"} << 2
                                << "--format is one of gift, aiken, csv, moodlexml, bank" << 2;
    QTest::addRow("unknown option") << QStringList{"import", "--force", "{dir}/good.csv", "{bank}"} << 2 << "unknown option --force" << 2;
    // --level as the last argument has no value to take.
    QTest::addRow("option without value") << QStringList{"import", "{dir}/good.csv", "{bank}", "--level"} << 2 << "needs a value" << 2;
    // With only one file given, the usage message names the command and points to its --help.
    QTest::addRow("database missing from the command") << QStringList{"import", "{dir}/good.csv"} << 2 << "import: expected FILE DB.mdb, got 1 argument\nsee tetraquiz-db import --help" << 2;
}

void TestInterchangeTool::importStatuses()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, items);
    Files files;
    const QByteArray lockedBefore = fixture::fileBytes(files.readOnly);
    const Run run = tool(files.args(args));
    QCOMPARE(run.status, status);
    // Matching out + err lets a row pass whichever stream carries the message; on failure both
    // streams are printed.
    QVERIFY2((run.out + run.err).contains(message), qPrintable(run.out + run.err));
    QCOMPARE(itemCount(files.bank), items);
    QCOMPARE(fixture::fileBytes(files.readOnly), lockedBefore);
    // QStringList::contains matches whole elements, so only the "level and topic given" row
    // enters; "--level", "4" does not.
    if (args.contains("--level=3")) {
        const std::vector<QVariantMap> rows = fixture::rows(files.bank, "test1");
        // rows.back() is taken as the last item imported; the test expects kulcs1 "9" for --topic
        // "Word order".
        QCOMPARE(rows.back().value("szint").toInt(), 3);
        QCOMPARE(rows.back().value("kulcs1").toString(), QString("9"));
    }
}

void TestInterchangeTool::importedBankPassesValidate_data()
{
    // When true, the shipped bank is first built from TQ_BANK_SOURCE with the build command.
    QTest::addColumn<bool>("shippedBank");   // else a bank of two items
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("options");
    QTest::addRow("55 right answers first") << false << 55 << "A" << QStringList();
    QTest::addRow("55 right answers first, into the shipped bank") << true << 55 << "A" << QStringList();
    QTest::addRow("55 right answers first, one topic") << true << 55 << "A" << QStringList{"--topic", "Modals"};
    // 2500 items added to the shipped bank push the total past 3000, so the bound on sorrend2
    // widens to that total.
    QTest::addRow("2500 mixed items past 3000 in all") << true << 2500 << "ABACDBBCADDC" << QStringList();
}

// Whatever letters a file brings, the bank it goes into passes validate,
// and its order keys stay in 1..3000, or 1 up to the bank's size past that.
void TestInterchangeTool::importedBankPassesValidate()
{
    QFETCH(bool, shippedBank);
    QFETCH(int, count);
    QFETCH(QString, letters);
    QFETCH(QStringList, options);
    Files files;
    QString bank = files.bank;
    if (shippedBank) {
        bank = files.fx.path("en_data1.mdb");
        // The built bank is written into the fixture's folder, so the import below changes a copy
        // and not the source.
        QCOMPARE(tool({"build", TQ_BANK_SOURCE, bank}).status, 0);
    }
    // Counted after the build, so for the shipped bank the expected total is its own size plus
    // count.
    const int before = itemCount(bank);
    files.write("items.gift", giftItems(count, letters));
    // Extra options go after the two file arguments, which the tool accepts.
    const Run imported = tool(QStringList{"import", files.fx.path("items.gift"), bank} + options);
    QVERIFY2(imported.status == 0, qPrintable(imported.out + imported.err));
    const Run validate = tool({"validate", bank});
    QVERIFY2(validate.status == 0, qPrintable(validate.out + validate.err));
    QCOMPARE(itemCount(bank), before + count);
    for (const QVariantMap& row : fixture::rows(bank, "test1")) {
        const int key = row.value("sorrend2").toInt();
        // The bound is max(3000, before + count): for the two-item bank plus 55 items it stays
        // 3000, and past 3000 items it becomes the total row count.
        QVERIFY2(key >= 1 && key <= std::max(3000, before + count), qPrintable(QString::number(key)));
    }
}

// Every key pair and name that topics lists is one that --topic takes, for
// the same topic row.
void TestInterchangeTool::topicsListsWhatImportTakes()
{
    const Run run = tool({"topics"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // The first line is a heading; after it comes one line for each entry of topicTable().
    QCOMPARE(lines.size(), int(topicTable().size()) + 1);   // a heading, then each row
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split('\t');
        // Five tab-separated fields: the key pair, then four names for the same topic.
        QCOMPARE(fields.size(), 5);
        const auto keys = interchange::topicNamed(fields.at(0));
        QVERIFY2(keys, qPrintable(line));
        for (const QString& name : fields.mid(1)) {
            const auto named = interchange::topicNamed(name);
            // Each name must resolve to exactly the group and key that the key field resolved to,
            // not merely to some topic.
            QVERIFY2(named && named->group == keys->group && named->key == keys->key, qPrintable(name));
        }
    }
}

// Moodle lists the categories by name: the topic's, where a name gives the keys back.
void TestInterchangeTool::giftCategoriesNameTheTopics()
{
    Files files;
    const QString gift = files.fx.path("out.gift");
    // No --format is given, so the .gift extension alone selects GIFT.
    QCOMPARE(tool({"export", files.bank, gift}).status, 0);
    QFile written(gift);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    // The newlines around each $CATEGORY line make it match only as a whole line. The two bank
    // items are expected to share the topic "Use of tenses" at levels 1 and 2.
    QVERIFY2(text.contains("\n$CATEGORY: tetraquiz/level 1/topic Use of tenses\n"), qPrintable(text));
    QVERIFY2(text.contains("\n$CATEGORY: tetraquiz/level 2/topic Use of tenses\n"), qPrintable(text));
}

void TestInterchangeTool::exportAndFailed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // A leading '-' turns the name into a file that must not exist after the run.
    QTest::addColumn<QString>("written");   // a file that must exist afterwards, or be absent ("-name")
    QTest::addRow("gift by name") << QStringList{"export", "{bank}", "{dir}/out.gift"} << 0 << "2 items exported" << "out.gift";
    QTest::addRow("moodle xml by name") << QStringList{"export", "{bank}", "{dir}/out.xml"} << 0 << "2 items exported"
                                        << "out.xml";
    QTest::addRow("aiken given") << QStringList{"export", "{bank}", "{dir}/out.txt", "--format=aiken"} << 0 << "2 items exported"
                                 << "out.txt";
    QTest::addRow("selected") << QStringList{"export", "--where", "szint = 2", "{bank}", "{dir}/out.csv"} << 0
                              << "1 item exported" << "out.csv";
    // Unlike .gift and .xml, a .txt name does not select a format, and nothing is written.
    QTest::addRow("format unknown") << QStringList{"export", "{bank}", "{dir}/out.txt"} << 2 << "give --format" << "-out.txt";
    // The same criteria that Recordset refuses as BadCriteria; the export fails before the output
    // file is created.
    QTest::addRow("bad criteria") << QStringList{"export", "{bank}", "{dir}/out.csv", "--where", "szint = 1 Or 1 = 1"} << 2
                                  << "error: " << "-out.csv";
    // The output path equals the bank, so the bank must still exist, and the byte check shows it
    // was not overwritten.
    QTest::addRow("onto the database") << QStringList{"export", "{bank}", "{bank}", "--format", "csv"} << 2
                                       << "is the database itself" << "bank.mdb";
    // An empty message is contained in any output, so this row checks only the status and the
    // file.
    QTest::addRow("failed items to a file") << QStringList{"failed", "{bank}", "{dir}/failed.csv"} << 0 << "" << "failed.csv";
    QTest::addRow("failed items, no database") << QStringList{"failed", "{dir}/none.mdb"} << 2 << "error: " << "-none.mdb";
}

void TestInterchangeTool::exportAndFailed()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, written);
    Files files;
    // Every row, successful or not, must leave the bank's bytes unchanged.
    const QByteArray before = fixture::fileBytes(files.bank);
    const Run run = tool(files.args(args));
    QCOMPARE(run.status, status);
    QVERIFY2((run.out + run.err).contains(message), qPrintable(run.out + run.err));
    const bool absent = written.startsWith('-');
    // mid(1) drops the '-' mark before the path is built.
    QCOMPARE(QFile::exists(files.fx.path(written.mid(absent ? 1 : 0))), !absent);
    QCOMPARE(fixture::fileBytes(files.bank), before);
}

void TestInterchangeTool::failedItemsOnStandardOutput()
{
    fixture::Fixture fx;
    // hiba1 holds the placeholder row plus one failed item.
    const QString path = fx.questionDb("bank.mdb", fixture::items(1),
                                       {placeholderFailedItem(), fixture::failedItem("C", "She ... home.")});
    const Run run = tool({"failed", path});
    QCOMPARE(run.status, 0);
    // Splitting on "\r\n" means the output must use CRLF line ends. Only two lines are expected,
    // so the placeholder row is not listed.
    const QStringList lines = run.out.split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QString("guess,sentence,a,b,c,d,answer,solution"));
    QVERIFY(lines[1].startsWith("C,She ... home.,"));
}

QTEST_GUILESS_MAIN(TestInterchangeTool)
#include "tst_interchangetool.moc"
