/*
 * Runs prepareDataFolder against throw-away folder layouts and checks which folder it picks, which
 * shipped database files it copies into the learner's folder, and what problems and update reports
 * it returns. Each test builds its folders under one QTemporaryDir through Places. Files made by
 * fill hold text naming the folder they came from, so reading a copy later shows its source. Later
 * tests build real question databases of given editions, call prepareDataFolder again, and check
 * that the learner's copy is brought up to date while failed items, own items and results survive,
 * and that a further call changes nothing. Folders made read-only get owner write back before any
 * check, so the temporary folder can still be removed.
 */
#include "shell/datafolder.h"
#include "data/bankedition.h"
#include "data/database.h"
#include "data/interchange/itemrows.h"
#include "data/schema.h"
#include "results/resultsstore.h"
#include "results/schedule.h"
#include "fixture.h"
#include "historyfixture.h"
#include "text/texttable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tq;
using namespace tq::shell;

namespace {

// Read bits for owner, group and others; on a file this alone makes it unwritable, and folders add
// the execute bits below.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// Every write bit, so a check against it fails if the shipped file gained write permission for
// anyone.
constexpr QFile::Permissions kWriteBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
// A folder must keep its execute bits to be entered and listed, so a read-only folder loses only
// its write bits.
constexpr QFile::Permissions kReadOnlyFolder =
    kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// QVERIFY in this void helper records the failure and returns from the helper only; the calling
// test carries on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// An unreadable or missing file yields an empty array, which differs from every expected text,
// since each is non-empty.
QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each file's text names the folder it was made in: "shipped:en_data1.mdb".
void fill(const QString& folder, const QString& origin, const QStringList& names)
{
    // The folder is made even when names is empty, so after fill the folder always exists.
    QDir().mkpath(folder);
    for (const QString& name : names)
        writeText(folder + '/' + name, (origin + ':' + name).toUtf8());
}

// "name=text" for every file of the folder, by name.
QStringList contents(const QString& folder)
{
    QStringList out;
    // Files only, sorted by name, so the list compares in a fixed order; a missing folder gives an
    // empty list.
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        out << name + '=' + QString::fromUtf8(readText(folder + '/' + name));
    return out;
}

// Given to prepareDataFolder as its draw function; a constant result keeps every run the same.
double middleDraw()
{
    return 0.5;
}

// For tests that only care which folder was picked; problems and update reports are dropped.
QString folderFor(const DataFolderPlaces& places)
{
    return prepareDataFolder(places, middleDraw).folder;
}

// The program's, the shipped, the learner's and a chosen folder in one throw-away folder.
struct Places {
    QTemporaryDir root;
    QString folder(const QString& name) const { return root.path() + '/' + name; }
    // The program path ends in '/' and the others do not, while each test expects the picked
    // folder back with a trailing '/'. Without chosen, the chosen path is empty and the choice
    // falls to the other folders.
    DataFolderPlaces places(bool chosen = false) const
    {
        return {folder("program") + '/', folder("shipped"), folder("learner"),
                chosen ? folder("chosen") : QString()};
    }
};

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void choosesTheFolderAndCopiesOnce_data();
    void choosesTheFolderAndCopiesOnce();
    void learnersCopyCanBeWrittenWhenTheShippedFileCannot();
    void interruptedCopyIsMadeAgain();
    void unusableFoldersAreNamed();
    void newEditionInstalledOverAnOldOneReachesTheLearner();
    void copyOfANewerEditionIsLeftAloneAndTold();
    void historyStaysWithTheLearnersOwnItemThroughAnUpdate();
};

