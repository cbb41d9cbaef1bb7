// The results file is read and written only when it is exactly a results
// file: code in it, other objects and later formats are refused with the
// file named, a crash's journal never hides the history, and a clock set
// back neither hides items nor outweighs the answers given after it.
#include "results/resultsstore.h"
#include "results/schedule.h"

#include "data/dberror.h"
#include "fixture.h"
#include "historyfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace tq;

namespace {

const QDateTime kNow(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);

QString resultsIn(const fixture::Fixture& fx)
{
    return resultsStorePath(fx.dir() + QLatin1Char('/'));
}

AnswerRecord answer(const QDateTime& when, int number, bool right)
{
    return {when, QStringLiteral("en_data1.mdb"), AnswerTask::Practice, number, QStringLiteral("A"), right};
}

// A results file with one test and two answers, as the program writes it.
QString soundFile(const fixture::Fixture& fx)
{
    const QString path = resultsIn(fx);
    saveTest(path, fixture::storedTest(1, 2, kNow.addDays(-3)), {});
    saveAnswer(path, answer(kNow.addDays(-2), 4, true));
    saveAnswer(path, answer(kNow.addDays(-1), 5, false));
    return path;
}

int rowCount(const QString& path, const char* table)
{
    return int(fixture::rows(path, QLatin1String(table)).size());
}

} // namespace

class TestResultsFileChecks : public QObject {
    Q_OBJECT

private slots:
    void hostileFileIsRefusedUntouched_data();
    void hostileFileIsRefusedUntouched();
    void laterFormatIsReadOnlyWhereItSaysSo();
    void crashJournalIsRolledBackBeforeAnyRead();
    void answersFromTheFutureCountAsNow();
    void migrationKilledAnywhereLeavesAUsableFile();
};

void TestResultsFileChecks::hostileFileIsRefusedUntouched_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addRow("trigger that wipes the history")
        << QStringList{"CREATE TRIGGER wipe AFTER INSERT ON answers BEGIN DELETE FROM tests;"
                       " DELETE FROM items; DELETE FROM answers WHERE id <> new.id; END"};
    QTest::addRow("trigger on tests") << QStringList{"CREATE TRIGGER t BEFORE UPDATE ON tests BEGIN SELECT 1; END"};
    QTest::addRow("view") << QStringList{"CREATE VIEW recent AS SELECT * FROM answers"};
    QTest::addRow("endless view in place of tests")
        << QStringList{"DROP TABLE items", "DROP TABLE tests",
                       "CREATE VIEW tests AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)"
                       " SELECT n AS id FROM r",
                       "CREATE TABLE items (test_id INTEGER, position INTEGER, number INTEGER, topic_group TEXT,"
                       " topic_key TEXT, level INTEGER, guess TEXT, correct INTEGER, seconds REAL, item_id TEXT)"};
    QTest::addRow("table of another program") << QStringList{"CREATE TABLE extra (x)"};
    QTest::addRow("missing column") << QStringList{"ALTER TABLE answers DROP COLUMN guess"};
    QTest::addRow("extra column") << QStringList{"ALTER TABLE tests ADD COLUMN note TEXT"};
    QTest::addRow("later format that says nothing") << QStringList{"PRAGMA user_version = 9"};
}

void TestResultsFileChecks::hostileFileIsRefusedUntouched()
{
    QFETCH(QStringList, statements);
    fixture::Fixture fx;
    const QString path = soundFile(fx);
    fixture::alter(path, statements);
    const QByteArray before = fixture::fileBytes(path);

    QElapsedTimer clock;
    clock.start();
    QVERIFY_THROWS_EXCEPTION(DbError, readHistory(path));
    QVERIFY_THROWS_EXCEPTION(DbError, readAnswers(path, QStringLiteral("en_data1.mdb")));
    QVERIFY(!dueItemCount(path, fx.path("en_data1.mdb"), kNow));
    QVERIFY_THROWS_EXCEPTION(DbError, saveAnswer(path, answer(kNow, 6, true)));
    QVERIFY_THROWS_EXCEPTION(DbError, saveTest(path, fixture::storedTest(1, 1, kNow), {}));
    // Refused from the file's description alone: nothing of it was run.
    QVERIFY(clock.elapsed() < 60000);
    QCOMPARE(fixture::fileBytes(path), before);
    try {
        readHistory(path);
    } catch (const DbError& error) {
        QVERIFY2(error.message().contains(path), qPrintable(error.message()));
    }
}

