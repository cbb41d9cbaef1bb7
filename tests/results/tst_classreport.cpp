// The class report on a simulated class with planted truths: learners of
// known ability answer items of known difficulty (each a random part of the
// bank, as random tests draw), and four items carry a planted fault. The
// report must flag exactly those, its grade sheet must give the simulated
// scores, and its figures must be those of plain SQL over the same files.
#include "results/classreport.h"
#include "results/handin.h"
#include "results/learners.h"
#include "results/resultsstore.h"

#include "data/database.h"
#include "data/itemidentity.h"
#include "data/interchange/itemrows.h"
#include "fixture.h"
#include "classfixture.h"
#include "toolrun.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUuid>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <cmath>
#include <map>
#include <set>

using namespace tq;
using tq::testing::tool;
using tq::testing::ToolRun;

namespace {

// The simulated class is 80 learners answering from a bank of 34 items; kMade is passed to every
// readClassFiles call.
constexpr int kItems = 34;
constexpr int kLearners = 80;
const QDateTime kMade = fixture::kClassMade;
using fixture::Planted;
using fixture::plantedAt;
using fixture::withSql;

std::vector<QuestionRecord> bankItems(const QString& path)
{
    // The bank is only read here, to give classReport its question records.
    auto db = Database::openReadOnly(path);
    return readQuestions(*db);
}

// The share right of each item's first answers, by plain SQL over every file.
std::map<int, double> plainFacility(const QStringList& files, const ItemIdentities& ids)
{
    // Counts are keyed by item id across all files, so one item's first answers from different
    // hand-ins add up; for example, 60 right of 80 first answers gives a facility of 0.75.
    std::map<QString, std::pair<int, int>> counts;   // item id: right, answered
    for (const QString& path : files) {
        withSql(path, true, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            // The query runs once per file: a row counts when it is the earliest answer to its
            // item in that file, and if two answers share that moment both count. QVERIFY inside
            // the lambda returns from the lambda only, so a failed query skips that file and the
            // loop goes on.
            QVERIFY(q.exec(QStringLiteral(
                "SELECT a.item_id, a.correct FROM answers AS a WHERE a.answered ="
                " (SELECT min(b.answered) FROM answers AS b WHERE b.item_id = a.item_id)")));
            while (q.next()) {
                auto& [right, answered] = counts[q.value(0).toString()];
                right += q.value(1).toInt();
                ++answered;
            }
        });
    }
    std::map<int, double> out;
    for (const auto& [id, c] : counts)
        out[*ids.number(id)] = double(c.first) / c.second;
    return out;
}

} // namespace

class ClassReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void flagsExactlyThePlantedItems_data();
    void flagsExactlyThePlantedItems();
    void figuresAreThoseOfPlainSql();
    void gradeSheetGivesTheSimulatedScores();
    void badFilesAreLeftOutAndNamed();
    void theToolWritesTheSameFigures();
    void cleanupTestCase();

private:
    // Built once in initTestCase and shared by every test function: the simulated class and the
    // report made from its hand-ins.
    std::unique_ptr<fixture::SimulatedClass> sim;
    ClassReport report;
};

void ClassReportTest::initTestCase()
{
    sim = std::make_unique<fixture::SimulatedClass>(3307, kLearners, kItems);
    // All 80 hand-ins must be read with none left out, so later tests can match every learner
    // against the simulation.
    const ClassFiles files = readClassFiles(classFilePaths({sim->handIns}), sim->ids.bankId, sim->bankPath, kMade);
    QVERIFY(files.leftOut.empty());
    QCOMPARE(int(files.learners.size()), kLearners);
    report = classReport(files, bankItems(sim->bankPath), sim->ids);
}

void ClassReportTest::cleanupTestCase()
{
    sim.reset();
}