// Each row gives the program folder's files and whether it stays writable, the shipped files, the
// files already in the learner's folder, whether a chosen folder is passed, which folder should be
// picked, and the learner folder's files afterwards as name=text.
void DataFolderTest::choosesTheFolderAndCopiesOnce_data()
{
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QStringList>("learnerHas");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("learnerAfter");

    const QStringList both = {"en_data1.mdb", "en_data2.mdb"};
    QTest::addRow("a writable program folder with database files is portable")
        << QStringList{"en_data1.mdb"} << true << both << QStringList{} << false << "program"
        << QStringList{};
    QTest::addRow("installed, the first start copies each shipped file")
        << QStringList{} << true << both << QStringList{} << false << "learner"
        << QStringList{"en_data1.mdb=shipped:en_data1.mdb", "en_data2.mdb=shipped:en_data2.mdb"};
    // The learner already has en_data1.mdb, so its learner text stays and only the missing
    // en_data2.mdb comes from the shipped folder.
    QTest::addRow("installed, a later start keeps the learner's copy")
        << QStringList{} << true << both << QStringList{"en_data1.mdb"} << false << "learner"
        << QStringList{"en_data1.mdb=learner:en_data1.mdb", "en_data2.mdb=shipped:en_data2.mdb"};
    // The program folder holds en_data1.mdb and the shipped folder en_data2.mdb, yet the learner
    // ends with the program's en_data1.mdb only: with a read-only program folder, the program
    // folder's own files are what gets copied.
    QTest::addRow("a read-only program folder ships its own files")
        << QStringList{"en_data1.mdb"} << false << QStringList{"en_data2.mdb"} << QStringList{}
        << false << "learner" << QStringList{"en_data1.mdb=program:en_data1.mdb"};
    // other.mdb is left out though it ends in .mdb, so a database file must match more than the
    // extension.
    QTest::addRow("only database files are copied")
        << QStringList{} << true << QStringList{"en_data1.mdb", "notes.txt", "other.mdb"}
        << QStringList{} << false << "learner" << QStringList{"en_data1.mdb=shipped:en_data1.mdb"};
    QTest::addRow("nothing shipped leaves the learner's folder empty")
        << QStringList{} << true << QStringList{} << QStringList{} << false << "learner"
        << QStringList{};
    // A chosen folder is picked even over a writable program folder that holds database files.
    QTest::addRow("a chosen folder wins and nothing is copied")
        << QStringList{"en_data1.mdb"} << true << both << QStringList{} << true << "chosen"
        << QStringList{};
}

void DataFolderTest::choosesTheFolderAndCopiesOnce()
{
    QFETCH(QStringList, program);
    QFETCH(bool, programWritable);
    QFETCH(QStringList, shipped);
    QFETCH(QStringList, learnerHas);
    QFETCH(bool, chosen);
    QFETCH(QString, expected);
    QFETCH(QStringList, learnerAfter);

    Places p;
    fill(p.folder("program"), "program", program);
    fill(p.folder("shipped"), "shipped", shipped);
    // Skipped when empty so the learner folder exists only if the row asks for it; the check on
    // its existence depends on this.
    if (!learnerHas.isEmpty())
        fill(p.folder("learner"), "learner", learnerHas);
    if (!programWritable)
        QVERIFY(QFile::setPermissions(p.folder("program"), kReadOnlyFolder));

    const QString folder = folderFor(p.places(chosen));
    // Owner write is given back before the first QCOMPARE, since a failed compare returns at once
    // and would leave the folder locked.
    QFile::setPermissions(p.folder("program"), kReadOnlyFolder | QFile::WriteOwner);

    QCOMPARE(folder, p.folder(expected) + '/');
    QCOMPARE(contents(p.folder("learner")), learnerAfter);
    // The learner folder must exist only when it was picked or already held files; picking the
    // program or chosen folder must not create it.
    QCOMPARE(QFileInfo::exists(p.folder("learner")), expected == "learner" || !learnerHas.isEmpty());
    // The shipped files must keep their own text whatever folder was picked.
    for (const QString& name : shipped)
        QCOMPARE(readText(p.folder("shipped") + '/' + name), ("shipped:" + name).toUtf8());
}

