/*
 * Exercises the main menu's item import and export, reached through the Database menu as a
 * keyboard user would, with the file and choice dialogs scripted by ShellHarness services. Each
 * test writes a question bank and, for import, a source file into the harness folder, then queues
 * the dialog answers and triggers the action. It checks the dialog requests, the single message
 * shown, and the bank's items or bytes afterwards. When the bank cannot be used, the tests expect
 * it unchanged and no export file written.
 */
#include "shellharness.h"

#include "data/questionstore.h"
#include "data/storednames.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QtTest>

// Registers std::optional<int> with Qt's meta-type system so it can serve as a test data column.
Q_DECLARE_METATYPE(std::optional<int>)

using namespace tq;
using tq::test::ShellHarness;

namespace {

// The bank file name every test imports into or exports from.
const QString kFile = QStringLiteral("en_data1.mdb");

// Writes the bytes into the harness folder and returns the full path, which the queued file choice
// then names.
QString writeFile(const ShellHarness& h, const QString& name, const QByteArray& bytes)
{
    QFile file(h.files.path(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}

int itemCount(const QString& path)
{
    return int(fixture::storedItems(path).size());
}

// Opens the main menu, then its Database menu with Alt+D, and presses the
// item's access key there, as a learner does at the keyboard.
bool chooseFromDatabaseMenu(ShellHarness& h, Qt::Key key)
{
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    QWidget* menu = h.window("MainMenu");
    if (!menu || !QTest::qWaitForWindowActive(menu))
        return false;
    QTest::keyClick(menu, Qt::Key_D, Qt::AltModifier);
    QMenu* databaseMenu = h.control<QMenu>("MainMenu", "databaseMenu");
    // Returns false if Alt+D did not open the menu, so the access key is never pressed into the
    // wrong widget.
    if (!databaseMenu->isVisible())
        return false;
    QTest::keyClick(databaseMenu, key);
    return true;
}

// Gives the message only when exactly one was shown, otherwise a default Message, so a test with
// none or several fails on comparison instead of indexing out of range.
const ScriptedServices::Message& onlyMessage(const ShellHarness& h)
{
    static const ScriptedServices::Message none;
    return h.services.messages.size() == 1 ? h.services.messages.front() : none;
}

} // namespace

class MainMenuInterchangeTest : public QObject {
    Q_OBJECT
private slots:
    void importAddsTheItems();
    void topicChosenForTheItems_data();
    void topicChosenForTheItems();
    void refusedLinesAreListed();
    void cancelLeavesEverythingAsItWas();
    void fileTypeChosenInTheDialog_data();
    void fileTypeChosenInTheDialog();
    void exportWritesTheChosenFormat();
    void exportTypeFollowsATypedExtension_data();
    void exportTypeFollowsATypedExtension();
    void databaseProblems_data();
    void databaseProblems();
    void captionsFollowTheWorkingLanguage_data();
    void captionsFollowTheWorkingLanguage();
};

// Starts with two items and imports two GIFT questions, so four are expected.
void MainMenuInterchangeTest::importAddsTheItems()
{
    ShellHarness h;
    const QString path = h.files.questionDb(kFile, fixture::items(2));
    // The first line is a comment. In the second question the right answer carries feedback after
    // #, and a wrong answer a %50% weight.
    const QString source = writeFile(h, "items.gift",
                                     "// two items\nShe {~go =goes ~gone ~going} home.\n\n"
                                     "They {=went#Past: 'went'. ~%50%goes ~gone ~going} home.\n");
    h.services.queueFile(FileChoice{source, 0});
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_I));

    QCOMPARE(h.services.fileRequests.size(), size_t(1));
    // save false: the dialog is an open dialog.
    QCOMPARE(h.services.fileRequests[0].save, false);
    QCOMPARE(h.services.fileRequests[0].title, QString("Import items"));
    QCOMPARE(h.services.fileRequests[0].fileTypes.front(), QString("All supported files (*.gift *.txt *.csv *.xml)"));
    // The right answer's feedback came in as the explanation; the weight was read past.
    QCOMPARE(onlyMessage(h).prompt, QString("Items imported: 2.\n\nPlease note:\nitems.gift:4: answer weights are ignored"));
    // A successful import uses style 64; the refusal and failure tests expect 48.
    QCOMPARE(onlyMessage(h).style, 64);
    QCOMPARE(onlyMessage(h).title, QString("Tetraquiz English"));
    QCOMPARE(itemCount(path), 4);
    // The new items come last, so back() is the second imported question.
    QCOMPARE(fixture::storedItems(path).back().explanation, QString("Past: 'went'."));
    QVERIFY(h.window("MainMenu")->isVisible());
}

