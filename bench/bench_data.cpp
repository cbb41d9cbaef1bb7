// The record-set engine's costs for what a learner waits for, each beside the
// floor: the same work done with plain prepared SQL on one Qt SQL connection,
// read forward only as the engine reads. Floors finish their reads as the engine does, so that no read lock outlives
// the step (another handle on the file could not write meanwhile).
#include "benchfiles.h"
#include "toolkit/boundsource.h"
#include "data/database.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/shuffle.h"
#include "data/storednames.h"
#include "learning/itemdraw.h"
#include "learning/randomsource.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace tq;
using tq::bench::RawConnection;

namespace {

constexpr int kFailedRows = 50;   // the most one test can fail

void sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {50, 550, 3000, 30000})
        b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

void Open_Engine(benchmark::State& state)
{
    const QString path = bench::bankFile(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Database::open(path));
}

void Open_Floor(benchmark::State& state)
{
    const QString path = bench::bankFile(int(state.range(0)));
    for (auto _ : state) {
        RawConnection raw(path);
        QSqlQuery q(raw.db());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
    }
}

// A file's first opening in a run, or its first after another program changed
// it: the check reads every page. Each round gives the file a new time, as
// another program's write would, so that every round checks afresh.
void OpenChecked_Engine(benchmark::State& state)
{
    const QString path = bench::bankFile(int(state.range(0)));
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    qint64 round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++round), QFileDevice::FileModificationTime);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Database::open(path));
    }
}

void OpenChecked_Floor(benchmark::State& state)
{
    const QString path = bench::bankFile(int(state.range(0)));
    for (auto _ : state) {
        RawConnection raw(path);
        QSqlQuery q(raw.db());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("PRAGMA quick_check"));
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (q.next())
            benchmark::DoNotOptimize(q.value(0));
    }
}

void TopicSelection_Engine(benchmark::State& state)
{
    auto db = Database::open(bench::bankFile(int(state.range(0))));
    for (auto _ : state) {
        auto set = applySelection(*db, topicTable()[0].filter);
        benchmark::DoNotOptimize(set->field(QLatin1String(stored::sentence)));
    }
}

void TopicSelection_Floor(benchmark::State& state)
{
    RawConnection raw(bench::bankFile(int(state.range(0))));
    QSqlQuery keys(raw.db());
    keys.setForwardOnly(true);
    // "+": the table read in stored order and the keys sorted, rather than a row fetch per index entry.
    keys.prepare(QStringLiteral("SELECT rowid FROM test1 WHERE kulcs1 = ? AND kulcs2 <> ? ORDER BY +sorrend2"));
    QSqlQuery row(raw.db());
    row.setForwardOnly(true);
    row.prepare(QStringLiteral("SELECT * FROM test1 WHERE rowid = ?"));
    for (auto _ : state) {
        keys.bindValue(0, QStringLiteral("1"));
        keys.bindValue(1, QStringLiteral("f"));
        keys.exec();
        std::vector<qint64> ids;
        while (keys.next())
            ids.push_back(keys.value(0).toLongLong());
        keys.finish();
        row.bindValue(0, ids.front());
        row.exec();
        row.next();
        benchmark::DoNotOptimize(row.value(2));
        row.finish();
    }
}

// A random item as Practice and the Test draw it (ItemDraw): the running
// numbers read once per file, then the item of a number drawn from them.
class SeededRandom : public RandomSource {
public:
    void reseed() override {}
    double draw() override { return random_.generateDouble(); }

private:
    QRandomGenerator random_{1};
};

void RandomPick_Engine(benchmark::State& state)
{
    auto db = Database::open(bench::bankFile(int(state.range(0))));
    SeededRandom random;
    ItemDraw draw;
    for (auto _ : state)
        benchmark::DoNotOptimize(draw.draw(*db, random));
}

void RandomPick_Floor(benchmark::State& state)
{
    RawConnection raw(bench::bankFile(int(state.range(0))));
    QSqlQuery numbers(raw.db());
    numbers.setForwardOnly(true);
    numbers.exec(QStringLiteral("SELECT sorszam FROM test1 ORDER BY sorszam"));
    std::vector<int> drawable;
    while (numbers.next())
        drawable.push_back(numbers.value(0).toInt());
    numbers.finish();
    QSqlQuery pick(raw.db());
    pick.setForwardOnly(true);
    pick.prepare(QStringLiteral("SELECT * FROM test1 WHERE sorszam = ?"));
    QRandomGenerator random(1);
    for (auto _ : state) {
        pick.bindValue(0, drawable[random.bounded(quint32(drawable.size()))]);
        pick.exec();
        pick.next();
        for (int k = 0; k < 13; ++k)
            benchmark::DoNotOptimize(pick.value(k));
        pick.finish();
    }
}

// As the Test screen logs a failed item: in one transaction with the check
// for an empty table, which would need its placeholder row first.
void FailedAppend_Engine(benchmark::State& state)
{
    auto db = Database::open(bench::freshCopy(int(state.range(0))));
    auto failed = db->openDynaset(QLatin1String(stored::failedTable), false);
    for (auto _ : state) {
        db->beginTransaction();
        benchmark::DoNotOptimize(failedItemsTableEmpty(*db));
        failed->addNew();
        failed->setField(QLatin1String(stored::guess), QStringLiteral("B"));
        for (const char* f : {stored::sentence, stored::fillerA, stored::fillerB, stored::fillerC, stored::fillerD, stored::solution, stored::answer})
            failed->setField(QLatin1String(f), QStringLiteral("some failed text"));
        failed->update();
        db->commit();
    }
}

