// What `tetraquiz-db build` refuses to turn into a question database: text
// that would be stored other than it stands, a source without items, items
// that validate refuses, and an output that is the source or cannot be
// written.
#include "data/interchange/bankformat.h"
#include "data/questionstore.h"
#include "fixture.h"
#include "toolrun.h"

#include <QtTest>
#include <unistd.h>

using namespace tq;
using testing::tool;

namespace {

// Two sound items in the bank text format, as UTF-8 bytes. Every row that needs a good source
// edits a copy of these.
const QByteArray kGood = bank::formatBank({fixture::item(1), fixture::item(2)}).toUtf8();

// The good source with `bytes` put into the value of the line that starts with `field`.
QByteArray withInValue(const char* field, const QByteArray& bytes)
{
    QByteArray source = kGood;
    // The search includes the newline before the field name, so it finds the field only at the
    // start of a line, never inside another value.
    const qsizetype line = source.indexOf("\n" + QByteArray(field) + ": ");
    // The insertion point is the newline that ends that field's line, so the bytes extend the
    // value instead of starting the next line.
    source.insert(source.indexOf('\n', line + 1), bytes);
    return source;
}

QString write(const fixture::Fixture& fx, const QString& name, const QByteArray& bytes)
{
    // This returns the file's full path, which the tool is given and which starts each error it
    // prints about the file.
    QFile f(fx.path(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// Four items of topic 1/a in order, the right letters as `letters` gives
// them ("BCDA"); the right filler moves to its letter, so each item is sound.
std::vector<QuestionRecord> topicItems(const QString& letters)
{
    std::vector<QuestionRecord> items;
    for (const QChar letter : letters) {
        // Each item takes the next number, counting from 1 in the order of the letters.
        const int number = int(items.size()) + 1;
        QuestionRecord r = fixture::item(number, 2, QStringLiteral("1"), QStringLiteral("a"), number);
        QString* fillers[] = {&r.a, &r.b, &r.c, &r.d};
        // The filler at A trades places with the filler at the letter. For 'C', A and C swap; for
        // 'A', the swap leaves everything in place.
        std::swap(*fillers[0], *fillers[letter.unicode() - 'A']);
        r.answer = QString(letter);
        items.push_back(r);
    }
    return items;
}

} // namespace

// Each _data slot adds rows, and its paired test slot runs once per row in a fresh fixture folder.
class TestBankSource : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatItCannotStore_data();
    void refusesWhatItCannotStore();
    void neverWritesOverItsSource_data();
    void neverWritesOverItsSource();
    void namesAnUnusableOutputFolder_data();
    void namesAnUnusableOutputFolder();
    void refusesWhatValidateRefuses_data();
    void refusesWhatValidateRefuses();
    void storesAndPrintsTheEdition_data();
    void storesAndPrintsTheEdition();
};

// Each row pairs a source with the start of the error expected after the file's path:
// ":line:column:" where a byte or character is located, or ":line:" alone.
void TestBankSource::refusesWhatItCannotStore_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("error");

    // Line 6 is "mondat: Sentence 1 has a ... here.", 34 characters: what is added starts at column 35.
    QTest::addRow("Latin-1 byte") << withInValue("mondat", "caf\xE9") << ":6:38: byte 0xe9 is no UTF-8 text";
    // The Latin-1 row reports column 38, which is 35 plus the three letters of "caf". Here the
    // refused byte is the first one added, so the column is 35.
    QTest::addRow("overlong slash") << withInValue("mondat", "\xC0\xAF") << ":6:35: byte 0xc0";
    QTest::addRow("encoded surrogate") << withInValue("mondat", "\xED\xA0\x80") << ":6:35: byte 0xed";
    // The newline right after these two bytes cuts a three-byte sequence, and the error names the
    // sequence's first byte.
    QTest::addRow("cut sequence at the line end") << withInValue("a", "\xE2\x82") << ":7:10: byte 0xe2";
    // é takes two bytes and the emoji four, yet each counts as one column, so the 0xFF after them
    // is at 35 + 2 = 37.
    QTest::addRow("after wide characters") << withInValue("mondat", "\xC3\xA9\xF0\x9F\x98\x80\xFF")
                                           << ":6:37: byte 0xff";
    // The explicit length 3 keeps the NUL byte; a plain char* literal would stop at it.
    QTest::addRow("NUL") << withInValue("b", QByteArray("x\0y", 3)) << ":8:10: a NUL character";
    QTest::addRow("replacement character") << withInValue("felelet1", "\xEF\xBF\xBD")
                                           << ":12:40: a replacement character U+FFFD";
    // This row reports only a line, not a column. The count covers the whole value, the original
    // sentence included.
    QTest::addRow("value over the limit") << withInValue("mondat", QByteArray("wwwwwwwww ").repeated(kLongestValue / 10))
                                          << ":6: the value of mondat has 1025 characters; a value has at most 1000";
    QTest::addRow("control character") << withInValue("c", "x\x07y") << ":9:11: a control character U+0007";
    // The leading space makes the 41 w's a word of their own, starting at column 11.
    QTest::addRow("word too long to wrap") << withInValue("d", " " + QByteArray(41, 'w'))
                                           << ":10:11: an unbroken run of 41 characters";
    QTest::addRow("empty file") << QByteArray() << ":1: the source holds no items";
    QTest::addRow("comments only") << QByteArray("# nothing yet\n# still nothing\n") << ":1: the source holds no items";
    QTest::addRow("blank lines only") << QByteArray("\n  \r\n\t\n") << ":1: the source holds no items";
    QTest::addRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << ":1: the source holds no items";
    QTest::addRow("edition after the first item") << kGood + "\nedition: 2\n"
                                                   << ":27: the edition line belongs at the start";
    QTest::addRow("edition that is no number") << "edition: two\n\n" + kGood
                                               << ":1: the edition must be a whole number from 1 to 32767";
    // Zero lies outside the range 1 to 32767 named in the row above.
    QTest::addRow("edition zero") << "edition: 0\n" + kGood << ":1: the edition must be a whole number";
}

void TestBankSource::refusesWhatItCannotStore()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, error);

    fixture::Fixture fx;
    const QString text = write(fx, "bank.txt", source);
    const testing::ToolRun run = tool({"build", text, fx.path("bank.mdb")});
    QCOMPARE(run.status, 1);
    // Errors start with the source path, then the position and the message.
    QVERIFY2(run.err.startsWith(text + error), qPrintable(run.err));
    // A refused source leaves neither the output nor a file named like it with .part appended.
    QVERIFY(!QFile::exists(fx.path("bank.mdb")));
    QVERIFY(!QFile::exists(fx.path("bank.mdb.part")));
}

