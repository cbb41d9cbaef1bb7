// The hand-in file: what it carries, a snapshot taken while the program
// writes, no half file, the tool's handin and history, and hostile files
// refused with the file named.
#include "results/handin.h"
#include "results/learners.h"
#include "results/resultsstore.h"

#include "data/dberror.h"
#include "data/itemidentity.h"
#include "fixture.h"
#include "historyfixture.h"
#include "toolrun.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace tq;
using tq::testing::tool;
using tq::testing::ToolRun;

namespace {

// A fixed UTC moment written into each direct hand-in. The stored tests are dated one to three
// days before it, and readHandIn must give it back unchanged as the made field.
const QDateTime kMade(QDate(2026, 12, 14), QTime(15, 30), Qt::UTC);

// One data folder holding one question bank and two learners: the first is made by firstLearner
// with two stored tests, the second by addLearner with one. Each test builds a fresh Lab, so no
// row sees another row's files.
struct Lab {
    fixture::Fixture fx;
    QString data;
    Learner anna;
    Learner ben;

    Lab()
    {
        // The bank gets its identity before any learner exists, so each learner's copy carries the
        // bankId that the hand-in is expected to list.
        identifyBank(fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(10)));
        // Paths here are built by plain concatenation, as in out() and learner.folder plus a file
        // name, so the folder keeps its trailing slash.
        data = fx.dir() + QLatin1Char('/');
        anna = *firstLearner(data, QString::fromUtf8("Anna Kovács"));
        // addLearner fills in the second learner's id and folder through its out pointer.
        addLearner(data, QStringLiteral("Ben"), &ben);
        History annas;
        // Two tests against one, so the history lines ': 2 tests' and ': 1 test,' tell the two
        // learners' hand-ins apart.
        annas.tests = {fixture::storedTest(3, 4, kMade.addDays(-2)), fixture::storedTest(4, 4, kMade.addDays(-1))};
        fixture::storeHistory(resultsStorePath(anna.folder), annas);
        History bens;
        bens.tests = {fixture::storedTest(1, 5, kMade.addDays(-3))};
        fixture::storeHistory(resultsStorePath(ben.folder), bens);
    }
    QString out(const QString& name) const { return data + name; }
};

// Counts a table's rows over a connection of its own and returns -1 when the file does not open or
// the query fails. A missing table therefore fails the comparison instead of reading as zero rows.
int rowCount(const QString& path, const QString& table)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(path);
        // Read-only, so counting cannot change the results file or the hand-in it inspects.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next())
                count = q.value(0).toInt();
        }
    }
    // Runs only after the inner scope has destroyed db and q, since Qt warns about removing a
    // connection still in use. Removing the fixed name lets the helper be called again within one
    // test.
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return count;
}

} // namespace

class HandInTest : public QObject {
    Q_OBJECT
private slots:
    void carriesTheLearnerAndTheirResults();
    void eachLearnersHandInHoldsOnlyTheirs();
    void snapshotWhileTheProgramWrites_data();
    void snapshotWhileTheProgramWrites();
    void failedWriteLeavesNoHalfFile();
    void hostileHandInsAreRefused_data();
    void hostileHandInsAreRefused();
    void toolRefusesUnknownLearners_data();
    void toolRefusesUnknownLearners();
};

void HandInTest::carriesTheLearnerAndTheirResults()
{
    Lab lab;
    // The file name comes from handInFileName, the same name the tool makes when it is given a
    // folder as its output.
    const QString out = lab.out(handInFileName(lab.anna.name, kMade.date()));
    writeHandIn(lab.anna, out, kMade);

    // readHandIn returns an empty optional for a file that is no hand-in, which the results-file
    // check below relies on.
    const std::optional<HandIn> handIn = readHandIn(out);
    QVERIFY(handIn);
    QCOMPARE(handIn->learnerName, QString::fromUtf8("Anna Kovács"));
    QCOMPARE(handIn->learnerId, lab.anna.id);
    QCOMPARE(handIn->made, kMade);
    QCOMPARE(handIn->banks.size(), std::size_t(1));
    QCOMPARE(handIn->banks.front().databaseFile, QStringLiteral("en_data1.mdb"));
    QCOMPARE(handIn->banks.front().bankId, readItemIdentities(lab.anna.folder + "en_data1.mdb").bankId);
    // readHistory accepts a hand-in as well as a results file, so this shows the hand-in carries
    // both of the learner's tests.
    QCOMPARE(readHistory(out).tests.size(), std::size_t(2));
    // A results file is no hand-in, and the temporary file is gone.
    QVERIFY(!readHandIn(resultsStorePath(lab.anna.folder)));
    // writeHandIn builds the file under the output name plus ".part". failedWriteLeavesNoHalfFile
    // blocks that name to make the write fail.
    QVERIFY(!QFileInfo::exists(out + ".part"));
}