void TestResultsFileChecks::laterFormatIsReadOnlyWhereItSaysSo()
{
    fixture::Fixture fx;
    const QString path = soundFile(fx);
    // Statistics SQLite keeps of its own accord are no foreign object.
    fixture::alter(path, {"ANALYZE"});
    QCOMPARE(int(readHistory(path).tests.size()), 1);
    fixture::alter(path, {"PRAGMA user_version = 4", "ALTER TABLE answers ADD COLUMN device TEXT",
                          "CREATE TABLE later_things (x)", "CREATE TABLE readable_as (format INTEGER)",
                          "INSERT INTO readable_as VALUES (3)"});
    QCOMPARE(int(readHistory(path).tests.size()), 1);
    QCOMPARE(int(readAnswers(path, QStringLiteral("en_data1.mdb")).size()), 2);
    // A later program's file is never written by this one.
    const QByteArray before = fixture::fileBytes(path);
    QVERIFY_THROWS_EXCEPTION(DbError, saveAnswer(path, answer(kNow, 6, true)));
    QCOMPARE(fixture::fileBytes(path), before);

    fixture::alter(path, {"UPDATE readable_as SET format = 4"});
    QVERIFY_THROWS_EXCEPTION(DbError, readHistory(path));
}

// A process killed in the middle of a write leaves its journal beside the
// file; the next read rolls it back instead of failing on it.
void TestResultsFileChecks::crashJournalIsRolledBackBeforeAnyRead()
{
    fixture::Fixture fx;
    const QString path = soundFile(fx);
    const pid_t child = fork();
    if (child == 0) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crash"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            // A tiny cache makes SQLite write changed pages into the file before the commit.
            q.exec(QStringLiteral("PRAGMA cache_size = 1"));
            q.exec(QStringLiteral("BEGIN"));
            q.exec(QStringLiteral("DELETE FROM answers"));
            q.exec(QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r LIMIT 3000)"
                                  " INSERT INTO answers (answered, database_file, task, number, guess, correct,"
                                  " bank_id, item_id) SELECT '2026-01-01T00:00:00.000Z', 'x', 'practice', n, 'A', 1,"
                                  " 'x', 'x' || n FROM r"));
            ::raise(SIGKILL);
        }
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QVERIFY(QFile::exists(path + "-journal"));

    QCOMPARE(int(readAnswers(path, QStringLiteral("en_data1.mdb")).size()), 2);
    QCOMPARE(int(readHistory(path).tests.size()), 1);
    QCOMPARE(rowCount(path, "answers"), 2);
}

void TestResultsFileChecks::answersFromTheFutureCountAsNow()
{
    fixture::Fixture fx;
    const QString path = resultsIn(fx);
    const QString bank = fx.questionDb("en_data1.mdb", fixture::items(3));
    // Item 1: learnt right a year ahead, then missed today: due again now.
    saveAnswer(path, answer(kNow.addYears(1), 1, true));
    saveAnswer(path, answer(kNow.addSecs(-60), 1, false));
    // Item 2: missed a year ahead: due now, not in a year.
    saveAnswer(path, answer(kNow.addYears(1), 2, false));
    // Item 3: right today: not due.
    saveAnswer(path, answer(kNow.addSecs(-30), 3, true));

    const std::vector<ItemMemory> memories = readItemMemories(path, bank, kNow);
    QStringList due;
    for (const ItemMemory& m : dueItems(memories, kNow.toMSecsSinceEpoch()))
        due << QString::number(m.number);
    due.sort();
    QCOMPARE(due, (QStringList{"1", "2"}));
    for (const ItemMemory& m : memories)
        QVERIFY(m.lastAnswer <= kNow.toMSecsSinceEpoch());
}

// The move from format 2 to 3 is one transaction: a process killed at any
// moment of it leaves either the old file or the new one, never a mix.
void TestResultsFileChecks::migrationKilledAnywhereLeavesAUsableFile()
{
    fixture::Fixture fx;
    const QString original = fx.path("format2.db");
    constexpr int kAnswers = 4000;
    fixture::alter(original, fixture::olderResultsSchema(2) + QStringList{
                              QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r LIMIT %1)"
                                             " INSERT INTO answers (answered, database_file, task, number, guess, correct)"
                                             " SELECT '2026-03-02T09:00:00.000Z', 'en_data1.mdb', 'practice', n, 'A', 1 FROM r")
                                  .arg(kAnswers)});
    const QString path = resultsIn(fx);
    for (int round = 0; round < 24; ++round) {
        QFile::remove(path);
        QFile::remove(path + "-journal");
        QVERIFY(QFile::copy(original, path));
        const pid_t child = fork();
        if (child == 0) {
            saveAnswer(path, answer(kNow, 1, true));
            ::_exit(0);
        }
        // Kill points spread over the whole write, from before it opens the file to after its commit.
        ::usleep(useconds_t(round * round * 60));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        const int count = int(readAnswers(path, QStringLiteral("en_data1.mdb")).size());
        QVERIFY2(count == kAnswers || count == kAnswers + 1, qPrintable(QString::number(count)));
        // Whatever the kill left, the next write takes it on.
        saveAnswer(path, answer(kNow, 2, true));
        QCOMPARE(int(readAnswers(path, QStringLiteral("en_data1.mdb")).size()), count + 1);
    }
}

QTEST_GUILESS_MAIN(TestResultsFileChecks)
#include "tst_resultsfilechecks.moc"