void TestBankSource::neverWritesOverItsSource_data()
{
    QTest::addColumn<QString>("output");
    QTest::addRow("the same name") << "bank.txt";
    QTest::addRow("the same file by another path") << "./sub/../bank.txt";
    QTest::addRow("a symbolic link to it") << "symbolic.mdb";
    QTest::addRow("a hard link to it") << "hard.mdb";
    // In this row the source itself is written as "bank.part", so the output "bank" would have its
    // partial file on top of the source.
    QTest::addRow("its partial file is the source") << "bank";
}

void TestBankSource::neverWritesOverItsSource()
{
    QFETCH(QString, output);

    fixture::Fixture fx;
    const QString source = write(fx, output == "bank" ? "bank.part" : "bank.txt", kGood);
    QDir(fx.dir()).mkdir("sub");
    // Both links are made in every row; only the rows that name them as output use them.
    QFile::link(source, fx.path("symbolic.mdb"));
    // ::link is the POSIX call from unistd.h. A hard link shares the source's file, so only the
    // file's identity shows it is the source.
    QVERIFY(::link(QFile::encodeName(source).constData(), QFile::encodeName(fx.path("hard.mdb")).constData()) == 0);
    const testing::ToolRun run = tool({"build", source, fx.path(output)});
    // Output problems exit with 2, while refused source text exits with 1.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("is the source"), qPrintable(run.err));
    // The source's bytes must be untouched after the refusal.
    QCOMPARE(fixture::fileBytes(source), kGood);
}

void TestBankSource::namesAnUnusableOutputFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("says");
    QTest::addRow("missing") << "missing" << "the folder %1 does not exist";
    QTest::addRow("a file") << "file.txt" << "%1 is not a folder";
    QTest::addRow("without write permission") << "locked" << "the folder %1 cannot be written";
}

