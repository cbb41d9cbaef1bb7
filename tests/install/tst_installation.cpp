// Installs this build into a read-only prefix and runs the installed program
// as a learner's machine would: no display for the console requests, a
// temporary home for the learner's data.

#include "processrun.h"

#include "data/database.h"
#include "data/interchange/itemrows.h"
#include "data/schema.h"
#include "fixture.h"
#include "scriptedservices.h"
#include "shell/register.h"
#include "standinscreen.h"
#include "testscreen/register.h"
#include "toolkit/appcontext.h"

#include <QDirIterator>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace tq;
using tq::testing::runProgram;

namespace {

// Base name shared by the desktop entry, the AppStream file and the icons.
const QString kAppId = QStringLiteral(TQ_APP_ID);

QString readText(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so checks such as startsWith fail instead of the
    // test stopping.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sets or clears every write bit under `root`, the root included.
void setWritable(const QString& root, bool writable)
{
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    // The iterator does not list the root itself, so the root is added first. All paths are
    // collected before any mode changes.
    QStringList paths{root};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        const QFile::Permissions p = QFile::permissions(path);
        // Making paths writable adds only the owner's write bit, while clearing them removes all
        // three write bits.
        QFile::setPermissions(path, writable ? p | QFile::WriteOwner : p & ~writeBits);
    }
}

// A learner's test of one item, answered by Evaluation without a guess: the
// main menu opens the Test screen on the file in the context's folder.
void failOneTestItem(const QString& folder)
{
    ScriptedServices services;
    AppContext ctx(services, folder);
    ctx.state.langBase = English;
    ctx.state.aboutShown = true;
    registerShellScreens(ctx);
    registerTestScreens(ctx);
    testing::addStandIns(ctx, {"Practice", "Review", "Database"});
    ctx.screens.show(QStringLiteral("MainMenu"));
    QWidget* menu = ctx.screens.find(QStringLiteral("MainMenu"))->window();
    // The test option is chosen and the task opened by mouse, as a learner would.
    menu->findChild<QRadioButton*>(QStringLiteral("testOption"))->setChecked(true);
    QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("openTaskButton")), Qt::LeftButton);
    QWidget* test = ctx.screens.find(QStringLiteral("Test"))->window();
    QVERIFY(test);
    QTest::mouseClick(test->findChild<QPushButton*>(QStringLiteral("startButton")), Qt::LeftButton);
    QTest::mouseClick(test->findChild<QPushButton*>(QStringLiteral("evaluationButton")), Qt::LeftButton);
    // The folder must end in "/", because the bank path is the folder with the file name appended
    // directly.
    QCOMPARE(ctx.state.databasePath, folder + QStringLiteral("en_data1.mdb"));
}

} // namespace

class InstallationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void consoleRequestsNeedNoDisplay_data();
    void consoleRequestsNeedNoDisplay();
    void optionErrorsReadTheSameWithoutADisplay_data();
    void optionErrorsReadTheSameWithoutADisplay();
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void iconsAndManPagesAreInPlace();
    void toolHelpNamesTheInstalledDocuments_data();
    void toolHelpNamesTheInstalledDocuments();
    void learnersCopyTakesTheFailedItems();
    void showDataDirNamesTheFolderInUse_data();
    void showDataDirNamesTheFolderInUse();
    void olderEditionOfTheCopyIsBroughtUpToDate();

private:
    QString installed(const QString& relative) const { return root_.path() + "/prefix/" + relative; }
    QTemporaryDir root_;
};

void InstallationTest::initTestCase()
{
    // The build is installed under prefix/ in the temporary root.
    QVERIFY(root_.isValid());
    const auto result = runProgram(QStringLiteral(TQ_CMAKE),
                                   {"--install", TQ_BUILD_DIR, "--prefix", installed("")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    // With every write bit cleared, the installed program cannot change its own files, as in an
    // install owned by the system.
    setWritable(installed(""), false);
}

void InstallationTest::cleanupTestCase()
{
    // The write bits are restored so that QTemporaryDir can delete the tree.
    setWritable(installed(""), true);
}

void InstallationTest::consoleRequestsNeedNoDisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("printed");

    QTest::addRow("tetraquiz --help") << "tetraquiz" << "--help"
                                      << QStringList{"--data-dir <DIR>", "--show-data-dir", "--version"};
    QTest::addRow("tetraquiz --version") << "tetraquiz" << "--version"
                                         << QStringList{"tetraquiz " TQ_VERSION "\n"};
    QTest::addRow("tetraquiz-db --help") << "tetraquiz-db" << "--help"
                                         << QStringList{"build", "validate", "select", "--version"};
    QTest::addRow("tetraquiz-db --version") << "tetraquiz-db" << "--version"
                                            << QStringList{"tetraquiz-db " TQ_VERSION "\n"};
}

void InstallationTest::consoleRequestsNeedNoDisplay()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QStringList, printed);

    const auto result = runProgram(installed("bin/" + program), {option}, testing::withoutDisplay());
    QCOMPARE(result.exitCode, 0);
    for (const QString& text : printed)
        QVERIFY2(result.out.contains(text), qPrintable(result.out));
}

void InstallationTest::optionErrorsReadTheSameWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");

    // Option errors end with status 1 and folder problems with status 2.
    QTest::addRow("unknown option") << QStringList{"--bogus"} << 1 << "tetraquiz: Unknown option 'bogus'.";
    QTest::addRow("folder missing") << QStringList{"--data-dir", "/nonexistent"} << 2
                                    << "tetraquiz: the folder /nonexistent does not exist";
    QTest::addRow("folder not given") << QStringList{"--data-dir"} << 1 << "tetraquiz: Missing value after";
    QTest::addRow("window system option beside")
        << QStringList{"-style", "fusion", "--bogus"} << 1 << "tetraquiz: Unknown option";
}

// Told before the display is looked for: the same words and status as on a
// desktop (here Qt's offscreen platform).
void InstallationTest::optionErrorsReadTheSameWithoutADisplay()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, said);

    // Identical to the headless environment apart from a platform, so any difference in the output
    // comes from the display alone.
    QProcessEnvironment desktop = testing::withoutDisplay();
    desktop.insert("QT_QPA_PLATFORM", "offscreen");
    const auto onDesktop = runProgram(installed("bin/tetraquiz"), args, desktop);
    const auto headless = runProgram(installed("bin/tetraquiz"), args, testing::withoutDisplay());
    QCOMPARE(headless.exitCode, exitCode);
    QVERIFY2(headless.err.startsWith(said), qPrintable(headless.err));
    // The error text and the status must be the same with a display and without one.
    QCOMPARE(headless.err, onDesktop.err);
    QCOMPARE(headless.exitCode, onDesktop.exitCode);
}

void InstallationTest::desktopFilesValidate_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("package");

    QTest::addRow("desktop entry") << "desktop-file-validate"
                                   << QStringList{installed("share/applications/" + kAppId + ".desktop")}
                                   << "desktop-file-utils";
    QTest::addRow("AppStream file")
        << "appstreamcli"
        << QStringList{"validate", "--no-net", installed("share/metainfo/" + kAppId + ".metainfo.xml")}
        << "appstream";
}

void InstallationTest::desktopFilesValidate()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, args);
    QFETCH(QString, package);

    const QString found = QStandardPaths::findExecutable(validator);
    // A missing validator fails the test instead of skipping it, and the message names the package
    // to install.
    QVERIFY2(!found.isEmpty(), qPrintable(validator + " is missing: install " + package));
    const auto result = runProgram(found, args);
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
}

void InstallationTest::iconsAndManPagesAreInPlace()
{
    const QString desktop = readText(installed("share/applications/" + kAppId + ".desktop"));
    // Newlines on both sides make each check match a whole line of the desktop file.
    QVERIFY(desktop.contains("\nExec=tetraquiz\n") && desktop.contains("\nIcon=" + kAppId + "\n"));
    QVERIFY(desktop.contains("\nCategories=Education;"));
    for (const char* language : {"hu", "es", "fr"}) {
        QVERIFY(desktop.contains(QStringLiteral("\nName[%1]=").arg(language)));
        QVERIFY(desktop.contains(QStringLiteral("\nComment[%1]=").arg(language)));
    }
    QVERIFY(readText(installed("share/metainfo/" + kAppId + ".metainfo.xml"))
                .contains("<release version=\"" TQ_VERSION "\""));

    const QString icons = installed("share/icons/hicolor/");
    QVERIFY(readText(icons + "scalable/apps/" + kAppId + ".svg").startsWith("<svg"));
    // Each size's PNG must load with the size its folder names.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(icons + QStringLiteral("%1x%1/apps/").arg(size) + kAppId + ".png");
        QCOMPARE(icon.size(), QSize(size, size));
    }
    for (const char* page : {"tetraquiz.1.gz", "tetraquiz-db.1.gz"}) {
        QFile file(installed("share/man/man1/") + page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("\x1f\x8b"));   // gzip
    }
}