void FailedAppend_Floor(benchmark::State& state)
{
    RawConnection raw(bench::freshCopy(int(state.range(0))));
    QSqlQuery insert(raw.db());
    insert.prepare(QStringLiteral("INSERT INTO hiba1 (hiba, mondat, a, b, c, d, felelet1, felelet2)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (auto _ : state) {
        insert.bindValue(0, QStringLiteral("B"));
        for (int i = 1; i < 8; ++i)
            insert.bindValue(i, QStringLiteral("some failed text"));
        insert.exec();
    }
}

void fillFailed(QSqlDatabase& db)
{
    QSqlQuery insert(db);
    db.transaction();
    insert.prepare(QStringLiteral("INSERT INTO hiba1 (hiba, mondat) VALUES ('C', 'failed')"));
    for (int i = 0; i < kFailedRows; ++i)
        insert.exec();
    db.commit();
}

// As the review screen clears: step over the placeholder, delete the rest one by one.
void ClearFailed_EngineLoop(benchmark::State& state)
{
    const QString path = bench::freshCopy(int(state.range(0)));
    BoundSource source;
    source.setDatabaseName(path);
    source.setRecordSource(QLatin1String(stored::failedTable));
    for (auto _ : state) {
        state.PauseTiming();
        {
            RawConnection raw(path);
            fillFailed(raw.db());
        }
        state.ResumeTiming();
        source.refresh();
        source.moveFirst();
        while (!source.eof()) {
            source.moveNext();
            if (!source.eof())
                source.deleteRecord();
        }
    }
}

void ClearFailed_Engine(benchmark::State& state)
{
    const QString path = bench::freshCopy(int(state.range(0)));
    auto db = Database::open(path);
    for (auto _ : state) {
        state.PauseTiming();
        {
            RawConnection raw(path);
            fillFailed(raw.db());
        }
        state.ResumeTiming();
        clearFailedItems(*db);
    }
}

void ClearFailed_FloorRowByRow(benchmark::State& state)
{
    RawConnection raw(bench::freshCopy(int(state.range(0))));
    QSqlQuery ids(raw.db());
    ids.setForwardOnly(true);
    QSqlQuery del(raw.db());
    del.prepare(QStringLiteral("DELETE FROM hiba1 WHERE rowid = ?"));
    for (auto _ : state) {
        state.PauseTiming();
        fillFailed(raw.db());
        state.ResumeTiming();
        ids.exec(QStringLiteral("SELECT rowid FROM hiba1 ORDER BY rowid"));
        std::vector<qint64> rows;
        while (ids.next())
            rows.push_back(ids.value(0).toLongLong());
        for (size_t i = 1; i < rows.size(); ++i) {
            del.bindValue(0, rows[i]);
            del.exec();
        }
    }
}

void ClearFailed_Floor(benchmark::State& state)
{
    RawConnection raw(bench::freshCopy(int(state.range(0))));
    QSqlQuery del(raw.db());
    for (auto _ : state) {
        state.PauseTiming();
        fillFailed(raw.db());
        state.ResumeTiming();
        del.exec(QStringLiteral("DELETE FROM hiba1 WHERE rowid > (SELECT min(rowid) FROM hiba1)"));
    }
}

void Shuffle_Engine(benchmark::State& state)
{
    auto db = Database::open(bench::freshCopy(int(state.range(0))));
    auto rows = db->openDynaset(QLatin1String(stored::questionTable), false);
    QRandomGenerator random(5);
    for (auto _ : state)
        if (!shuffleOrder(*rows, [&] { return random.generateDouble(); }))
            state.SkipWithError("shuffle failed");
}

// One UPDATE of every row in one transaction, with values that never collide.
void Shuffle_Floor(benchmark::State& state)
{
    const int n = int(state.range(0));
    RawConnection raw(bench::freshCopy(n));
    QSqlQuery update(raw.db());
    update.prepare(QStringLiteral("UPDATE test1 SET sorrend2 = ? WHERE rowid = ?"));
    int sign = -1;
    for (auto _ : state) {
        raw.db().transaction();
        for (int i = 1; i <= n; ++i) {
            update.bindValue(0, sign * i);
            update.bindValue(1, i);
            update.exec();
        }
        raw.db().commit();
        sign = -sign;
    }
}

} // namespace

BENCHMARK(Open_Engine)->Apply(sizes);
BENCHMARK(Open_Floor)->Apply(sizes);
BENCHMARK(OpenChecked_Engine)->Apply(sizes);
BENCHMARK(OpenChecked_Floor)->Apply(sizes);
BENCHMARK(TopicSelection_Engine)->Apply(sizes);
BENCHMARK(TopicSelection_Floor)->Apply(sizes);
BENCHMARK(RandomPick_Engine)->Apply(sizes);
BENCHMARK(RandomPick_Floor)->Apply(sizes);
BENCHMARK(FailedAppend_Engine)->Apply(sizes);
BENCHMARK(FailedAppend_Floor)->Apply(sizes);
BENCHMARK(ClearFailed_EngineLoop)->Apply(sizes);
BENCHMARK(ClearFailed_FloorRowByRow)->Apply(sizes);
BENCHMARK(ClearFailed_Engine)->Apply(sizes);
BENCHMARK(ClearFailed_Floor)->Apply(sizes);
BENCHMARK(Shuffle_Engine)->Apply(sizes);
BENCHMARK(Shuffle_Floor)->Apply(sizes);
