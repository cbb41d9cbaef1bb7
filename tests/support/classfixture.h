#pragma once

// A simulated class with planted truths: learners of known ability answer
// items of known difficulty (each a random part of the bank, as random tests
// draw), and four items carry a planted fault; each learner hands in a file.
#include "fixture.h"

#include "data/itemidentity.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <map>
#include <vector>

namespace tq::fixture {

inline const QDateTime kClassMade(QDate(2026, 12, 14), QTime(15, 30), Qt::UTC);

// The planted faults, by item number; every other item is sound.
enum class Planted { None, KeyedWrong, SecondRightAnswer, DeadOption, FarTooEasy };
Planted plantedAt(int number);

// Runs `body` on a plain SQL connection to `path`, as a spreadsheet would read it.
void withSql(const QString& path, bool readOnly, const std::function<void(QSqlDatabase&)>& body);

struct SimulatedClass {
    Fixture fx;
    QString data;
    QString handIns;          // the folder of the hand-in files, ending in '/'
    QString bankPath;
    ItemIdentities ids;
    std::map<QString, std::vector<double>> testPercents;   // by learner name
    std::map<QString, int> rightOf, answeredOf;            // first answers

    SimulatedClass(quint32 seed, int learners, int items);
};

} // namespace tq::fixture
