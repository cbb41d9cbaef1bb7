// Every item's memory worked out from the stored answers, as the main menu's
// due count, the Progress window and the due review do at each opening,
// beside the floor of one SELECT that reads the same rows. 10,000 answers
// over a bank of 3,000 items and 100,000 over 30,000.
#include "answerfiles.h"
#include "benchfiles.h"
#include "results/itemmemory.h"
#include "results/schedule.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace tq;
using tq::bench::RawConnection;

namespace {

const QString kBank = QStringLiteral("en_data1.mdb");

void shapes(benchmark::internal::Benchmark* b)
{
    b->Args({3000, 10000});
    b->Args({30000, 100000});
    b->Unit(benchmark::kMillisecond);
}

void ItemStates_Store(benchmark::State& state)
{
    const QString path = bench::answersFile(int(state.range(0)), int(state.range(1)), kBank);
    const QDateTime now = QDateTime::currentDateTime();
    std::size_t items = 0;
    for (auto _ : state) {
        const std::vector<ItemMemory> memories = readItemMemories(path, kBank, now);
        benchmark::DoNotOptimize(dueItems(memories, now.toMSecsSinceEpoch()));
        items = memories.size();
    }
    state.counters["items"] = double(items);
}

// The same rows, read once: the answers and the tests' judged items with their tests' start.
void ItemStates_Floor(benchmark::State& state)
{
    RawConnection raw(bench::answersFile(int(state.range(0)), int(state.range(1)), kBank));
    for (auto _ : state) {
        QSqlQuery q(raw.db());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT number, answered, correct, 0 FROM answers WHERE database_file = ?"
                                 " UNION ALL SELECT i.number, t.started, i.correct, i.seconds FROM items AS i"
                                 " JOIN tests AS t ON t.id = i.test_id WHERE t.database_file = ?"));
        q.addBindValue(kBank);
        q.addBindValue(kBank);
        q.exec();
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            benchmark::DoNotOptimize(q.value(1));
            benchmark::DoNotOptimize(q.value(2));
            benchmark::DoNotOptimize(q.value(3));
        }
    }
}

} // namespace

BENCHMARK(ItemStates_Store)->Apply(shapes);
BENCHMARK(ItemStates_Floor)->Apply(shapes);
