// Several learners in one data folder: names, their folders, the first
// start's move of the data folder's record, and records kept apart.
#include "results/handin.h"
#include "results/learners.h"
#include "results/resultsstore.h"
#include "results/schedule.h"

#include "data/database.h"
#include "data/recordset.h"
#include "fixture.h"
#include "historyfixture.h"

#include <QDir>
#include <QFile>
#include <QUuid>
#include <QtTest>

using namespace tq;

namespace {

// A fixed UTC moment that stands for now. Answers fall in the hour before it, and an item counts
// as due when its due time is at or before it.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);

// A data folder as the program left it before learners: a bank with a failed
// item in its log, and a results file with two tests.
QString oldDataFolder(const fixture::Fixture& fx)
{
    // The bank's failed-items log gets two entries, a placeholder and one failed item. A moved
    // record therefore shows two entries, while a new learner's copy shows only the placeholder.
    fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(10),
                  {placeholderFailedItem(), fixture::failedItem(QStringLiteral("B"), QStringLiteral("Sentence 4"))});
    const QString folder = fx.dir() + QLatin1Char('/');
    History history;
    history.tests = {fixture::storedTest(3, 4, kNow.addDays(-2)), fixture::storedTest(4, 4, kNow.addDays(-1))};
    // A results file in the data folder itself is the record from before learners, which the first
    // start is to carry into the first learner's folder.
    fixture::storeHistory(resultsStorePath(folder), history);
    return folder;
}

// Keeps list order, so the comparisons below check the order that listLearners and
// listRemovedLearners return as well as the names.
QStringList names(const std::vector<Learner>& learners)
{
    QStringList out;
    for (const Learner& l : learners)
        out << l.name;
    return out;
}

// Saves one answer in the learner's results file, minute minutes after an hour before kNow.
// Answers thus keep the order given and all lie before kNow. A wrong answer is guessed "B", a
// right one "A".
void answer(const Learner& learner, int number, bool right, int minute)
{
    AnswerRecord a;
    a.answered = kNow.addSecs(-3600 + 60 * minute);
    a.databaseFile = QStringLiteral("en_data1.mdb");
    a.number = number;
    a.guess = right ? QStringLiteral("A") : QStringLiteral("B");
    a.right = right;
    saveAnswer(resultsStorePath(learner.folder), a);
}

// Numbers of the learner's items due at kNow, read from the learner's own results file and bank
// copy. They are sorted, so the comparison does not depend on the order readItemMemories returns.
QList<int> dueNumbers(const Learner& learner)
{
    QList<int> due;
    for (const ItemMemory& m : readItemMemories(resultsStorePath(learner.folder), learner.folder + "en_data1.mdb", kNow))
        if (m.due <= kNow.toMSecsSinceEpoch())
            due << m.number;
    std::sort(due.begin(), due.end());
    return due;
}

} // namespace

class LearnersTest : public QObject {
    Q_OBJECT
private slots:
    void namesAsTyped_data();
    void namesAsTyped();
    void handInFileNames_data();
    void handInFileNames();
    void firstStartMovesTheRecord_data();
    void firstStartMovesTheRecord();
    void newLearnerStartsAfresh();
    void learnersAnsweringInTurnKeepTheirOwnRecord();
    void changes_data();
    void changes();
};

void LearnersTest::namesAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");   // empty: refused

    QTest::addRow("accents and spaces") << QString::fromUtf8("Anna Kovács") << QString::fromUtf8("Anna Kovács");
    // Surrounding spaces are trimmed before the name is kept.
    QTest::addRow("spaces around") << "  Ben  " << "Ben";
    QTest::addRow("one character") << "X" << "X";
    // The limit counts characters: 64 copies of é, two bytes each in UTF-8, are kept, while 65
    // plain letters are refused.
    QTest::addRow("64 characters") << QString(64, QChar(0x00e9)) << QString(64, QChar(0x00e9));
    QTest::addRow("65 characters") << QString(65, 'a') << "";
    QTest::addRow("empty") << "" << "";
    QTest::addRow("only spaces") << "   " << "";
    // Line breaks and tabs are refused even inside a name.
    QTest::addRow("a line break") << "Ann\nBen" << "";
    QTest::addRow("a tab") << "Ann\tBen" << "";
    // A path is kept as a name, since learner folders are named by identity rather than by name,
    // as newLearnerStartsAfresh checks.
    QTest::addRow("a path") << "../../etc" << "../../etc";
}