void ClassReportTest::flagsExactlyThePlantedItems_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("flags");   // ItemFlag values that must be among the item's flags
    // For the four planted items, each listed flag must be among the item's flags, which may hold
    // more; every other item must carry no flag at all.
    QTest::addRow("keyed wrong") << 5
                                 << QList<int>{int(ItemFlag::DiscriminatesTheWrongWay), int(ItemFlag::WrongOptionBeatsKey)};
    QTest::addRow("a second right answer") << 12 << QList<int>{int(ItemFlag::WrongOptionBeatsKey)};
    QTest::addRow("a dead option") << 20 << QList<int>{int(ItemFlag::DeadOption)};
    QTest::addRow("far too easy") << 27 << QList<int>{int(ItemFlag::TooEasy)};
    for (int n = 1; n <= kItems; ++n)
        if (plantedAt(n) == Planted::None)
            QTest::addRow("sound item %d", n) << n << QList<int>{};
}

void ClassReportTest::flagsExactlyThePlantedItems()
{
    QFETCH(int, number);
    QFETCH(QList<int>, flags);
    const auto item = std::find_if(report.items.begin(), report.items.end(),
                                   [number](const ItemFigures& f) { return f.number == number; });
    QVERIFY(item != report.items.end());
    // Each item needs at least kFewestAnswersForDeadOption answers, so a missing flag is not
    // simply a lack of data.
    QVERIFY(item->answers >= kFewestAnswersForDeadOption);
    QList<int> shown;
    for (ItemFlag flag : item->flags)
        shown << int(flag);
    if (flags.isEmpty())
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("item %1: facility %2, discrimination %3, flags %4")
                                                 .arg(number).arg(item->facility).arg(item->discrimination.value_or(-9))
                                                 .arg(shown.size())));
    for (int flag : flags)
        QVERIFY2(shown.contains(flag), qPrintable(QStringLiteral("item %1 lacks flag %2").arg(number).arg(flag)));
}

void ClassReportTest::figuresAreThoseOfPlainSql()
{
    const std::map<int, double> plain = plainFacility(classFilePaths({sim->handIns}), sim->ids);
    // The report covers exactly the items that have first answers in the files.
    QCOMPARE(report.items.size(), plain.size());
    for (const ItemFigures& item : report.items)
        QVERIFY2(std::abs(item.facility - plain.at(item.number)) < 1e-9, qPrintable(QString::number(item.number)));
    for (const LearnerFigures& learner : report.learners) {
        // Each learner's answers and percent right must match the simulation; for example, 20
        // right of 25 answers must read 80.0.
        QCOMPARE(learner.answers, sim->answeredOf.at(learner.name));
        QVERIFY(std::abs(learner.percentRight - 100.0 * sim->rightOf.at(learner.name) / learner.answers) < 1e-9);
    }
}

void ClassReportTest::gradeSheetGivesTheSimulatedScores()
{
    QCOMPARE(int(report.learners.size()), kLearners);
    for (const LearnerFigures& learner : report.learners) {
        const std::vector<double>& percents = sim->testPercents.at(learner.name);
        // Each simulated learner sat two tests, so the average is the mean of both and the last
        // test is the second.
        QCOMPARE(learner.tests, 2);
        QCOMPARE(learner.averageTestPercent, (percents[0] + percents[1]) / 2);
        QCOMPARE(learner.lastTestPercent.value_or(-1), percents[1]);
    }
}

