/*
 * Builds a simulated class for results tests: a question bank, a set of learners, two stored tests
 * and a run of practice answers per learner, then a hand-in file for each. Practice answers come
 * from a logistic model of learner ability against item difficulty, bent at four planted item
 * numbers. The counts of right and answered items and the test percents are kept per learner name,
 * to compare with what the results code computes. withSql opens each results store through a
 * single named connection.
 */
#include "classfixture.h"

#include "historyfixture.h"

#include "data/database.h"
#include "data/interchange/itemrows.h"
#include "results/handin.h"
#include "results/learners.h"
#include "results/resultsstore.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <cmath>

namespace tq::fixture {

namespace {

// The faults are planted only on these item numbers, so a bank with fewer than 27 items lacks some
// of them.
const std::map<int, Planted> kPlanted = {
    {5, Planted::KeyedWrong}, {12, Planted::SecondRightAnswer}, {20, Planted::DeadOption}, {27, Planted::FarTooEasy}};

} // namespace

Planted plantedAt(int number)
{
    const auto found = kPlanted.find(number);
    return found == kPlanted.end() ? Planted::None : found->second;
}

// The handle lives in an inner scope so it is destroyed before removeDatabase. If opening fails,
// the body is silently skipped. The single connection name means calls cannot be nested.
void withSql(const QString& path, bool readOnly, const std::function<void(QSqlDatabase&)>& body)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            body(db);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
}

SimulatedClass::SimulatedClass(quint32 seed, int kLearners, int kItems)
{
    data = fx.dir() + QLatin1Char('/');
    bankPath = fx.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(kItems));
    // The bank is identified before its item identities are read.
    identifyBank(bankPath);
    ids = readItemIdentities(bankPath);
    handIns = data + QStringLiteral("handed-in/");
    QDir().mkpath(handIns);
    std::vector<QuestionRecord> items;
    {
        // The read-only handle is closed before any results store is written.
        auto db = Database::openReadOnly(bankPath);
        items = readQuestions(*db);
    }
    QRandomGenerator random(seed);
    std::vector<Learner> learners;
    for (int l = 0; l < kLearners; ++l) {
        // Names are zero-padded to two digits, so l = 0 gives "Learner 01".
        const QString name = QStringLiteral("Learner %1").arg(l + 1, 2, 10, QLatin1Char('0'));
        Learner made;
        if (l == 0)
            made = *firstLearner(data, name);
        else
            addLearner(data, name, &made);
        learners.push_back(made);
    }
    for (int l = 0; l < kLearners; ++l) {
        const Learner& learner = learners[size_t(l)];
        // Abilities spread evenly from weak to strong; difficulties from easy to hard.
        const double ability = -2.0 + 4.0 * l / (kLearners - 1);
        History tests;
        for (int t = 0; t < 2; ++t) {
            // Between 5 and 20 of 20 right, for 25% to 100%.
            const int right = 5 + int(random.bounded(16));
            tests.tests.push_back(fixture::storedTest(right, 20, kClassMade.addDays(-10 + t)));
            testPercents[learner.name].push_back(right * 100.0 / 20);
        }
        fixture::storeHistory(resultsStorePath(learner.folder), tests);
        withSql(resultsStorePath(learner.folder), false, [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            db.transaction();
            q.prepare(QStringLiteral("INSERT INTO answers (answered, database_file, task, number, guess, correct,"
                                     " bank_id, item_id) VALUES (?, 'en_data1.mdb', 'practice', ?, ?, ?, ?, ?)"));
            int minute = 0;
            for (const QuestionRecord& item : items) {
                // Each learner meets about four items in five.
                if (random.bounded(5) == 0)
                    continue;
                const int key = int(QStringLiteral("ABCD").indexOf(item.answer));
                // Difficulties range from -1 to 0.6. With 40 items, item 5 gives 35 % 40 = 35, and
                // -1 + 1.6 × 35 / 39 ≈ 0.44.
                const double difficulty = -1.0 + 1.6 * ((item.number * 7) % kItems) / double(kItems - 1);
                const Planted fault = plantedAt(item.number);
                // This is the chance that the learner knows the answer. With ability equal to
                // difficulty it is 0.5. A far-too-easy item uses a difficulty of -4, so even
                // ability -2 gives about 0.97.
                const double knows = 1 / (1 + std::exp(-1.7 * (ability - (fault == Planted::FarTooEasy ? -4.0 : difficulty))));
                const int other = (key + 1) % 4;   // the option a planted fault is about
                int letter = -1;
                const double draw = random.generateDouble();
                switch (fault) {
                // Learners who know pick the neighbouring option; the others pick any option but
                // that one, which may include the keyed one.
                case Planted::KeyedWrong:   // what learners know is right is keyed wrong
                    if (draw < knows)
                        letter = other;
                    else
                        do letter = int(random.bounded(4)); while (letter == other);
                    break;
                // Learners who know pick the neighbouring option 60% of the time and the key
                // otherwise; the others pick any of the four.
                case Planted::SecondRightAnswer:   // the stronger split between two right ones
                    letter = draw < knows ? (random.generateDouble() < 0.6 ? other : key)
                                          : int(random.bounded(4));
                    break;
                case Planted::DeadOption: {   // nobody falls for the option after `other`
                    // Learners who don't know pick only between the two options that are neither
                    // the key nor dead.
                    const int dead = (key + 2) % 4;
                    if (draw < knows)
                        letter = key;
                    else
                        do letter = int(random.bounded(4)); while (letter == key || letter == dead);
                    break;
                }
                default:
                    // Learners who don't know always pick a wrong option here.
                    if (draw < knows)
                        letter = key;
                    else
                        do letter = int(random.bounded(4)); while (letter == key);
                }
                // Right means matching the stored key, so on a keyed-wrong item the learners who
                // know are scored wrong.
                const bool right = letter == key;
                rightOf[learner.name] += right ? 1 : 0;
                ++answeredOf[learner.name];
                // Answers are dated five days before the class was made, one minute apart. The
                // minute counter is shared with the later answers.
                const QString at = kClassMade.addDays(-5).addSecs(60 * minute++).toString(Qt::ISODateWithMs);
                const QString id = ids.itemId(item.number);
                // The bind order follows the placeholders: time, number, guess, correct, bank id,
                // item id.
                for (const QVariant& v : QVariantList{at, item.number, QString(QLatin1Char(char('A' + letter))),
                                                      right ? 1 : 0, ids.bankId, id})
                    q.addBindValue(v);
                q.exec();
                // A later practice answer, always right: it must not count.
                if (!right && random.bounded(2) == 0) {
                    const QString later = kClassMade.addDays(-1).addSecs(60 * minute++).toString(Qt::ISODateWithMs);
                    for (const QVariant& v : QVariantList{later, item.number, item.answer, 1, ids.bankId, id})
                        q.addBindValue(v);
                    q.exec();
                }
            }
            // All of one learner's answers go in in a single transaction.
            db.commit();
        });
        writeHandIn(learner, handIns + handInFileName(learner.name, kClassMade.date()), kClassMade);
    }
}

} // namespace tq::fixture