void LearnersTest::namesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(learnerName(typed), kept);
}

void LearnersTest::handInFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");

    // A hand-in file name is the learner's name, a space, the date as year-month-day and
    // ".tqresults".
    QTest::addRow("accents and spaces") << QString::fromUtf8("Anna Kovács")
                                        << QString::fromUtf8("Anna Kovács 2026-12-14.tqresults");
    // Every separator becomes an underscore, and so does a leading dot. In "../x/y\z" the first
    // dot becomes "_", the second dot stays, and the three separators give "_x_y_z".
    QTest::addRow("separators") << "../x/y\\z" << "_._x_y_z 2026-12-14.tqresults";
    QTest::addRow("a leading dot") << ".hidden" << "_hidden 2026-12-14.tqresults";
    // Each of the eight reserved characters becomes one underscore, and the letters between them
    // are kept.
    QTest::addRow("reserved characters") << "a:b*c?\"<>|" << "a_b_c_____ 2026-12-14.tqresults";
}

void LearnersTest::handInFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    const QString made = handInFileName(name, QDate(2026, 12, 14));
    QCOMPARE(made, fileName);
    // The made name equals its own file-name part, so it holds no folder part.
    QCOMPARE(QFileInfo(made).fileName(), made);
}

void LearnersTest::firstStartMovesTheRecord_data()
{
    // "" starts clean. "copying" leaves a half-copied bank in a building folder. "renamed" leaves
    // a whole learner but no active file. "gone" leaves an active file naming a learner that has
    // no folder.
    QTest::addColumn<QString>("interrupted");

    QTest::addRow("first start") << "";
    QTest::addRow("killed while copying") << "copying";
    QTest::addRow("killed after the rename") << "renamed";
    QTest::addRow("the last learner's folder gone") << "gone";
}

// An interruption at any point leaves either no learner (the data folder's
// record as it was, in use) or one whole learner; the next start ends with
// exactly one learner holding the whole record.
void LearnersTest::firstStartMovesTheRecord()
{
    QFETCH(QString, interrupted);
    fixture::Fixture fx;
    const QString data = oldDataFolder(fx);
    // The bytes before the start, used below to show that the first start copies out of the data
    // folder and changes neither file.
    const QByteArray bankBefore = fixture::fileBytes(data + "en_data1.mdb");
    const QByteArray resultsBefore = fixture::fileBytes(resultsStorePath(data));

    if (interrupted == QLatin1String("copying")) {
        // A hidden building folder under the learners folder, holding half of the bank's bytes, as
        // a copy cut short would leave it.
        const QString building = learnersFolder(data) + ".building-4f0c2b8e-0000-4000-8000-000000000001/";
        QVERIFY(QDir().mkpath(building));
        QFile half(building + "en_data1.mdb");
        QVERIFY(half.open(QIODevice::WriteOnly));
        half.write(bankBefore.left(bankBefore.size() / 2));
    } else if (interrupted == QLatin1String("renamed")) {
        // A learner made whole whose active mark is then removed: the state after the folder has
        // its name but before the active file is written.
        QVERIFY(firstLearner(data, QStringLiteral("Anna")));
        QVERIFY(QFile::remove(learnersFolder(data) + "active"));
    } else if (interrupted == QLatin1String("gone")) {
        // Only an active file, naming an identity for which no folder exists.
        QVERIFY(QDir().mkpath(learnersFolder(data)));
        QFile active(learnersFolder(data) + "active");
        QVERIFY(active.open(QIODevice::WriteOnly));
        active.write("4f0c2b8e-0000-4000-8000-000000000002\n");
    }

    const std::optional<Learner> learner = firstLearner(data, QStringLiteral("Anna"));
    QVERIFY(learner);
    QCOMPARE(names(listLearners(data)), QStringList{"Anna"});
    QCOMPARE(activeLearner(data)->id, learner->id);
    // Hidden entries are listed too, so a leftover building folder would fail the check. Only the
    // learner's own folder, named by its id, may remain.
    QCOMPARE(QDir(learnersFolder(data)).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{learner->id});
    QCOMPARE(readHistory(resultsStorePath(learner->folder)).tests.size(), std::size_t(2));
    // The moved record carries both results tests and both failed-items entries.
    QCOMPARE(fixture::storedFailedItems(learner->folder + "en_data1.mdb").size(), std::size_t(2));
    // The data folder's own files stay as they were: nothing moved out of reach.
    QCOMPARE(fixture::fileBytes(data + "en_data1.mdb"), bankBefore);
    QCOMPARE(fixture::fileBytes(resultsStorePath(data)), resultsBefore);
    // A second start finds the learner and moves nothing again.
    QCOMPARE(firstLearner(data, QStringLiteral("Someone else"))->id, learner->id);
}

