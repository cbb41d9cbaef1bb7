// The results store's costs for what a learner waits for: the write after
// every judged item, and opening the Progress window (reading the whole
// history and working out its figures), each beside the floor of the same
// SQL on one plain Qt SQL connection. Histories of 10, 100 and 1000 tests of
// 20 items each.
#include "benchfiles.h"
#include "results/progressfigures.h"
#include "results/resultsstore.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

using namespace tq;
using tq::bench::RawConnection;

namespace {

// Each generated test after the first holds this many items, and its right count is worked out
// against this number.
constexpr int kItemsPerTest = 20;
// Item k of test t takes pair (t + k) % 6, so neighbouring items and neighbouring tests carry
// different key pairs. For example, t = 1 and k = 1 takes index 2.
const char* const kKeys[][2] = {{"1", "a"}, {"1", "e"}, {"3", ""}, {"5", ""}, {"a", "2"}, {"", ""}};

// Every benchmark applied with this runs at histories of 10, 100 and 1000 tests, reported in
// microseconds.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int tests : {10, 100, 1000})
        b->Arg(tests);
    b->Unit(benchmark::kMicrosecond);
}

// The first test through the store makes the file; the rest go in as one
// transaction, so that a large history is quick to make.
QString historyFile(int tests)
{
    // The folder and the map are function statics, so each file lasts until the program ends. A
    // second call with the same count returns the cached path without building the file again, and
    // every read benchmark at that size shares it.
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (made.count(tests))
        return made[tests];
    const QString path = dir.filePath(QStringLiteral("results-%1.db").arg(tests));
    TestResult first;
    // The first test is dated `tests` days back, and test t is dated t days after it. For t up to
    // tests − 1 every start stays in the past, one test per day and in order.
    first.started = QDateTime::currentDateTimeUtc().addDays(-tests);
    first.itemCount = 1;
    saveTest(path, first, {ItemResult{0, 1, 1, "1", "a", 1, "A", true, 4}});
    // The raw connection is opened only after saveTest, because the INSERTs below rely on the
    // tables that saveTest created.
    RawConnection raw(path);
    // One transaction around every row makes the whole history a single commit rather than one per
    // insert.
    raw.db().transaction();
    QSqlQuery test(raw.db());
    // The values are positional, so they follow the tests table's column order. NULL lets SQLite
    // pick the id, which lastInsertId then reads back for the items.
    test.prepare(QStringLiteral("INSERT INTO tests VALUES (NULL, ?, 'en_data1.mdb', 'random', '', 0, ?, ?, ?, 300, 'count')"));
    QSqlQuery item(raw.db());
    item.prepare(QStringLiteral("INSERT INTO items VALUES (?, ?, ?, ?, ?, 1, 'A', ?, 7.5)"));
    for (int t = 1; t < tests; ++t) {
        // The right count is 0..20. For example, t = 1 gives 7, t = 2 gives 14 and t = 3 gives 21
        // % 21 = 0.
        const int right = (t * 7) % (kItemsPerTest + 1);
        test.addBindValue(first.started.addDays(t).toString(Qt::ISODateWithMs));
        test.addBindValue(kItemsPerTest);
        test.addBindValue(right);
        // The percent is worked out from the right count; for example, 7 right out of 20 is 35.
        test.addBindValue(right * 100.0 / kItemsPerTest);
        test.exec();
        const qint64 id = test.lastInsertId().toLongLong();
        for (int k = 1; k <= kItemsPerTest; ++k) {
            const auto& keys = kKeys[(t + k) % 6];
            // Item k is marked correct when k <= right, so the first `right` items of each test
            // are the correct ones.
            for (const QVariant& v : {QVariant(id), QVariant(k), QVariant(k), QVariant(QString::fromLatin1(keys[0])),
                                      QVariant(QString::fromLatin1(keys[1])), QVariant(k <= right ? 1 : 0)})
                item.addBindValue(v);
            item.exec();
        }
    }
    raw.db().commit();
    return made[tests] = path;
}

// A separate folder holds writable copies, so the write benchmarks never grow the shared history.
// The old copy is removed first because QFile::copy does not overwrite an existing file.
QString freshCopy(int tests)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy-%1.db").arg(tests));
    QFile::remove(path);
    QFile::copy(historyFile(tests), path);
    return path;
}

void JudgedItem_Store(benchmark::State& state)
{
    const QString path = freshCopy(int(state.range(0)));
    TestResult test;
    test.started = QDateTime::currentDateTimeUtc();
    int position = 0;
    for (auto _ : state) {
        test.itemCount = ++position;
        // Each iteration saves the same test again with one more item, passing in the id returned
        // by the previous save.
        test.id = saveTest(path, test, {ItemResult{0, position, 5, "1", "e", 2, "B", false, 6}});
    }
}

// The floor does the same work as one store write by hand: it updates test 1, the test saveTest
// made, and adds one item, all in one transaction per iteration.
void JudgedItem_Floor(benchmark::State& state)
{
    RawConnection raw(freshCopy(int(state.range(0))));
    QSqlQuery update(raw.db());
    update.prepare(QStringLiteral("UPDATE tests SET item_count = ?, right_count = 0, percent = 0,"
                                  " duration_seconds = 6, ending = '' WHERE id = 1"));
    QSqlQuery insert(raw.db());
    insert.prepare(QStringLiteral("INSERT INTO items VALUES (1, ?, 5, '1', 'e', 2, 'B', 0, 6)"));
    // Positions run from 1001 upward, clear of the single item at position 1 that test 1 already
    // holds.
    int position = 1000;
    for (auto _ : state) {
        raw.db().transaction();
        update.addBindValue(++position);
        update.exec();
        insert.addBindValue(position);
        insert.exec();
        raw.db().commit();
    }
}

void OpenProgress_Store(benchmark::State& state)
{
    // This reads the shared history file, which no benchmark writes to, so every iteration sees
    // the same rows.
    const QString path = historyFile(int(state.range(0)));
    for (auto _ : state) {
        const History history = readHistory(path);
        benchmark::DoNotOptimize(movingAverage(testPercents(history.tests)));
        benchmark::DoNotOptimize(topicFigures(history.items));
        benchmark::DoNotOptimize(totalsOf(history, QDate::currentDate()));
    }
}

void OpenProgress_Floor(benchmark::State& state)
{
    RawConnection raw(historyFile(int(state.range(0))));
    for (auto _ : state) {
        QSqlQuery tests(raw.db());
        tests.setForwardOnly(true);
        tests.exec(QStringLiteral("SELECT * FROM tests ORDER BY started, id"));
        // Reading one column per row forces each row to be fetched; the two queries use the same
        // orderings as a full history read.
        while (tests.next())
            benchmark::DoNotOptimize(tests.value(8));
        QSqlQuery items(raw.db());
        items.setForwardOnly(true);
        items.exec(QStringLiteral("SELECT i.* FROM items AS i JOIN tests AS t ON t.id = i.test_id"
                                  " ORDER BY t.started, t.id, i.position"));
        while (items.next())
            benchmark::DoNotOptimize(items.value(7));
    }
}

} // namespace

BENCHMARK(JudgedItem_Store)->Apply(sizes);
BENCHMARK(JudgedItem_Floor)->Apply(sizes);
BENCHMARK(OpenProgress_Store)->Apply(sizes);
BENCHMARK(OpenProgress_Floor)->Apply(sizes);