void InstallationTest::toolHelpNamesTheInstalledDocuments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("document");

    QTest::addRow("import --help") << QStringList{"import", "--help"} << "item-formats.md";
    QTest::addRow("build --help") << QStringList{"build", "--help"} << "bank-format.md";
    QTest::addRow("--help") << QStringList{"--help"} << "teachers.md";
}

// The help sends a teacher to a file that is there, with its whole path.
void InstallationTest::toolHelpNamesTheInstalledDocuments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, document);

    // An empty canonical path means the file is missing. The help must print the path in this
    // resolved form for the check below to find it.
    const QString path = QFileInfo(installed("share/doc/tetraquiz/" + document)).canonicalFilePath();
    QVERIFY2(!path.isEmpty(), qPrintable(document + " is not installed"));
    // Each document starts with a Markdown heading.
    QVERIFY(readText(path).startsWith("# "));
    const auto result = runProgram(installed("bin/tetraquiz-db"), args, testing::withoutDisplay());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.out.contains(path), qPrintable(result.out));
}

void InstallationTest::learnersCopyTakesTheFailedItems()
{
    QTemporaryDir home;
    QProcessEnvironment env = testing::withoutDisplay();
    // HOME and XDG_DATA_HOME point into the temporary home, which places the learner's data folder
    // at data/tetraquiz inside it.
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    const QString shipped = installed("share/tetraquiz/databases/en_data1.mdb");
    const QByteArray shippedBytes = fixture::fileBytes(shipped);
    QVERIFY(!shippedBytes.isEmpty());
    const QString learnerFolder = home.path() + "/data/tetraquiz";
    const QString copy = learnerFolder + "/en_data1.mdb";

    const auto first = runProgram(installed("bin/tetraquiz"), {"--show-data-dir"}, env);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.out, learnerFolder + '\n');
    // The first start copies the shipped bank into the data folder unchanged, byte for byte.
    QCOMPARE(fixture::fileBytes(copy), shippedBytes);

    failOneTestItem(learnerFolder + '/');
    // The failed test stores two failed items in the learner's copy, and the shipped file stays as
    // it was.
    QCOMPARE(int(fixture::storedFailedItems(copy).size()), 2);
    QCOMPARE(fixture::fileBytes(shipped), shippedBytes);

    const auto second = runProgram(installed("bin/tetraquiz"), {"--show-data-dir"}, env);
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.out, learnerFolder + '\n');
    // A second start keeps the learner's copy and its failed items; it does not copy the shipped
    // bank over it.
    QCOMPARE(int(fixture::storedFailedItems(copy).size()), 2);
    QCOMPARE(fixture::fileBytes(shipped), shippedBytes);
}

void InstallationTest::showDataDirNamesTheFolderInUse_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("folder");   // "HOME/" stands for the temporary home
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("problem");

    QTest::addRow("the build folder is portable")
        << TQ_BUILD_DIR "/tetraquiz" << QStringList{"--show-data-dir"} << TQ_BUILD_DIR << 0 << "";
    QTest::addRow("installed, a chosen folder, relative to the current one")
        << installed("bin/tetraquiz") << QStringList{"--data-dir", "mine", "--show-data-dir"}
        << "HOME/mine" << 0 << "";
    QTest::addRow("installed, a chosen folder that does not exist")
        << installed("bin/tetraquiz") << QStringList{"--show-data-dir", "--data-dir", "/no/such/folder"}
        << "" << 2 << "tetraquiz: the folder /no/such/folder does not exist\n";
    QTest::addRow("installed, a chosen folder that cannot be written")
        << installed("bin/tetraquiz") << QStringList{"--data-dir", "locked", "--show-data-dir"} << "" << 2
        << "tetraquiz: the folder HOME/locked cannot be written\n";
    QTest::addRow("installed, a data folder that cannot be made")
        << installed("bin/tetraquiz") << QStringList{"--show-data-dir"} << "" << 2
        << "tetraquiz: the data folder HOME/data/tetraquiz cannot be made or written "
           "(the folder HOME/data/tetraquiz does not exist)\n";
    QTest::addRow("installed, a chosen folder that does not exist, with a display")
        << installed("bin/tetraquiz") << QStringList{"--data-dir", "/no/such/folder"}
        << "" << 2 << "tetraquiz: the folder /no/such/folder does not exist\n";
}