void LearnersTest::newLearnerStartsAfresh()
{
    fixture::Fixture fx;
    const QString data = oldDataFolder(fx);
    QVERIFY(firstLearner(data, QStringLiteral("Anna")));
    Learner ben;
    QCOMPARE(addLearner(data, QString::fromUtf8("Béla Tóth"), &ben), LearnerChange::Done);
    // The id round-trips through QUuid in its form without braces, and the learner's folder is
    // that id under the learners folder.
    QVERIFY(QUuid::fromString(ben.id).toString(QUuid::WithoutBraces) == ben.id);
    QCOMPARE(ben.folder, learnersFolder(data) + ben.id + "/");
    // The new learner's bank copy holds all ten items.
    QCOMPARE(fixture::storedItems(ben.folder + "en_data1.mdb").size(), std::size_t(10));
    // Only the placeholder: the failed items of the record before learners are Anna's.
    const auto failed = fixture::storedFailedItems(ben.folder + "en_data1.mdb");
    QCOMPARE(failed.size(), std::size_t(1));
    QVERIFY(isPlaceholder(failed.front()));
    // No results file exists until the learner's first answer.
    QVERIFY(!QFileInfo::exists(resultsStorePath(ben.folder)));
}

void LearnersTest::learnersAnsweringInTurnKeepTheirOwnRecord()
{
    fixture::Fixture fx;
    // There is no record from before learners here, so firstLearner has nothing to carry over.
    fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(10));
    const QString data = fx.dir() + QLatin1Char('/');
    const Learner anna = *firstLearner(data, QStringLiteral("Anna"));
    Learner ben;
    QCOMPARE(addLearner(data, QStringLiteral("Ben"), &ben), LearnerChange::Done);

    // In turn on the same bank: each wrong answer makes an item due for its learner only.
    answer(anna, 1, false, 0);
    answer(ben, 2, false, 1);
    answer(anna, 3, true, 2);
    answer(ben, 1, true, 3);
    answer(anna, 4, false, 4);
    {
        // One more failed item goes into the first learner's bank copy. The block closes the
        // database before the counts below, which then differ by one between the two copies.
        auto log = Database::open(anna.folder + "en_data1.mdb");
        saveFailedItem(*openFailedItemsLog(*log), fixture::failedItem(QStringLiteral("B"), QStringLiteral("Sentence 1")));
    }

    QCOMPARE(dueNumbers(anna), (QList<int>{1, 4}));
    QCOMPARE(dueNumbers(ben), QList<int>{2});
    // dueItemCount agrees with the lists above: 2 and 1.
    QCOMPARE(dueItemCount(resultsStorePath(anna.folder), anna.folder + "en_data1.mdb", kNow), 2);
    QCOMPARE(dueItemCount(resultsStorePath(ben.folder), ben.folder + "en_data1.mdb", kNow), 1);
    QCOMPARE(fixture::storedFailedItems(anna.folder + "en_data1.mdb").size(), std::size_t(2));
    QCOMPARE(fixture::storedFailedItems(ben.folder + "en_data1.mdb").size(), std::size_t(1));
}

