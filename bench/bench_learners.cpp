// Several learners on one computer: switching learner (what the main menu
// does: the list of learners, the record of the active one, the learner's
// banks checked against the data folder's, the due count) and the main
// menu's due count alone, with 10 learners of 10,000 answers each beside
// one learner with as many, over a bank of 550 items. The floor is the due
// count's own replay, which the learners must not slow down.
#include "answerfiles.h"
#include "benchfiles.h"
#include "results/learners.h"
#include "results/resultsstore.h"
#include "results/schedule.h"
#include "shell/datafolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace tq;

namespace {

constexpr int kItems = 550;
constexpr int kAnswers = 10000;

// A data folder with `count` learners, each with the bank and 10,000 answers; made once per count.
const QString& dataFolder(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> made;
    static std::map<int, QString> folders;
    if (folders.count(count))
        return folders[count];
    auto dir = std::make_unique<QTemporaryDir>();
    const QString data = dir->path() + QLatin1Char('/');
    QFile::copy(bench::bankFile(kItems), data + QStringLiteral("en_data1.mdb"));
    const QString answers = bench::answersFile(kItems, kAnswers, QStringLiteral("en_data1.mdb"));
    firstLearner(data, QStringLiteral("Learner 1"));
    for (int k = 2; k <= count; ++k)
        addLearner(data, QStringLiteral("Learner %1").arg(k));
    for (const Learner& learner : listLearners(data))
        QFile::copy(answers, resultsStorePath(learner.folder));
    made[count] = std::move(dir);
    return folders[count] = data;
}

void shapes(benchmark::internal::Benchmark* b)
{
    b->Arg(1);
    b->Arg(10);
    b->Unit(benchmark::kMillisecond);
}

void BM_SwitchLearner(benchmark::State& state)
{
    const QString& data = dataFolder(int(state.range(0)));
    const QDateTime now = QDateTime::currentDateTime();
    int next = 0;
    for (auto _ : state) {
        const std::vector<Learner> learners = listLearners(data);
        const Learner& learner = learners[std::size_t(next++) % learners.size()];
        setActiveLearner(data, learner.id);
        shell::updateLearnerBanks(data, learner, [] { return 0.5; });
        benchmark::DoNotOptimize(activeLearner(data));
        benchmark::DoNotOptimize(dueItemCount(resultsStorePath(learner.folder), learner.folder + "en_data1.mdb", now));
    }
}
BENCHMARK(BM_SwitchLearner)->Apply(shapes);

void BM_MainMenuDueCount(benchmark::State& state)
{
    const QString& data = dataFolder(int(state.range(0)));
    const Learner learner = *activeLearner(data);
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(dueItemCount(resultsStorePath(learner.folder), learner.folder + "en_data1.mdb", now));
}
BENCHMARK(BM_MainMenuDueCount)->Apply(shapes);

} // namespace