void MainMenuInterchangeTest::topicChosenForTheItems_data()
{
    QTest::addColumn<std::optional<int>>("choice");
    QTest::addColumn<QStringList>("topics");   // the new items' key pairs; empty: nothing imported
    // Choice 0 keeps the file's topics, so Modals becomes 1d and a blank topic stays empty. 22 is
    // Idioms, stored as a1 for every item, and an empty optional cancels the import.
    QTest::addRow("the file's") << std::optional<int>(0) << QStringList{"1d", ""};
    QTest::addRow("Idioms for all") << std::optional<int>(22) << QStringList{"a1", "a1"};
    QTest::addRow("cancelled") << std::optional<int>() << QStringList();
}

// After the file, the topic: the one the file gives, or one for every item.
void MainMenuInterchangeTest::topicChosenForTheItems()
{
    QFETCH(std::optional<int>, choice);
    QFETCH(QStringList, topics);
    ShellHarness h;
    const QString path = h.files.questionDb(kFile, fixture::items(2));
    // The first row names its topic in the file; the second leaves the topic blank.
    h.services.queueFile(FileChoice{writeFile(h, "items.csv", "sentence,a,b,c,d,answer,topic\n"
                                                              "One ... here.,a,b,c,d,A,Modals\n"
                                                              "Two ... here.,a,b,c,d,B,\n"),
                                    0});
    h.services.queueChoice(choice);
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_I));
    // Exactly one topic question follows the file dialog, offering 24 topics with the first
    // preselected.
    QCOMPARE(h.services.choiceRequests.size(), size_t(1));
    const ScriptedServices::ChoiceRequest& asked = h.services.choiceRequests.front();
    QCOMPARE(asked.prompt, QString("Topic of the imported items:"));
    QCOMPARE(asked.choices.size(), 24);
    QCOMPARE(asked.choices.at(22), QString("Idioms"));
    QCOMPARE(asked.current, 0);
    const std::vector<QuestionRecord> rows = fixture::storedItems(path);
    // Cancelling adds no rows and shows no message.
    QCOMPARE(int(rows.size()), 2 + int(topics.size()));
    QCOMPARE(h.services.messages.size(), topics.isEmpty() ? size_t(0) : size_t(1));
    // topicGroup and topicKey are joined before comparing.
    for (int i = 0; i < topics.size(); ++i)
        QCOMPARE(rows[size_t(2 + i)].topicGroup + rows[size_t(2 + i)].topicKey,
                 topics.at(i));
}

void MainMenuInterchangeTest::refusedLinesAreListed()
{
    ShellHarness h;
    const QString path = h.files.questionDb(kFile, fixture::items(2));
    const QByteArray before = fixture::fileBytes(path);
    // One good line and twelve with no gap. The message holds a heading, ten listed refusals and a
    // count of the rest, 12 - 10 = 2, which makes 12 lines.
    QByteArray csv = "sentence,a,b,c,d,answer\nGood ... one.,a,b,c,d,A\n";
    for (int i = 0; i < 12; ++i)
        csv += "No gap,a,b,c,d,A\n";
    h.services.queueFile(FileChoice{writeFile(h, "items.csv", csv), 0});
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_I));

    const QStringList lines = onlyMessage(h).prompt.split('\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.front(), loadText(TextId::NothingImported, English));
    QCOMPARE(lines[1], QString("items.csv:3: no gap (\"...\" or a run of underscores) in the sentence"));
    QCOMPARE(lines.back(), QString("... and 2 more."));
    QCOMPARE(onlyMessage(h).style, 48);
    // The valid line is not added either: the bank's bytes are unchanged.
    QCOMPARE(fixture::fileBytes(path), before);
}

void MainMenuInterchangeTest::cancelLeavesEverythingAsItWas()
{
    ShellHarness h;
    const QString path = h.files.questionDb(kFile, fixture::items(2));
    const QByteArray before = fixture::fileBytes(path);
    // No file is queued, so both dialogs come back empty: each is asked once, nothing is told, and
    // only the bank remains in the folder.
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_I));
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_X));
    QCOMPARE(h.services.fileRequests.size(), size_t(2));
    QVERIFY(h.services.messages.empty());
    QCOMPARE(fixture::fileBytes(path), before);
    QCOMPARE(QDir(h.files.dir()).entryList(QDir::Files), QStringList{kFile});
}