void InstallationTest::showDataDirNamesTheFolderInUse()
{
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(QString, folder);
    QFETCH(int, exitCode);
    QFETCH(QString, problem);

    QTemporaryDir home;
    QDir(home.path()).mkdir("mine");
    QDir(home.path()).mkdir("locked");
    QFile::setPermissions(home.path() + "/locked", QFile::ReadOwner | QFile::ExeOwner);
    QProcessEnvironment env = testing::withoutDisplay();
    env.insert("HOME", home.path());
    // A data folder that cannot be made: a plain file stands where its parent would be.
    const bool blocked = QString(QTest::currentDataTag()).contains("cannot be made");
    if (blocked)
        QFile(home.path() + "/data").open(QIODevice::WriteOnly);
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    if (QString(QTest::currentDataTag()).contains("with a display"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    const auto result = runProgram(program, args, env, home.path());
    QCOMPARE(result.exitCode, exitCode);
    // The program sees the current folder with its links resolved.
    const QString canonicalHome = QDir(home.path()).canonicalPath() + '/';
    QCOMPARE(result.out, folder.isEmpty() ? QString() : folder.replace("HOME/", canonicalHome) + '\n');
    // The reason is the last line: Qt may warn before it on a display.
    if (!problem.isEmpty())
        QVERIFY2(result.err.endsWith(problem.replace("HOME/", canonicalHome)), qPrintable(result.err));
    // In no row does the program make the data folder's parent: where it is blocked the file
    // stays, and elsewhere nothing appears.
    QCOMPARE(QFileInfo(home.path() + "/data").isFile(), blocked);
    QVERIFY(!QFileInfo(home.path() + "/data").isDir());
}

// Edition 1's copy, used (failed items waiting, a results file), then the
// installed edition 2: the next start adds the new items and keeps the rest.
void InstallationTest::olderEditionOfTheCopyIsBroughtUpToDate()
{
    QTemporaryDir home;
    QProcessEnvironment env = testing::withoutDisplay();
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    const QString learnerFolder = home.path() + "/data/tetraquiz";
    QVERIFY(QDir().mkpath(learnerFolder));
    const QString copy = learnerFolder + "/en_data1.mdb";
    // The shipped bank is opened read-only because the install tree has no write bits.
    std::vector<QuestionRecord> items = readQuestions(*Database::openReadOnly(installed("share/tetraquiz/databases/en_data1.mdb")));
    const std::size_t shippedCount = items.size();
    // More than 20 items are needed so that ten can be left out of the older copy.
    QVERIFY(shippedCount > 20);
    items.resize(shippedCount - 10);
    const std::vector<FailedItemRecord> failed = {placeholderFailedItem(), fixture::failedItem("B", "He ... here.")};
    // The older copy lacks the last ten items, carries edition 1 and holds two failed records.
    createQuestionDatabase(copy, items, failed, 1);
    fixture::Fixture other;
    QFile::copy(other.questionDb("results.mdb", {fixture::item(1)}), learnerFolder + "/tetraquiz-results.db");
    // The results file's bytes, checked after the start to show that the update leaves the file
    // alone.
    const QByteArray results = fixture::fileBytes(learnerFolder + "/tetraquiz-results.db");

    const auto result = runProgram(installed("bin/tetraquiz"), {"--show-data-dir"}, env);

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, learnerFolder + '\n');
    // The report goes to standard error: ten items were added, none were changed, and a backup
    // named after the old edition was made.
    QCOMPARE(result.err, QString("The question bank was updated: 10 new items, 0 items changed. The file "
                                 "en_data1.mdb.edition-1.bak in the data folder keeps your copy as it was before.\n"));
    auto db = Database::openReadOnly(copy);
    QCOMPARE(readQuestions(*db).size(), shippedCount);
    // The learner's failed items survive the update, the last one included.
    QCOMPARE(readFailedItems(*db).back().sentence, QString("He ... here."));
    QCOMPARE(fixture::fileBytes(learnerFolder + "/tetraquiz-results.db"), results);
    QVERIFY(QFile::exists(copy + ".edition-1.bak"));
}

QTEST_MAIN(InstallationTest)
#include "tst_installation.moc"