void LearnersTest::changes_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("who");     // the learner changed
    QTest::addColumn<QString>("name");    // the name given
    QTest::addColumn<int>("outcome");
    // The expected names after the change, in order, of the active and of the removed learners.
    QTest::addColumn<QStringList>("learners");
    QTest::addColumn<QStringList>("removed");

    const int done = int(LearnerChange::Done);
    const int taken = int(LearnerChange::NameTaken);
    const int invalid = int(LearnerChange::NameInvalid);
    const int folder = int(LearnerChange::FolderProblem);
    const QStringList both = {"Anna", "Ben"};
    QTest::addRow("add") << "add" << "" << QString::fromUtf8("Zoé") << done
                         << QStringList{"Anna", "Ben", QString::fromUtf8("Zoé")} << QStringList{};
    // Spaces are trimmed and case is ignored, so " ANNA " clashes with the first learner's name.
    QTest::addRow("add a taken name, other case") << "add" << "" << " ANNA " << taken << both << QStringList{};
    QTest::addRow("add an empty name") << "add" << "" << " " << invalid << both << QStringList{};
    QTest::addRow("add a name too long") << "add" << "" << QString(65, 'x') << invalid << both << QStringList{};
    QTest::addRow("rename") << "rename" << "Ben" << "Benedek" << done << QStringList{"Anna", "Benedek"}
                            << QStringList{};
    // A learner may take its own name in other capitals, since the clash check passes over the
    // learner being renamed.
    QTest::addRow("rename to its own name in capitals") << "rename" << "Ben" << "BEN" << done
                                                         << QStringList{"Anna", "BEN"} << QStringList{};
    QTest::addRow("rename to a taken name") << "rename" << "Ben" << "anna" << taken << both << QStringList{};
    QTest::addRow("remove") << "remove" << "Ben" << "" << done << QStringList{"Anna"} << QStringList{"Ben"};
    QTest::addRow("remove and bring back") << "restore" << "Ben" << "" << done << both << QStringList{};
    // While the second learner is removed, the same name in lower case is added. Restoring then
    // fails with NameTaken and leaves the second learner among the removed.
    QTest::addRow("bring back a name taken meanwhile") << "restore taken" << "Ben" << "" << taken
                                                       << QStringList{"Anna", "ben"} << QStringList{"Ben"};
    // An id no learner has gives FolderProblem and changes nothing.
    QTest::addRow("remove a learner that is not there") << "remove" << "nobody" << "" << folder << both
                                                        << QStringList{};
}

void LearnersTest::changes()
{
    QFETCH(QString, change);
    QFETCH(QString, who);
    QFETCH(QString, name);
    QFETCH(int, outcome);
    QFETCH(QStringList, learners);
    QFETCH(QStringList, removed);

    fixture::Fixture fx;
    fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(5));
    const QString data = fx.dir() + QLatin1Char('/');
    QVERIFY(firstLearner(data, QStringLiteral("Anna")));
    Learner ben;
    QCOMPARE(addLearner(data, QStringLiteral("Ben"), &ben), LearnerChange::Done);
    // One wrong answer gives the second learner exactly one due item, which is checked after every
    // change.
    answer(ben, 2, false, 0);
    // Rows naming anyone else use a fixed identity that no learner here has.
    const QString id = who == QLatin1String("Ben") ? ben.id : QStringLiteral("4f0c2b8e-0000-4000-8000-00000000000f");

    LearnerChange result = LearnerChange::Done;
    if (change == QLatin1String("add"))
        result = addLearner(data, name);
    else if (change == QLatin1String("rename"))
        result = renameLearner(data, id, name);
    else if (change == QLatin1String("remove"))
        result = removeLearner(data, id);
    else {
        // Restore rows first remove the second learner, which must succeed, and then bring that
        // learner back.
        QCOMPARE(removeLearner(data, id), LearnerChange::Done);
        if (change == QLatin1String("restore taken"))
            QCOMPARE(addLearner(data, QStringLiteral("ben")), LearnerChange::Done);
        result = restoreLearner(data, id);
    }
    QCOMPARE(int(result), outcome);
    QCOMPARE(names(listLearners(data)), learners);
    QCOMPARE(names(listRemovedLearners(data)), removed);
    // Ben's record goes and comes back whole, wherever his folder is.
    const std::vector<Learner> all = listLearners(data);
    const std::vector<Learner> gone = listRemovedLearners(data);
    // Whichever list holds the second learner after the change, the folder it gives still yields
    // that learner's one due item.
    for (const std::vector<Learner>* list : {&all, &gone})
        for (const Learner& l : *list)
            if (l.id == ben.id)
                QCOMPARE(dueItemCount(resultsStorePath(l.folder), l.folder + "en_data1.mdb", kNow), 1);
}

QTEST_GUILESS_MAIN(LearnersTest)
#include "tst_learners.moc"
