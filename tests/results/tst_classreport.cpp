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
#include "historyfixture.h"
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

const QDateTime kMade(QDate(2026, 12, 14), QTime(15, 30), Qt::UTC);
constexpr int kItems = 34;
constexpr int kLearners = 80;

// The planted faults, by item number; every other item is sound.
enum class Planted { None, KeyedWrong, SecondRightAnswer, DeadOption, FarTooEasy };
const std::map<int, Planted> kPlanted = {
    {5, Planted::KeyedWrong}, {12, Planted::SecondRightAnswer}, {20, Planted::DeadOption}, {27, Planted::FarTooEasy}};

Planted plantedAt(int number)
{
    const auto found = kPlanted.find(number);
    return found == kPlanted.end() ? Planted::None : found->second;
}

// Runs SQL on a file the way a teacher's spreadsheet would read it: plainly.
template <class Body>
void withSql(const QString& path, bool readOnly, Body body)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
        body(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}

struct SimulatedClass {
    fixture::Fixture fx;
    QString data;
    QString handIns;
    QString bankPath;
    ItemIdentities ids;
    std::map<QString, std::vector<double>> testPercents;   // by learner name
    std::map<QString, int> rightOf, answeredOf;            // first answers

    explicit SimulatedClass(quint32 seed)
    {
        data = fx.dir() + QLatin1Char('/');
        bankPath = fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(kItems));
        identifyBank(bankPath);
        ids = readItemIdentities(bankPath);
        handIns = data + QStringLiteral("handed-in/");
        QDir().mkpath(handIns);
        std::vector<QuestionRecord> items;
        {
            auto db = Database::openReadOnly(bankPath);
            items = readQuestions(*db);
        }
        QRandomGenerator random(seed);
        std::vector<Learner> learners;
        for (int l = 0; l < kLearners; ++l) {
            const QString name = QStringLiteral("Learner %1").arg(l + 1, 2, 10, QLatin1Char('0'));
            Learner made;
            if (l == 0)
                made = *firstLearner(data, name);
            else
                QCOMPARE(addLearner(data, name, &made), LearnerChange::Done);
            learners.push_back(made);
        }
        for (int l = 0; l < kLearners; ++l) {
            const Learner& learner = learners[size_t(l)];
            // Abilities spread evenly from weak to strong; difficulties from easy to hard.
            const double ability = -2.0 + 4.0 * l / (kLearners - 1);
            History tests;
            for (int t = 0; t < 2; ++t) {
                const int right = 5 + int(random.bounded(16));
                tests.tests.push_back(fixture::storedTest(right, 20, kMade.addDays(-10 + t)));
                testPercents[learner.name].push_back(right * 100.0 / 20);
            }
            fixture::storeHistory(resultsStorePath(learner.folder), tests);
            withSql(resultsStorePath(learner.folder), false, [&](QSqlDatabase& db) {
                QSqlQuery q(db);
                QVERIFY(db.transaction());
                q.prepare(QStringLiteral("INSERT INTO answers (answered, database_file, task, number, guess, correct,"
                                         " bank_id, item_id) VALUES (?, 'en_data1.mdb', 'practice', ?, ?, ?, ?, ?)"));
                int minute = 0;
                for (const QuestionRecord& item : items) {
                    // Each learner meets about four items in five.
                    if (random.bounded(5) == 0)
                        continue;
                    const int key = int(QStringLiteral("ABCD").indexOf(item.answer));
                    const double difficulty = -1.0 + 1.6 * ((item.number * 7) % kItems) / double(kItems - 1);
                    const Planted fault = plantedAt(item.number);
                    const double knows = 1 / (1 + std::exp(-1.7 * (ability - (fault == Planted::FarTooEasy ? -4.0 : difficulty))));
                    const int other = (key + 1) % 4;   // the option a planted fault is about
                    int letter = -1;
                    const double draw = random.generateDouble();
                    switch (fault) {
                    case Planted::KeyedWrong:   // what learners know is right is keyed wrong
                        if (draw < knows)
                            letter = other;
                        else
                            do letter = int(random.bounded(4)); while (letter == other);
                        break;
                    case Planted::SecondRightAnswer:   // the stronger split between two right ones
                        letter = draw < knows ? (random.generateDouble() < 0.6 ? other : key)
                                              : int(random.bounded(4));
                        break;
                    case Planted::DeadOption: {   // nobody falls for the option after `other`
                        const int dead = (key + 2) % 4;
                        if (draw < knows)
                            letter = key;
                        else
                            do letter = int(random.bounded(4)); while (letter == key || letter == dead);
                        break;
                    }
                    default:
                        if (draw < knows)
                            letter = key;
                        else
                            do letter = int(random.bounded(4)); while (letter == key);
                    }
                    const bool right = letter == key;
                    rightOf[learner.name] += right ? 1 : 0;
                    ++answeredOf[learner.name];
                    const QString at = kMade.addDays(-5).addSecs(60 * minute++).toString(Qt::ISODateWithMs);
                    const QString id = ids.itemId(item.number);
                    for (const QVariant& v : QVariantList{at, item.number, QString(QLatin1Char(char('A' + letter))),
                                                          right ? 1 : 0, ids.bankId, id})
                        q.addBindValue(v);
                    QVERIFY(q.exec());
                    // A later practice answer, always right: it must not count.
                    if (!right && random.bounded(2) == 0) {
                        const QString later = kMade.addDays(-1).addSecs(60 * minute++).toString(Qt::ISODateWithMs);
                        for (const QVariant& v : QVariantList{later, item.number, item.answer, 1, ids.bankId, id})
                            q.addBindValue(v);
                        QVERIFY(q.exec());
                    }
                }
                QVERIFY(db.commit());
            });
            writeHandIn(learner, handIns + handInFileName(learner.name, kMade.date()), kMade);
        }
    }
};