void DataFolderTest::learnersCopyCanBeWrittenWhenTheShippedFileCannot()
{
    Places p;
    fill(p.folder("shipped"), "shipped", {"en_data1.mdb"});
    const QString shippedFile = p.folder("shipped") + "/en_data1.mdb";
    QVERIFY(QFile::setPermissions(shippedFile, kReadOnly));

    // The shipped file is read-only, yet the learner's copy must come out with owner write, while
    // the shipped file still has no write bit at all.
    const QString folder = folderFor(p.places());

    QCOMPARE(readText(folder + "en_data1.mdb"), QByteArray("shipped:en_data1.mdb"));
    QVERIFY(QFile::permissions(folder + "en_data1.mdb").testFlag(QFile::WriteOwner));
    QVERIFY(!(QFile::permissions(shippedFile) & kWriteBits));
}

void DataFolderTest::interruptedCopyIsMadeAgain()
{
    Places p;
    fill(p.folder("shipped"), "shipped", {"en_data1.mdb"});
    // The .part file is left in the learner folder as an unfinished copy; afterwards only a full
    // en_data1.mdb with shipped text remains, so the leftover does not count as a copy.
    fill(p.folder("learner"), "half", {"en_data1.mdb.part"});

    folderFor(p.places());

    QCOMPARE(contents(p.folder("learner")), QStringList{"en_data1.mdb=shipped:en_data1.mdb"});
}

// A chosen folder that is missing or cannot be written is named; a learner's
// folder that cannot be made is named too, and the shipped files stand in.
void DataFolderTest::unusableFoldersAreNamed()
{
    Places p;
    fill(p.folder("shipped"), "shipped", {"en_data1.mdb"});
    // A plain file at this path makes any folder below it impossible to create.
    writeText(p.folder("plainfile"), "not a folder");

    DataFolderPlaces blocked = p.places();
    blocked.learnerFolder = p.folder("plainfile") + "/tetraquiz";
    const PreparedDataFolder onShipped = prepareDataFolder(blocked, middleDraw);
    // With no learner folder possible, the shipped folder itself is used and flagged with
    // onShippedFiles.
    QCOMPARE(onShipped.folder, p.folder("shipped") + '/');
    QVERIFY(onShipped.onShippedFiles);
    QCOMPARE(onShipped.unusableFolder, blocked.learnerFolder);
    QVERIFY2(onShipped.problem.startsWith("the data folder " + blocked.learnerFolder + " cannot be made"),
             qPrintable(onShipped.problem));
    // The failed attempt must leave nothing behind at the learner path.
    QVERIFY(!QFileInfo::exists(blocked.learnerFolder));
    QCOMPARE(unusableFolderNotice(onShipped, English),
             "The data folder " + blocked.learnerFolder + " cannot be made or cannot be written. Tetraquiz "
             "English works on its own question bank without changing it: Practice works, but failed items "
             "and test results cannot be kept.");
    // For the other languages only the presence of the folder path in the notice is checked.
    for (int base : {Hungarian, Spanish, French})
        QVERIFY(unusableFolderNotice(onShipped, base).contains(blocked.learnerFolder));

    // A missing chosen folder is reported but does not fall back to the shipped files, so no
    // notice is given and the folder is not created.
    DataFolderPlaces missing = p.places();
    missing.chosenFolder = p.folder("no/such/folder");
    const PreparedDataFolder notThere = prepareDataFolder(missing, middleDraw);
    QCOMPARE(notThere.problem, "the folder " + missing.chosenFolder + " does not exist");
    QVERIFY(!notThere.onShippedFiles);
    QVERIFY(unusableFolderNotice(notThere, English).isEmpty());
    QVERIFY(!QFileInfo::exists(missing.chosenFolder));

    DataFolderPlaces locked = p.places();
    locked.chosenFolder = p.folder("shipped");
    // The shipped folder is reused as a chosen folder and locked; owner write returns before the
    // compare can return early.
    QVERIFY(QFile::setPermissions(locked.chosenFolder, kReadOnlyFolder));
    const QString lockedProblem = prepareDataFolder(locked, middleDraw).problem;
    QFile::setPermissions(locked.chosenFolder, kReadOnlyFolder | QFile::WriteOwner);
    QCOMPARE(lockedProblem, "the folder " + locked.chosenFolder + " cannot be written");

    // A relative chosen path is resolved against the current directory; the old directory is
    // restored before any check can return early.
    const QString before = QDir::currentPath();
    QDir::setCurrent(p.root.path());
    DataFolderPlaces relative = p.places();
    relative.chosenFolder = "shipped";
    const PreparedDataFolder chosen = prepareDataFolder(relative, middleDraw);
    QDir::setCurrent(before);
    QCOMPARE(chosen.folder, p.folder("shipped") + '/');
    QVERIFY(chosen.problem.isEmpty());
}

