// The spaced review's costs beside their floors, for a results file of
// 100,000 first answers over a bank of 550 and of 30,000 items: every item's
// memory worked out from the stored answers (as the main menu's due count,
// the Progress window and the due review do at each opening), the due list
// with the bank's items it names, and one answer recorded. The floors read
// the same rows, or write the same row, with plain SQL on one connection.
#include "answerfiles.h"
#include "benchfiles.h"
#include "learning/duesession.h"
#include "results/answerrecorder.h"
#include "results/itemmemory.h"
#include "results/schedule.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace tq;
using tq::bench::RawConnection;

namespace {

constexpr int kAnswers = 100000;

void shapes(benchmark::internal::Benchmark* b)
{
    b->Args({550, kAnswers});
    b->Args({30000, kAnswers});
    b->Unit(benchmark::kMillisecond);
}

QString answers(const benchmark::State& state)
{
    const int items = int(state.range(0));
    return bench::answersFile(items, int(state.range(1)), QFileInfo(bench::bankFile(items)).fileName());
}

QString bankName(const benchmark::State& state)
{
    return QFileInfo(bench::bankFile(int(state.range(0)))).fileName();
}

// The rows every item's memory is replayed from: the answers and the tests'
// judged items with their tests' start.
void readAnswerRows(QSqlDatabase& db, const QString& bank)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT number, answered, correct, 0 FROM answers WHERE database_file = ?"
                             " UNION ALL SELECT i.number, t.started, i.correct, i.seconds FROM items AS i"
                             " JOIN tests AS t ON t.id = i.test_id WHERE t.database_file = ?"));
    q.addBindValue(bank);
    q.addBindValue(bank);
    q.exec();
    while (q.next()) {
        benchmark::DoNotOptimize(q.value(0));
        benchmark::DoNotOptimize(q.value(1));
        benchmark::DoNotOptimize(q.value(2));
        benchmark::DoNotOptimize(q.value(3));
    }
}

void ItemStates_Store(benchmark::State& state)
{
    const QString path = answers(state);
    const QString bank = bench::bankFile(int(state.range(0)));
    const QDateTime now = QDateTime::currentDateTime();
    std::size_t items = 0;
    for (auto _ : state) {
        const std::vector<ItemMemory> memories = readItemMemories(path, bank, now);
        benchmark::DoNotOptimize(dueItems(memories, now.toMSecsSinceEpoch()));
        items = memories.size();
    }
    state.counters["items"] = double(items);
}

void ItemStates_Floor(benchmark::State& state)
{
    RawConnection raw(answers(state));
    const QString bank = bankName(state);
    for (auto _ : state)
        readAnswerRows(raw.db(), bank);
}

// The due review's list: the items due now that the bank still holds.
void DueList_Session(benchmark::State& state)
{
    const QString path = answers(state);
    const QString bank = bench::bankFile(int(state.range(0)));
    DueSession session([] { return QDateTime::currentDateTime(); });
    int due = 0;
    for (auto _ : state)
        due = session.open(bank, path);
    state.counters["due"] = due;
}

void DueList_Floor(benchmark::State& state)
{
    RawConnection raw(answers(state));
    RawConnection items(bench::bankFile(int(state.range(0))));
    const QString bank = bankName(state);
    for (auto _ : state) {
        readAnswerRows(raw.db(), bank);
        QSqlQuery numbers(items.db());
        numbers.setForwardOnly(true);
        numbers.exec(QStringLiteral("SELECT sorszam FROM test1 ORDER BY sorszam"));
        while (numbers.next())
            benchmark::DoNotOptimize(numbers.value(0));
    }
}

QString answersCopy(const benchmark::State& state)
{
    static int copies = 0;
    const QString source = answers(state);
    const QString path = QFileInfo(source).absolutePath() + QStringLiteral("/copy%1.db").arg(++copies);
    QFile::copy(source, path);
    return path;
}

// A first answer in Practice, on disk when the call returns.
void AnswerRecorded_Recorder(benchmark::State& state)
{
    const QString path = answersCopy(state);
    AnswerRecorder recorder;
    recorder.setFiles(path, bench::bankFile(int(state.range(0))));
    const QDateTime now = QDateTime::currentDateTime();
    int number = 0;
    for (auto _ : state)
        if (recorder.record(AnswerTask::Practice, number++ % int(state.range(0)) + 1, 1, true, now))
            state.SkipWithError("the answer was not stored");
}

void AnswerRecorded_Floor(benchmark::State& state)
{
    RawConnection raw(answersCopy(state));
    const QString bank = bankName(state);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    QSqlQuery insert(raw.db());
    insert.prepare(QStringLiteral("INSERT INTO answers (answered, database_file, task, number, guess, correct)"
                                  " VALUES (?, ?, 'practice', ?, 'B', 1)"));
    int number = 0;
    for (auto _ : state) {
        insert.bindValue(0, now);
        insert.bindValue(1, bank);
        insert.bindValue(2, number++ % int(state.range(0)) + 1);
        insert.exec();
    }
}

} // namespace

BENCHMARK(ItemStates_Store)->Apply(shapes);
BENCHMARK(ItemStates_Floor)->Apply(shapes);
BENCHMARK(DueList_Session)->Apply(shapes);
BENCHMARK(DueList_Floor)->Apply(shapes);
BENCHMARK(AnswerRecorded_Recorder)->Apply(shapes);
BENCHMARK(AnswerRecorded_Floor)->Apply(shapes);