// fileType is the filter index the dialog returns. Aiken text in a .txt imports with index 0,
// where the content decides, or 2, but not with 1 (GIFT). -1 stands for lines of no known type.
void MainMenuInterchangeTest::fileTypeChosenInTheDialog_data()
{
    QTest::addColumn<int>("fileType");
    QTest::addColumn<QString>("message");
    const QByteArray aiken = "She ... home.\nA) go\nB) goes\nC) gone\nD) going\nANSWER: B\n";
    QTest::addRow("any, told by the content") << 0 << "Items imported: 1.";
    QTest::addRow("Aiken chosen") << 2 << "Items imported: 1.";
    QTest::addRow("GIFT chosen") << 1 << "No items were imported";
    QTest::addRow("not told") << -1 << "The type of this file cannot be told";
}

void MainMenuInterchangeTest::fileTypeChosenInTheDialog()
{
    QFETCH(int, fileType);
    QFETCH(QString, message);
    ShellHarness h;
    h.files.questionDb(kFile, {});
    const QByteArray text = fileType < 0 ? "milk\nbread\n" : "She ... home.\nA) go\nB) goes\nC) gone\nD) going\nANSWER: B\n";
    // std::max sends index 0 for the -1 row.
    h.services.queueFile(FileChoice{writeFile(h, "quiz.txt", text), std::max(fileType, 0)});
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_I));
    // startsWith, since messages can carry further lines; on failure the full prompt is printed.
    QVERIFY2(onlyMessage(h).prompt.startsWith(message), qPrintable(onlyMessage(h).prompt));
}

// The suggested name is the bank's name with .gift; the CSV filter at index 2 is chosen instead.
void MainMenuInterchangeTest::exportWritesTheChosenFormat()
{
    ShellHarness h;
    h.files.questionDb(kFile, fixture::items(3));
    const QString target = h.files.path("items.csv");
    h.services.queueFile(FileChoice{target, 2});
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_X));

    QCOMPARE(h.services.fileRequests.size(), size_t(1));
    QCOMPARE(h.services.fileRequests[0].save, true);
    QCOMPARE(h.services.fileRequests[0].title, QString("Export items"));
    QCOMPARE(h.services.fileRequests[0].suggestedName, QString("en_data1.gift"));
    QCOMPARE(h.services.fileRequests[0].fileTypes[2], QString("CSV (*.csv)"));
    QCOMPARE(h.services.fileRequests[0].fileTypes[3], QString("Moodle XML (*.xml)"));
    QCOMPARE(onlyMessage(h).prompt, QString("Items exported: 3."));
    QCOMPARE(onlyMessage(h).style, 64);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The first line must be the expected leading bytes, then the full CSV header, ending in CRLF.
    QCOMPARE(written.readLine(), QByteArray("\xEF\xBB\xBF" "sentence,a,b,c,d,answer,level,topic,explanation,id,note a,note b,note c,note d\r\n"));
}

// A typed extension overrides the chosen filter, and upper case also counts. .txt fits several
// formats, so filter 1 decides; with no extension, filter 3 gives XML.
void MainMenuInterchangeTest::exportTypeFollowsATypedExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fileType");   // GIFT, Aiken, CSV, Moodle XML, bank text
    QTest::addColumn<QByteArray>("opening");

    QTest::addRow(".xml under GIFT") << "for-moodle.xml" << 0 << QByteArray("<?xml");
    QTest::addRow(".csv under GIFT") << "items.csv" << 0 << QByteArray("\xEF\xBB\xBFsentence,");
    QTest::addRow(".gift under CSV") << "items.gift" << 2 << QByteArray("// Tetraquiz English items");
    QTest::addRow("upper-case .XML under Aiken") << "QUIZ.XML" << 1 << QByteArray("<?xml");
    QTest::addRow(".txt, which three formats use") << "items.txt" << 1 << QByteArray("Sentence 1");
    QTest::addRow("no extension") << "items" << 3 << QByteArray("<?xml");
}