// Two learners on one account each hand in; history shows each their own tests only.
void HandInTest::eachLearnersHandInHoldsOnlyTheirs()
{
    Lab lab;
    // A lower-case name still finds the learner, so matching ignores case. The output is the data
    // folder itself, so the tool names the file with handInFileName, using the stored name and
    // today's date.
    const ToolRun annas = tool({"handin", "--data-dir", lab.data, "--learner", QString::fromUtf8("anna kovács"), lab.data});
    QCOMPARE(annas.status, 0);
    // The other spellings: --learner=NAME, the data folder option placed before it, and a file
    // path as output.
    const ToolRun bens = tool({"handin", "--learner=Ben", "--data-dir", lab.data, lab.out("ben.tqresults")});
    QCOMPARE(bens.status, 0);
    const QString annasFile = lab.out(handInFileName(lab.anna.name, QDate::currentDate()));
    QVERIFY2(QFileInfo::exists(annasFile), qPrintable(annas.out));

    const ToolRun annasHistory = tool({"history", annasFile});
    QCOMPARE(annasHistory.status, 0);
    // The history line names the learner as stored, with accent and capitals, followed by their
    // id.
    QVERIFY(annasHistory.out.contains(QString::fromUtf8("handed in by Anna Kovács (%1)").arg(lab.anna.id)));
    QVERIFY(annasHistory.out.contains(": 2 tests"));
    // Neither learner's history mentions the other learner's name.
    QVERIFY(!annasHistory.out.contains("Ben"));
    const ToolRun bensHistory = tool({"history", lab.out("ben.tqresults")});
    QCOMPARE(bensHistory.status, 0);
    QVERIFY(bensHistory.out.contains(QStringLiteral("handed in by Ben (%1)").arg(lab.ben.id)));
    QVERIFY(bensHistory.out.contains(": 1 test,"));
    QVERIFY(!bensHistory.out.contains("Anna"));
}

void HandInTest::snapshotWhileTheProgramWrites_data()
{
    // committedFirst false means the program's transaction is still open while the hand-in is
    // made. answersHandedIn is the number of answers the hand-in must then hold.
    QTest::addColumn<bool>("committedFirst");
    QTest::addColumn<int>("answersHandedIn");

    QTest::addRow("a write still open") << false << 0;
    QTest::addRow("a write committed before") << true << 1;
}

// The program's write is another connection's transaction: the hand-in holds
// the file as of one moment, with the write whole or not at all.
void HandInTest::snapshotWhileTheProgramWrites()
{
    QFETCH(bool, committedFirst);
    QFETCH(int, answersHandedIn);
    Lab lab;
    const QString results = resultsStorePath(lab.anna.folder);
    const QString out = lab.out("anna.tqresults");
    {
        // A second connection under its own name stands for the running program writing to the
        // learner's results file.
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(results);
        QVERIFY(writer.open());
        // One transaction touches two tables: it inserts an answer and sets every test's
        // right_count to 0. A hand-in that caught one change without the other fails one of the
        // checks below.
        QVERIFY(writer.transaction());
        QSqlQuery insert(writer);
        QVERIFY(insert.exec(QStringLiteral(
            "INSERT INTO answers (answered, database_file, task, number, guess, correct, bank_id, item_id)"
            " VALUES ('2026-12-14T10:00:00.000Z', 'en_data1.mdb', 'practice', 3, 'A', 1, 'file:en_data1.mdb', '#3')")));
        QVERIFY(insert.exec(QStringLiteral("UPDATE tests SET right_count = 0")));
        if (committedFirst)
            QVERIFY(writer.commit());
        // Runs between the changes and the commit in the open row, and after the commit in the
        // other; it must finish in both cases.
        writeHandIn(lab.anna, out, kMade);
        if (!committedFirst)
            QVERIFY(writer.commit());
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));

    // Open row: 0 answers and no test at right_count 0. Committed row: 1 answer and every test at
    // 0.
    QCOMPARE(rowCount(out, "answers"), answersHandedIn);
    const History handedIn = readHistory(out);
    for (const TestResult& t : handedIn.tests)
        QCOMPARE(t.rightCount == 0, committedFirst);
    // The results file itself ends with the answer in both rows, since the write commits either
    // way.
    QCOMPARE(rowCount(results, "answers"), 1);
}