// Edition 1 installed and used (failed items waiting, tests taken, own items
// imported), then edition 2 installed over it: the next start brings the
// copy up to date and keeps all the learner's work.
void DataFolderTest::newEditionInstalledOverAnOldOneReachesTheLearner()
{
    Places p;
    QDir().mkpath(p.folder("shipped"));
    const QString shipped = p.folder("shipped") + "/en_data1.mdb";
    // The learner's failed items: the placeholder the shipped bank also has, plus one real failed
    // item.
    const std::vector<FailedItemRecord> failed = {placeholderFailedItem(), fixture::failedItem("C", "We ... home.")};
    createQuestionDatabase(shipped, fixture::items(5), {placeholderFailedItem()}, 1);
    // The first start copies edition 1 into the learner folder.
    const QString folder = folderFor(p.places());
    const QString copy = folder + "en_data1.mdb";
    QFile::remove(copy);
    // The copy is replaced by an edition-1 bank with the same five items and the learner's failed
    // item, as if it had been used.
    createQuestionDatabase(copy, fixture::items(5), failed, 1);
    QuestionRecord own = fixture::item(0);
    own.sentence = "My own ... item.";
    // With five items in the bank, the own item takes number 6, as the notice below shows.
    appendQuestions(*Database::open(copy), {own}, middleDraw);
    History history;
    history.tests = {fixture::storedTest(3, 4)};
    fixture::answer(history.items, "1", "a", {true, true, false, true});
    fixture::storeHistory(folder + "tetraquiz-results.db", history);
    // The results file's bytes are kept to prove the update never touches it.
    const QByteArray results = fixture::fileBytes(folder + "tetraquiz-results.db");

    QVERIFY(QFile::remove(shipped));
    std::vector<QuestionRecord> second = fixture::items(8);
    second[0].sentence = "Sentence 1 was mended: ... here.";
    // Edition 2 has eight items with item 1 changed: 8 − 5 = 3 added and 1 changed, and shipped
    // items now use number 6, so the own item must move.
    createQuestionDatabase(shipped, second, {placeholderFailedItem()}, 2);
    const PreparedDataFolder prepared = prepareDataFolder(p.places(), middleDraw);

    QCOMPARE(prepared.updates.size(), std::size_t(1));
    const BankUpdateReport& report = prepared.updates.front().report;
    QCOMPARE(report.outcome, BankUpdateReport::Outcome::Updated);
    QCOMPARE(report.added, 3);
    QCOMPARE(report.changed, 1);
    auto db = Database::openReadOnly(copy);
    QCOMPARE(readBankEdition(*db).edition, 2);
    const std::vector<QuestionRecord> items = readQuestions(*db);
    // Eight shipped items plus the own item, now numbered 9, the first number after the edition's
    // last.
    QCOMPARE(items.size(), std::size_t(9));
    QVERIFY(std::any_of(items.begin(), items.end(), [](const auto& r) { return r.sentence == "My own ... item." && r.number == 9; }));
    QCOMPARE(readFailedItems(*db).size(), std::size_t(2));
    QCOMPARE(readFailedItems(*db).back().sentence, QString("We ... home."));
    QCOMPARE(fixture::fileBytes(folder + "tetraquiz-results.db"), results);
    // The copy before the update is kept beside it under a name carrying its old edition number.
    QVERIFY(QFile::exists(folder + "en_data1.mdb.edition-1.bak"));
    QCOMPARE(copyUpdateNotice(prepared.updates.front(), English),
             QString::fromUtf8("The question bank was updated: 3 new items, 1 item changed. The file "
                               "en_data1.mdb.edition-1.bak in the data folder keeps your copy as it was before. "
                               "Your own sentences whose numbers the new edition uses have moved to new "
                               "numbers: 6 \u2192 9."));
    for (int base : {Hungarian, Spanish, French}) {
        const QString notice = copyUpdateNotice(prepared.updates.front(), base);
        // Each translation must carry the count and the backup name and leave no % placeholder
        // unfilled.
        QVERIFY2(notice.contains("3") && notice.contains("edition-1.bak") && !notice.contains('%'), qPrintable(notice));
    }
    // The next start finds the copy up to date and says nothing.
    QVERIFY(prepareDataFolder(p.places(), middleDraw).updates.empty());
}