void MainMenuInterchangeTest::exportTypeFollowsATypedExtension()
{
    QFETCH(QString, name);
    QFETCH(int, fileType);
    QFETCH(QByteArray, opening);
    ShellHarness h;
    h.files.questionDb(kFile, fixture::items(2));
    const QString target = h.files.path(name);
    h.services.queueFile(FileChoice{target, fileType});
    QVERIFY(chooseFromDatabaseMenu(h, Qt::Key_X));

    QCOMPARE(onlyMessage(h).prompt, QString("Items exported: 2."));
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    QVERIFY2(text.startsWith(opening), text.left(80).constData());
}

void MainMenuInterchangeTest::databaseProblems_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<TextId>("text");
    // A file that opens but will not take the items says that none were added.
    QTest::addRow("import into a read-only file") << "read-only" << int(Qt::Key_I) << TextId::ItemsNotAdded;
    QTest::addRow("import with no item number left") << "full" << int(Qt::Key_I) << TextId::ItemsNotAdded;
    QTest::addRow("import into a missing file") << "missing" << int(Qt::Key_I) << TextId::DatabaseFileMissing;
    QTest::addRow("import into a foreign file") << "foreign" << int(Qt::Key_I) << TextId::NotAQuestionDatabase;
    QTest::addRow("export from a missing file") << "missing" << int(Qt::Key_X) << TextId::DatabaseFileMissing;
    QTest::addRow("export from a file that is no database")
        << "corrupt" << int(Qt::Key_X) << TextId::NotAQuestionDatabase;
}

// Runs in French, with the expected message built by testing::openFailureTold. Each kind prepares
// kFile differently, and missing leaves it absent.
void MainMenuInterchangeTest::databaseProblems()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(TextId, text);
    ShellHarness h(French);
    if (kind == "read-only")
        h.files.readOnlyCopy(h.files.questionDb("source.mdb", fixture::items(2)), kFile);
    else if (kind == "full")
        h.files.questionDb(kFile, {fixture::item(kLargestStoredNumber, 1, "1", "a", 1)});
    else if (kind == "foreign")
        h.files.foreignDb(kFile);
    else if (kind == "corrupt")
        h.files.corruptFile(kFile);
    const QString path = h.files.path(kFile);
    const QByteArray before = fixture::fileBytes(path);
    const QString source = writeFile(h, "items.csv", "sentence,a,b,c,d,answer\nOne ... here.,a,b,c,d,A\n");
    // Import reads the CSV with filter 3; export targets out.csv with filter 2.
    h.services.queueFile(key == Qt::Key_I ? FileChoice{source, 3} : FileChoice{h.files.path("out.csv"), 2});
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    // The actions are triggered directly, so the window need not be active.
    h.control<QAction>("MainMenu", key == Qt::Key_I ? "importItemsAction" : "exportItemsAction")->trigger();

    QCOMPARE(onlyMessage(h).prompt, testing::openFailureTold(text, French, path));
    QCOMPARE(onlyMessage(h).style, 48);
    // A failure leaves the bank's bytes as they were and writes no export file.
    QCOMPARE(fixture::fileBytes(path), before);
    QVERIFY(!QFile::exists(h.files.path("out.csv")));
}

void MainMenuInterchangeTest::captionsFollowTheWorkingLanguage_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<int>("languageItem");   // working-language menu item that gives it
    QTest::addRow("English") << int(English) << 0;
    QTest::addRow("Hungarian") << int(Hungarian) << 1;
    QTest::addRow("French") << int(French) << 2;
    QTest::addRow("Spanish") << int(Spanish) << 3;
}

// The language comes from the menu item, since the harness starts at its default. The last check
// keeps the comparisons from passing on two empty strings.
void MainMenuInterchangeTest::captionsFollowTheWorkingLanguage()
{
    QFETCH(int, langBase);
    QFETCH(int, languageItem);
    ShellHarness h;
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    h.control<QAction>("MainMenu", qPrintable(QStringLiteral("workingLanguageAction_%1").arg(languageItem)))->trigger();
    QCOMPARE(h.control<QAction>("MainMenu", "importItemsAction")->text(),
             loadText(TextId::ImportItemsAction, langBase));
    QCOMPARE(h.control<QAction>("MainMenu", "exportItemsAction")->text(),
             loadText(TextId::ExportItemsAction, langBase));
    QVERIFY(!loadText(TextId::ImportItemsAction, langBase).isEmpty());
}

QTEST_MAIN(MainMenuInterchangeTest)
#include "tst_mainmenu_interchange.moc"