// A hand-in that cannot be finished (here: its temporary name is taken by a
// folder, as a full disk would stop it) leaves the older file of that name
// as it was, and nothing beside it.
void HandInTest::failedWriteLeavesNoHalfFile()
{
    Lab lab;
    const QString out = lab.out("anna.tqresults");
    {
        // The older hand-in has known bytes, so any change to it, even a partial overwrite, shows
        // in the comparison.
        QFile older(out);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("the older hand-in");
    }
    QVERIFY(QDir().mkpath(out + ".part"));
    // The listing is taken after the blocking folder exists, so the check demands that the failure
    // neither adds a file nor removes the folder it could not use.
    const QStringList before = QDir(lab.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QVERIFY_THROWS_EXCEPTION(DbError, writeHandIn(lab.anna, out, kMade));
    QCOMPARE(fixture::fileBytes(out), QByteArray("the older hand-in"));
    QCOMPARE(QDir(lab.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

void HandInTest::hostileHandInsAreRefused_data()
{
    // SQL statements run on a finished hand-in through fixture::alter. The damaged row runs none
    // and zeroes a data page of the tests table instead.
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("damaged");

    // Each row adds or changes one thing a hand-in from writeHandIn lacks: code run on change, an
    // identity that is not one, other than exactly one learner row, results whose bank is not
    // listed, a foreign format or application mark, or an extra table.
    QTest::addRow("a trigger") << QStringList{"CREATE TRIGGER t AFTER INSERT ON tests BEGIN DELETE FROM items; END"}
                               << false;
    QTest::addRow("a view") << QStringList{"CREATE VIEW v AS SELECT * FROM tests"} << false;
    QTest::addRow("a learner identity that is none")
        << QStringList{"UPDATE handin SET learner_id = '../../etc/passwd'"} << false;
    QTest::addRow("two learners") << QStringList{"INSERT INTO handin SELECT 'Ben', learner_id, made FROM handin"}
                                  << false;
    QTest::addRow("no learner") << QStringList{"DELETE FROM handin"} << false;
    QTest::addRow("results of a bank it does not list") << QStringList{"DELETE FROM handin_banks"} << false;
    QTest::addRow("a bank identity that is none") << QStringList{"UPDATE handin_banks SET bank_id = 'a b;c'"}
                                                  << false;
    QTest::addRow("a later format") << QStringList{"PRAGMA user_version = 2"} << false;
    QTest::addRow("another program's mark") << QStringList{"PRAGMA application_id = 7"} << false;
    QTest::addRow("another table") << QStringList{"CREATE TABLE notes (x)"} << false;
    QTest::addRow("a damaged page") << QStringList{} << true;
}

void HandInTest::hostileHandInsAreRefused()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, damaged);
    Lab lab;
    // Enough tests to fill pages of their own, so that damage hits data, not the schema.
    History many;
    // Only the damaged row stores 200 tests, a minute apart with k % 5 right, so the zeroed page
    // lies among the test rows. In the other rows the loop does not run.
    for (int k = 0; damaged && k < 200; ++k)
        many.tests.push_back(fixture::storedTest(k % 5, 5, kMade.addSecs(-60 * k)));
    fixture::storeHistory(resultsStorePath(lab.anna.folder), many);
    const QString out = lab.out("hostile.tqresults");
    // The hand-in is written whole and then spoiled in place, so the refusal comes from reading
    // it.
    writeHandIn(lab.anna, out, kMade);
    if (damaged)
        fixture::damage(out, QStringLiteral("tests"), fixture::Damage::DataPageZeroed);
    else
        fixture::alter(out, statements);

    QVERIFY_THROWS_EXCEPTION(DbError, readHistory(out));
    QVERIFY_THROWS_EXCEPTION(DbError, readHandIn(out));
    const ToolRun history = tool({"history", out});
    // The tool exits with status 2, names the refused file on its error stream and prints nothing
    // on standard output.
    QCOMPARE(history.status, 2);
    QVERIFY2(history.err.contains(out), qPrintable(history.err));
    QVERIFY(history.out.isEmpty());
}

void HandInTest::toolRefusesUnknownLearners_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    // "OUT" is only a slot for the output path; it is replaced with a path in the data folder
    // before the run.
    QTest::addRow("no learner given") << QStringList{"handin", "OUT"} << "--learner NAME is needed";
    QTest::addRow("an empty name") << QStringList{"handin", "--learner", "", "OUT"} << "1 to 64 characters";
    QTest::addRow("nobody of that name") << QStringList{"handin", "--learner", "Zoe", "OUT"} << "no learner called Zoe";
    // A path given as a name is looked up as a name and reported as unknown, like any name no
    // learner has.
    QTest::addRow("a path for a name") << QStringList{"handin", "--learner", "../Anna", "OUT"}
                                       << "no learner called ../Anna";
}

void HandInTest::toolRefusesUnknownLearners()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    Lab lab;
    arguments.replace(arguments.size() - 1, lab.out("out.tqresults"));
    // The data folder option is appended after the output path, which the tool must still accept.
    const ToolRun run = tool(arguments + QStringList{"--data-dir", lab.data});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    // A refused run writes no hand-in.
    QVERIFY(!QFileInfo::exists(lab.out("out.tqresults")));
}

QTEST_GUILESS_MAIN(HandInTest)
#include "tst_handin.moc"