void DataFolderTest::copyOfANewerEditionIsLeftAloneAndTold()
{
    Places p;
    QDir().mkpath(p.folder("shipped"));
    QDir().mkpath(p.folder("learner"));
    createQuestionDatabase(p.folder("shipped") + "/en_data1.mdb", fixture::items(5), {placeholderFailedItem()}, 2);
    const QString copy = p.folder("learner") + "/en_data1.mdb";
    createQuestionDatabase(copy, fixture::items(3), {placeholderFailedItem()}, 3);
    const QByteArray before = fixture::fileBytes(copy);

    const PreparedDataFolder prepared = prepareDataFolder(p.places(), middleDraw);

    // A copy of a newer edition than the shipped one is not touched byte for byte, yet still
    // yields one report, so the learner is told.
    QCOMPARE(fixture::fileBytes(copy), before);
    QCOMPARE(prepared.updates.size(), std::size_t(1));
    QCOMPARE(copyUpdateNotice(prepared.updates.front(), English),
             QString("Your question bank en_data1.mdb is of edition 3, newer than edition 2, which this "
                     "program brings. It is kept as it is."));
}

// A learner's own item numbered where the new edition puts a shipped item:
// the update moves it, and its answers, kept by a results file from before
// identities, move with it; the new shipped item has no history.
void DataFolderTest::historyStaysWithTheLearnersOwnItemThroughAnUpdate()
{
    Places p;
    QDir().mkpath(p.folder("shipped"));
    const QString shipped = p.folder("shipped") + "/en_data1.mdb";
    // Edition 1 ships three items, so the learner's own item follows as number 4.
    createQuestionDatabase(shipped, fixture::items(3), {placeholderFailedItem()}, 1);
    const QString folder = folderFor(p.places());
    const QString copy = folder + "en_data1.mdb";
    // The copy as a program before identities left it: its own item is number 4.
    QFile::remove(copy);
    QuestionRecord own = fixture::item(4);
    own.sentence = "My own ... item.";
    std::vector<QuestionRecord> copyItems = fixture::items(3);
    copyItems.push_back(own);
    createQuestionDatabase(copy, copyItems, {placeholderFailedItem()}, 1);
    // Removes the identity columns and their index; shipped_up_to is set to 3 to match the three
    // shipped items.
    fixture::alter(copy, {"DROP INDEX item_id", "ALTER TABLE test1 DROP COLUMN item_id",
                          "ALTER TABLE hiba1 DROP COLUMN item_id", "UPDATE bank_edition SET shipped_up_to = 3"});
    const QString results = folder + "tetraquiz-results.db";
    fixture::alter(results, fixture::olderResultsSchema(2) + QStringList{
                             "INSERT INTO tests VALUES (1, '2026-03-02T09:00:00.000Z', 'en_data1.mdb', 'random', '', 0,"
                             " 2, 1, 50, 12, 'count')",
                             "INSERT INTO items VALUES (1, 1, 4, '1', 'a', 1, 'B', 0, 5)",
                             "INSERT INTO items VALUES (1, 2, 2, '1', 'a', 1, 'A', 1, 7)",
                             "INSERT INTO answers VALUES (1, '2026-03-03T09:00:00.000Z', 'en_data1.mdb', 'practice', 4, 'C', 0)"});
    // A fixed time makes the memories independent of the clock.
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
    // Reads the copy and the results file anew at each call and lists "number:reviews/lapses"
    // sorted, so a check made after the update shows where each item's history went.
    const auto memories = [&] {
        QStringList out;
        for (const ItemMemory& m : readItemMemories(results, copy, now))
            out << QStringLiteral("%1:%2/%3").arg(m.number).arg(m.reviews).arg(m.lapses);
        out.sort();
        return out;
    };
    // Before the update: item 2 has one review and no lapse, the own item 4 has two reviews and
    // two lapses.
    QCOMPARE(memories(), (QStringList{"2:1/0", "4:2/2"}));
    const History before = readHistory(results);

    QVERIFY(QFile::remove(shipped));
    std::vector<QuestionRecord> second = fixture::items(5);
    for (QuestionRecord& r : second)
        r.identity = QStringLiteral("shipped-%1").arg(r.number);
    // Edition 2 ships five items with identities, so shipped items now use 4 and 5 and the own
    // item moves to 6, the first free number; a new bank identity is given as well.
    createQuestionDatabase(shipped, second, {placeholderFailedItem()}, 2, "shipped-bank");
    const PreparedDataFolder prepared = prepareDataFolder(p.places(), middleDraw);
    QCOMPARE(prepared.updates.front().report.outcome, BankUpdateReport::Outcome::Updated);
    QCOMPARE(prepared.updates.front().report.renumbered, 1);
    // The notice names the own item's new number, which the teacher looks it up by.
    QVERIFY(copyUpdateNotice(prepared.updates.front(), English)
                .endsWith(QString::fromUtf8(" Your own sentences whose numbers the new edition uses have moved to "
                                            "new numbers: 4 \u2192 6.")));
    for (int base : {Hungarian, Spanish, French}) {
        const QString notice = copyUpdateNotice(prepared.updates.front(), base);
        QVERIFY2(notice.contains(QString::fromUtf8("4 \u2192 6")) && !notice.contains('%'), qPrintable(notice));
    }

    const std::vector<QuestionRecord> items = readQuestions(*Database::openReadOnly(copy));
    const auto ownNow = std::find_if(items.begin(), items.end(), [](const auto& r) { return r.sentence == "My own ... item."; });
    QCOMPARE(ownNow->number, 6);
    QCOMPARE(items[1].identity, QString("shipped-2"));
    // The own item's history moved with it to 6, and the new shipped item 4 has none.
    QCOMPARE(memories(), (QStringList{"2:1/0", "6:2/2"}));
    const History after = readHistory(results);
    // Renumbering rewrites rows in place; no test or item row is added or lost.
    QCOMPARE(after.tests.size(), before.tests.size());
    QCOMPARE(after.items.size(), before.items.size());
    // Every answer row now carries the shipped bank's identity.
    for (const QVariantMap& row : fixture::rows(results, "answers"))
        QCOMPARE(row.value("bank_id").toString(), QString("shipped-bank"));
    // Another start changes nothing more.
    const QByteArray settled = fixture::fileBytes(results);
    prepareDataFolder(p.places(), middleDraw);
    // A third call finds nothing to change and leaves the results file byte for byte as it was.
    QCOMPARE(fixture::fileBytes(results), settled);
}

// The data folder code is tested without a GUI application.
QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