// A damaged file, a file that is no hand-in, a hand-in on another bank and an
// older hand-in of the same learner: each is named with its reason and left
// out whole; the learner counts once.
void ClassReportTest::badFilesAreLeftOutAndNamed()
{
    // The mixed folder gets three good hand-ins, an older copy of the first learner's hand-in, a
    // damaged file, a plain results file and a hand-in on another bank.
    const QString folder = sim->data + QStringLiteral("mixed/");
    QDir().mkpath(folder);
    const QStringList good = classFilePaths({sim->handIns}).mid(0, 3);
    for (const QString& path : good)
        QVERIFY(QFile::copy(path, folder + QFileInfo(path).fileName()));
    // The first learner handed in once before: an older file that must not count.
    QVERIFY(QFile::copy(good.front(), folder + QStringLiteral("older.tqresults")));
    withSql(folder + QStringLiteral("older.tqresults"), false, [](QSqlDatabase& db) {
        // The older copy is dated before the others and loses its answers, so finding that learner
        // with answers shows the newer file was kept.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE handin SET made = '2026-01-01T00:00:00.000Z'")));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM answers")));
    });
    QFile damaged(folder + QStringLiteral("damaged.tqresults"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The SQLite header text followed by 4000 filler bytes makes a file that starts like SQLite
    // but cannot be read.
    damaged.write(QByteArray("SQLite format 3") + QByteArray(4000, '\x5a'));
    damaged.close();
    // A learner's own results file, which names nobody.
    QVERIFY(QFile::copy(resultsStorePath(listLearners(sim->data).front().folder), folder + QStringLiteral("plain.tqresults")));
    // The last good hand-in is copied and given a new random bank id in every table and a new
    // learner id, so it is left out for its bank and not counted as that learner's second file.
    QVERIFY(QFile::copy(good.back(), folder + QStringLiteral("other bank.tqresults")));
    withSql(folder + QStringLiteral("other bank.tqresults"), false, [](QSqlDatabase& db) {
        // Made by another learner on another bank: every row names it.
        const QString other = QUuid::createUuid().toString(QUuid::WithoutBraces);
        for (const char* table : {"handin_banks", "tests", "answers"})
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE %1 SET bank_id = '%2'").arg(QLatin1String(table), other)));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE handin SET learner_id = '%1'")
                                       .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))));
    });
    const ClassFiles files = readClassFiles(classFilePaths({folder}), sim->ids.bankId, sim->bankPath, kMade);
    // Three learners remain: the three good files, with the older copy counting toward the first
    // learner only once.
    QCOMPARE(int(files.learners.size()), 3);
    std::map<QString, QString> reasons;
    for (const LeftOutFile& left : files.leftOut)
        reasons[QFileInfo(left.path).fileName()] = left.reason;
    // Three files are left out by name: damaged, plain and other bank. The older copy is not among
    // them; it is reported under sameLearnerTwice instead.
    QCOMPARE(int(reasons.size()), 3);
    QVERIFY(reasons.count(QStringLiteral("damaged.tqresults")));
    QCOMPARE(reasons.at(QStringLiteral("plain.tqresults")), QStringLiteral("a results file, but no hand-in: it names no learner"));
    QCOMPARE(reasons.at(QStringLiteral("other bank.tqresults")), QStringLiteral("handed in on another question bank"));
    QCOMPARE(files.sameLearnerTwice.size(), 1);
    QVERIFY(files.sameLearnerTwice.front().startsWith(QStringLiteral("Learner 01 handed in 2 files")));
    // The newest file counts: the older one had no answers.
    const auto first = std::find_if(files.learners.begin(), files.learners.end(),
                                    [](const HandedIn& l) { return l.who.learnerName == QLatin1String("Learner 01"); });
    QVERIFY(first != files.learners.end() && !first->answers.empty());
}

void ClassReportTest::theToolWritesTheSameFigures()
{
    const QString out = sim->data + QStringLiteral("csv");
    // Runs the command-line tool on the same hand-ins and bank, writing its CSV files into the csv
    // folder.
    const ToolRun run = tool({"class", sim->handIns, "--bank", sim->bankPath, "--csv", out});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QFile items(out + QStringLiteral("/items.csv"));
    QVERIFY(items.open(QIODevice::ReadOnly));
    const QByteArray bytes = items.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));   // the byte-order mark of every CSV the tool writes
    // Lines end in CRLF; SkipEmptyParts drops the empty piece after the last line end.
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The file holds a header line plus one line per reported item.
    QCOMPARE(lines.size(), int(report.items.size()) + 1);
    QStringList flagged;
    // A line that does not end in a comma has a non-empty last field, which counts it as flagged;
    // its first field is the item number.
    for (const QString& line : lines.mid(1))
        if (!line.endsWith(QLatin1Char(',')))
            flagged << line.section(QLatin1Char(','), 0, 0);
    // Exactly the planted items are flagged, in the order the file lists them.
    QCOMPARE(flagged, (QStringList{"5", "12", "20", "27"}));
    QFile grades(out + QStringLiteral("/grades.csv"));
    QVERIFY(grades.open(QIODevice::ReadOnly));
    // grades.csv has 81 line ends: a header and one line per learner.
    QCOMPARE(QString::fromUtf8(grades.readAll()).count(QStringLiteral("\r\n")), kLearners + 1);
}

QTEST_GUILESS_MAIN(ClassReportTest)
#include "tst_classreport.moc"