std::vector<QuestionRecord> bankItems(const QString& path)
{
    auto db = Database::openReadOnly(path);
    return readQuestions(*db);
}

// The share right of each item's first answers, by plain SQL over every file.
std::map<int, double> plainFacility(const QStringList& files, const ItemIdentities& ids)
{
    std::map<QString, std::pair<int, int>> counts;   // item id: right, answered
    for (const QString& path : files) {
        withSql(path, true, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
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
    std::unique_ptr<SimulatedClass> sim;
    ClassReport report;
};

void ClassReportTest::initTestCase()
{
    sim = std::make_unique<SimulatedClass>(3307);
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
    QCOMPARE(report.items.size(), plain.size());
    for (const ItemFigures& item : report.items)
        QVERIFY2(std::abs(item.facility - plain.at(item.number)) < 1e-9, qPrintable(QString::number(item.number)));
    for (const LearnerFigures& learner : report.learners) {
        QCOMPARE(learner.answers, sim->answeredOf.at(learner.name));
        QVERIFY(std::abs(learner.percentRight - 100.0 * sim->rightOf.at(learner.name) / learner.answers) < 1e-9);
    }
}

void ClassReportTest::gradeSheetGivesTheSimulatedScores()
{
    QCOMPARE(int(report.learners.size()), kLearners);
    for (const LearnerFigures& learner : report.learners) {
        const std::vector<double>& percents = sim->testPercents.at(learner.name);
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
    const QString folder = sim->data + QStringLiteral("mixed/");
    QDir().mkpath(folder);
    const QStringList good = classFilePaths({sim->handIns}).mid(0, 3);
    for (const QString& path : good)
        QVERIFY(QFile::copy(path, folder + QFileInfo(path).fileName()));
    // The first learner handed in once before: an older file that must not count.
    QVERIFY(QFile::copy(good.front(), folder + QStringLiteral("older.tqresults")));
    withSql(folder + QStringLiteral("older.tqresults"), false, [](QSqlDatabase& db) {
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE handin SET made = '2026-01-01T00:00:00.000Z'")));
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM answers")));
    });
    QFile damaged(folder + QStringLiteral("damaged.tqresults"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("SQLite format 3") + QByteArray(4000, '\x5a'));
    damaged.close();
    // A learner's own results file, which names nobody.
    QVERIFY(QFile::copy(resultsStorePath(listLearners(sim->data).front().folder), folder + QStringLiteral("plain.tqresults")));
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
    QCOMPARE(int(files.learners.size()), 3);
    std::map<QString, QString> reasons;
    for (const LeftOutFile& left : files.leftOut)
        reasons[QFileInfo(left.path).fileName()] = left.reason;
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
    const ToolRun run = tool({"class", sim->handIns, "--bank", sim->bankPath, "--csv", out});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QFile items(out + QStringLiteral("/items.csv"));
    QVERIFY(items.open(QIODevice::ReadOnly));
    const QByteArray bytes = items.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));   // the byte-order mark of every CSV the tool writes
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(report.items.size()) + 1);
    QStringList flagged;
    for (const QString& line : lines.mid(1))
        if (!line.endsWith(QLatin1Char(',')))
            flagged << line.section(QLatin1Char(','), 0, 0);
    QCOMPARE(flagged, (QStringList{"5", "12", "20", "27"}));
    QFile grades(out + QStringLiteral("/grades.csv"));
    QVERIFY(grades.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(grades.readAll()).count(QStringLiteral("\r\n")), kLearners + 1);
}

QTEST_GUILESS_MAIN(ClassReportTest)
#include "tst_classreport.moc"