void TestBankSource::namesAnUnusableOutputFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, says);

    fixture::Fixture fx;
    const QString source = write(fx, "bank.txt", kGood);
    write(fx, "file.txt", "not a folder");
    QDir(fx.dir()).mkdir("locked");
    // With read and search rights but no write, nothing can be created in "locked".
    QFile::setPermissions(fx.path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString output = fx.path(folder) + "/bank.mdb";
    const testing::ToolRun run = tool({"build", source, output});
    // Write permission comes back right after the run, before any QCOMPARE can return early from
    // the slot.
    QFile::setPermissions(fx.path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(run.status, 2);
    // %1 in the expected words becomes the folder's full path.
    QVERIFY2(run.err.contains(says.arg(fx.path(folder))), qPrintable(run.err));
    QVERIFY(!QFile::exists(output));
}

void TestBankSource::refusesWhatValidateRefuses_data()
{
    QTest::addColumn<QString>("letters");   // the right letters of the four items
    QTest::addColumn<QString>("field");     // what item 2 has wrong
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("says");

    QTest::addRow("level 4") << "BCDA" << "szint" << "4" << "level 4 is not 1, 2 or 3";
    QTest::addRow("right letter E") << "BCDA" << "felelet2" << "E" << "the right letter (felelet2) 'E'";
    QTest::addRow("empty filler") << "BCDA" << "a" << "" << "filler A is empty";
    QTest::addRow("repeated filler") << "BCDA" << "a" << "delta2" << "repeats another filler";
    QTest::addRow("no gap") << "BCDA" << "mondat" << "No gap here." << "the sentence (mondat) has no gap";
    // No field changes in this row. Four B answers in a row in topic 1/a fault the order, not a
    // single item.
    QTest::addRow("four Bs in a row") << "BBBB" << "" << "" << "B is the right letter more than 3 times in a row";
}

// The same items built from text and stored by hand: build refuses the text
// with validate's words for the file, each at its item's line.
void TestBankSource::refusesWhatValidateRefuses()
{
    QFETCH(QString, letters);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, says);
    std::vector<QuestionRecord> items = topicItems(letters);
    // Item 2 carries the fault; the other items stay as topicItems made them.
    QuestionRecord& wrong = items[1];
    if (field == "szint") wrong.level = value.toInt();
    if (field == "felelet2") wrong.answer = value;
    if (field == "mondat") wrong.sentence = value;
    if (field == "a") wrong.a = value;
    fixture::Fixture fx;
    const QString source = write(fx, "bank.txt", bank::formatBank(items).toUtf8());

    const testing::ToolRun built = tool({"build", source, fx.path("bank.mdb")});
    // validate reads a database made straight from the same records, without going through text.
    const testing::ToolRun validated = tool({"validate", fx.questionDb("same.mdb", items)});

    QCOMPARE(built.status, 1);
    QCOMPARE(validated.status, 1);
    QVERIFY(!QFile::exists(fx.path("bank.mdb")) && !QFile::exists(fx.path("bank.mdb.part")));
    QVERIFY2(built.err.contains(says), qPrintable(built.err));
    // In multiline mode, ^ matches every line that starts with the source path and ":line: ".
    // Removing these prefixes leaves only the messages.
    const QRegularExpression atItemLine("^" + QRegularExpression::escape(source) + ":\\d+: ",
                                        QRegularExpression::MultilineOption);
    // Without path and line, build's error text must equal validate's whole error output.
    QCOMPARE(QString(built.err).remove(atItemLine), validated.err);
}

void TestBankSource::storesAndPrintsTheEdition_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("validated");
    QTest::addRow("an edition line after a comment")
        << "# the second edition\nedition: 2\n\n" + kGood << ": edition 2, 2 items, 0 problems\n";
    QTest::addRow("an edition line right before the first item")
        << "edition: 7\n" + kGood << ": edition 7, 2 items, 0 problems\n";
    QTest::addRow("no edition line") << kGood << ": edition 1, 2 items, 0 problems\n";
}

void TestBankSource::storesAndPrintsTheEdition()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, validated);

    fixture::Fixture fx;
    const QString built = fx.path("bank.mdb");
    const testing::ToolRun build = tool({"build", write(fx, "bank.txt", source), built});
    QCOMPARE(build.status, 0);
    // section(',', 0, 1) cuts ": edition 2, 2 items, 0 problems" to ": edition 2, 2 items". Build
    // prints no problem count.
    QCOMPARE(build.out, built + validated.section(',', 0, 1) + "\n");
    const testing::ToolRun validate = tool({"validate", built});
    QCOMPARE(validate.status, 0);
    QCOMPARE(validate.out, built + validated);
    // A file made before editions were recorded counts as the first.
    const QString older = fx.questionDb("older.mdb", {fixture::item(1)});
    QCOMPARE(tool({"validate", older}).out, older + ": edition 1 (not recorded), 1 item, 0 problems\n");
}

QTEST_GUILESS_MAIN(TestBankSource)
#include "tst_banksource.moc"
