// First answers in the results file: written one transaction each, read back
// with the Test's judged items, from today's files and from older ones, and
// never written into a file that is not ours.
#include "results/answerrecorder.h"
#include "results/resultsstore.h"
#include "results/schedule.h"

#include "data/dberror.h"
#include "data/filecheck.h"
#include "fixture.h"
#include "historyfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace tq;

namespace {

// Every expected time below is an offset from this fixed UTC start, so kStart.addSecs(90) reads
// back as 09:01:30.000 in describe.
const QDateTime kStart(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

QString resultsIn(const fixture::Fixture& fx)
{
    return resultsStorePath(fx.dir() + QLatin1Char('/'));
}

// The item judged at `position` of its test.
ItemResult judged(int position, int number, bool right, double seconds)
{
    ItemResult i;
    i.position = position;
    i.number = number;
    i.guess = right ? QStringLiteral("A") : QStringLiteral("0");
    i.right = right;
    i.seconds = seconds;
    return i;
}

QStringList describe(std::vector<ItemAnswer> answers)
{
    // Sorting by moment, then by number, makes each comparison independent of the order
    // readAnswers returns; two answers at the same moment come out by item number.
    std::sort(answers.begin(), answers.end(), [](const ItemAnswer& x, const ItemAnswer& y) {
        return x.moment != y.moment ? x.moment < y.moment : x.number < y.number;
    });
    QStringList out;
    // Each answer becomes its number, its UTC time to the millisecond and right or wrong, for
    // example 7 09:00:04.500 wrong.
    for (const ItemAnswer& a : answers)
        out << QStringLiteral("%1 %2 %3")
                   .arg(a.number)
                   .arg(QDateTime::fromMSecsSinceEpoch(a.moment, Qt::UTC).toString(QStringLiteral("hh:mm:ss.zzz")))
                   .arg(a.right ? QStringLiteral("right") : QStringLiteral("wrong"));
    return out;
}

int pragma(const QString& path, const char* name)
{
    int value = -1;
    {
        // The connection gets a name of its own and is opened and queried inside the inner block,
        // so the database handle and query are gone before removeDatabase drops that name; Qt
        // warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
        if (q.next())
            value = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return value;
}

// A results file as the first version of the program left it: tests and
// items only, format 1.
void writeFirstVersionFile(const QString& path)
{
    // The two items take 5 and 7 seconds, so readAnswers places item 11 at 09:00:05 and item 12 at
    // 09:00:12, the running total from the test's start.
    fixture::alter(path, fixture::olderResultsSchema(1) + QStringList{
                          "INSERT INTO tests VALUES (1, '2026-03-02T09:00:00.000Z', 'en_data1.mdb', 'random', '', 0,"
                          " 2, 1, 50, 12, 'count')",
                          "INSERT INTO items VALUES (1, 1, 11, '1', 'a', 1, 'B', 0, 5)",
                          "INSERT INTO items VALUES (1, 2, 12, '1', 'a', 1, 'A', 1, 7)"});
}

} // namespace

class TestAnswerStore : public QObject {
    Q_OBJECT

private slots:
    void answersReadBackWithTheTestsItems();
    void olderFileOpensAndTakesAnswers();
    void unusableFileTakesNothing_data();
    void unusableFileTakesNothing();
    void recorderTellsOnceAndStops();
    void fileChangedBetweenAnswersIsCheckedAgain_data();
    void fileChangedBetweenAnswersIsCheckedAgain();
    void lockedFileIsToldOnceAndNotWaitedOnAgain();
    void dueCountFromTheStore();
};

void TestAnswerStore::answersReadBackWithTheTestsItems()
{
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    TestResult test = fixture::storedTest(1, 3, kStart);
    // The third judged item has its number cleared, so readAnswers has nothing to name it by and
    // leaves it out.
    ItemResult noNumber = judged(3, 0, false, 2);
    noNumber.number.reset();
    saveTest(path, test, {judged(1, 7, false, 4.5), judged(2, 8, true, 5.5), noNumber});
    saveAnswer(path, {kStart.addSecs(60), "en_data1.mdb", AnswerTask::Practice, 9, "C", true});
    saveAnswer(path, {kStart.addSecs(90), "en_data1.mdb", AnswerTask::FailedItems, 7, "A", true});
    saveAnswer(path, {kStart.addSecs(95), "other.mdb", AnswerTask::Due, 7, "B", false});

    // Each judged item at the test's start plus the seconds up to it; the item
    // without a number and the other bank's answer are not this bank's.
    QCOMPARE(describe(readAnswers(path, "en_data1.mdb")),
             (QStringList{"7 09:00:04.500 wrong", "8 09:00:10.000 right", "9 09:01:00.000 right",
                          "7 09:01:30.000 right"}));
    // The other bank's single answer reads back only under its own file name; item 8 above came at
    // 4.5 + 5.5 = 10 seconds after the start.
    QCOMPARE(describe(readAnswers(path, "other.mdb")), QStringList{"7 09:01:35.000 wrong"});
    const auto rows = fixture::rows(path, "answers");
    // Only the three saveAnswer calls make rows in answers; the judged items are read back from
    // the test's items, not copied here.
    QCOMPARE(int(rows.size()), 3);
    // rows[1] is the second saveAnswer: its task is stored as failed-items and its moment as ISO
    // UTC text with milliseconds.
    QCOMPARE(rows[1].value("task").toString(), QString("failed-items"));
    QCOMPARE(rows[1].value("answered").toString(), QString("2026-03-02T09:01:30.000Z"));
    QCOMPARE(rows[1].value("guess").toString(), QString("A"));
    // A file first written by this code carries format mark 3.
    QCOMPARE(pragma(path, "user_version"), 3);
}

void TestAnswerStore::olderFileOpensAndTakesAnswers()
{
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    writeFirstVersionFile(path);
    // Before any write, the format-1 file is read as it stands: one test, with its two items as
    // first answers.
    QCOMPARE(int(readHistory(path).tests.size()), 1);
    QCOMPARE(describe(readAnswers(path, "en_data1.mdb")), (QStringList{"11 09:00:05.000 wrong", "12 09:00:12.000 right"}));

    saveAnswer(path, {kStart.addSecs(3600), "en_data1.mdb", AnswerTask::Due, 11, "A", true});
    // Taking an answer raises the file to format 3 while its two items stay, so readAnswers now
    // gives three answers.
    QCOMPARE(pragma(path, "user_version"), 3);
    QCOMPARE(int(readHistory(path).items.size()), 2);
    QCOMPARE(describe(readAnswers(path, "en_data1.mdb")).size(), 3);
    // Its tests go on as before.
    saveTest(path, fixture::storedTest(1, 1, kStart.addDays(1)), {judged(1, 13, true, 3)});
    QCOMPARE(int(readHistory(path).tests.size()), 2);
}

void TestAnswerStore::unusableFileTakesNothing_data()
{
    // Three files that must stay untouched: a SQLite file with only an unrelated table, a file
    // that is not SQLite, and one whose application_id is 7 even though it has an answers table.
    QTest::addColumn<QString>("kind");
    QTest::addRow("another program's SQLite file") << "foreign";
    QTest::addRow("not SQLite at all") << "corrupt";
    QTest::addRow("a later program's file of another mark") << "marked";
}

void TestAnswerStore::unusableFileTakesNothing()
{
    QFETCH(QString, kind);
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    if (kind == "foreign")
        fixture::alter(path, {"CREATE TABLE notes (body TEXT)"});
    else if (kind == "corrupt")
        QFile::copy(fx.corruptFile("x.db"), path);
    else
        fixture::alter(path, {"PRAGMA application_id = 7", "CREATE TABLE answers (x)"});
    // The bytes are taken first, so any upgrade or row written by the failing calls would show as
    // a difference.
    const QByteArray before = fixture::fileBytes(path);
    QVERIFY_THROWS_EXCEPTION(DbError, saveAnswer(path, {kStart, "en_data1.mdb", AnswerTask::Practice, 1, "A", true}));
    QVERIFY_THROWS_EXCEPTION(DbError, readAnswers(path, "en_data1.mdb"));
    QCOMPARE(fixture::fileBytes(path), before);
    // For all three kinds, the due count reports no value rather than throwing.
    QCOMPARE(dueItemCount(path, fx.path("en_data1.mdb"), kStart), std::nullopt);
}

void TestAnswerStore::recorderTellsOnceAndStops()
{
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    AnswerRecorder recorder;
    recorder.setFiles(path, fx.path("en_data1.mdb"));
    // record returns true only when the learner should be told of a failure; a good write returns
    // false, and the answer reads back at 09:00:00 as wrong.
    QVERIFY(!recorder.record(AnswerTask::Practice, 4, 2, false, kStart));
    QCOMPARE(describe(readAnswers(path, "en_data1.mdb")), QStringList{"4 09:00:00.000 wrong"});

    fixture::Fixture other;
    const QString foreign = resultsIn(other);
    fixture::alter(foreign, {"CREATE TABLE notes (body TEXT)"});
    recorder.setFiles(foreign, fx.path("en_data1.mdb"));
    QVERIFY(recorder.record(AnswerTask::Practice, 4, 0, true, kStart));    // told
    QVERIFY(!recorder.record(AnswerTask::Practice, 5, 0, true, kStart));   // once
    // After the failure it told of, the recorder stops, so the second answer is dropped without
    // telling again.
    QVERIFY(recorder.stopped());
    // A new opening tries again.
    recorder.setFiles(path, fx.path("en_data1.mdb"));
    QVERIFY(!recorder.record(AnswerTask::Due, 4, 0, true, kStart.addSecs(5)));
    // Two answers: the first one and the one after reopening; the two given while on the foreign
    // file were written nowhere.
    QCOMPARE(describe(readAnswers(path, "en_data1.mdb")).size(), 2);
}

// The recorder keeps its connection for the opening; whatever else changes
// the file between two answers is seen before the next one is written.
void TestAnswerStore::fileChangedBetweenAnswersIsCheckedAgain_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("answersAfter");   // -1: the file is left as the change left it
    QTest::addRow("damaged pages of another table") << "damaged" << true << -1;
    // The written case counts the recorder's answers 1, 2 and 4 plus the inserted answer 3, four
    // in all; after deletion only answer 4 goes into a new file.
    QTest::addRow("another program's answer") << "written" << false << 4;
    QTest::addRow("deleted") << "deleted" << false << 1;
}

void TestAnswerStore::fileChangedBetweenAnswersIsCheckedAgain()
{
    QFETCH(QString, change);
    QFETCH(bool, told);
    QFETCH(int, answersAfter);
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    AnswerRecorder recorder;
    recorder.setFiles(path, fx.path("en_data1.mdb"));
    // Two good writes come first, so the recorder already holds its connection when the file
    // changes.
    QVERIFY(!recorder.record(AnswerTask::Practice, 1, 0, true, kStart));
    QVERIFY(!recorder.record(AnswerTask::Practice, 2, 0, true, kStart.addSecs(1)));
    if (change == "damaged")
        fixture::damage(path, "items", fixture::Damage::RootPageScrambled);
    else if (change == "written")
        fixture::alter(path, {"INSERT INTO answers (answered, database_file, task, number, guess, correct,"
                              " bank_id, item_id) VALUES ('2026-03-02T09:00:05.000Z', 'en_data1.mdb', 'practice',"
                              " 3, 'B', 1, 'file:en_data1.mdb', '#3')"});
    else
        QVERIFY(QFile::remove(path));
    const QByteArray before = fixture::fileBytes(path);
    // A damaged file must be told of and left byte for byte as the change left it.
    QCOMPARE(recorder.record(AnswerTask::Practice, 4, 0, true, kStart.addSecs(10)), told);
    if (answersAfter < 0)
        QCOMPARE(fixture::fileBytes(path), before);
    else
        QCOMPARE(describe(readAnswers(path, "en_data1.mdb")).size(), answersAfter);
}

// Another program's lock: the first answer waits its bounded time and fails,
// the learner is told, and no later answer waits again.
void TestAnswerStore::lockedFileIsToldOnceAndNotWaitedOnAgain()
{
    // A short lock wait keeps the test quick; the elapsed bound below checks that the answers
    // together waited far less than two seconds.
    filecheck::setLockWaitMs(50);
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    // The file exists with one answer before another program takes its lock.
    saveAnswer(path, {kStart, "en_data1.mdb", AnswerTask::Practice, 1, "A", true});
    fixture::FileLock lock(path);
    AnswerRecorder recorder;
    recorder.setFiles(path, fx.path("en_data1.mdb"));
    QElapsedTimer waited;
    waited.start();
    QVERIFY(recorder.record(AnswerTask::Practice, 2, 0, true, kStart));
    // The learner is not told again, and by the elapsed check this answer is not waited on again.
    QVERIFY(!recorder.record(AnswerTask::Practice, 3, 0, true, kStart));
    // While the file is locked, the due count has no value rather than raising an error.
    QCOMPARE(dueItemCount(path, fx.path("en_data1.mdb"), kStart), std::nullopt);
    QVERIFY(waited.elapsed() < 2000);
    lock.release();
    // Once the lock is gone, only the first answer is there: answers 2 and 3 were dropped, not
    // held for later.
    QCOMPARE(describe(readAnswers(path, "en_data1.mdb")).size(), 1);
}

void TestAnswerStore::dueCountFromTheStore()
{
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    const QString bank = fx.path("en_data1.mdb");
    QCOMPARE(dueItemCount(path, bank, kStart), 0);   // no file yet: nothing answered
    saveTest(path, fixture::storedTest(1, 3, kStart), {judged(1, 1, false, 5), judged(2, 2, true, 5), judged(3, 3, false, 5)});
    // A minute after the test, the two wrong items are due and the right one is not; three days
    // on, all three are.
    QCOMPARE(dueItemCount(path, bank, kStart.addSecs(60)), 2);
    QCOMPARE(dueItemCount(path, bank, kStart.addDays(3)), 3);
}

QTEST_GUILESS_MAIN(TestAnswerStore)
#include "tst_answerstore.moc"
