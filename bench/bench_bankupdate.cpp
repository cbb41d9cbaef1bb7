// Bringing a learner's copy up to the shipped edition at start, beside the
// floor that SQLite needs for the same work: the check every start makes
// (both files opened, their editions read), and an update of a tenth new
// items (a backup copy of the file and one transaction of plain INSERTs).
#include "benchfiles.h"
#include "data/bankupdate.h"
#include "data/database.h"
#include "data/interchange/itemrows.h"
#include "data/schema.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tq;
using tq::bench::RawConnection;

namespace {

// Bank sizes in items. Sizes 50, 550 and 3,000 give new editions with 5, 55 and 300 more items (n
// / 10).
void sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {50, 550, 3000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// One temporary folder holds every file these benchmarks make. It is removed when the static is
// destroyed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Random source handed to updateLearnerCopy. The global generator is not seeded here, so draws
// differ between runs.
double draw() { return QRandomGenerator::global()->generateDouble(); }

std::vector<QuestionRecord> itemsOf(int n)
{
    return readQuestions(*Database::openReadOnly(bench::bankFile(n)));
}

// Edition `edition` of a bank of n items, plus a tenth more for edition 2,
// numbered above them; made once per size and edition.
QString editionFile(int n, int edition)
{
    // The name carries the edition and the size, so a file left by an earlier call is reused as it
    // is.
    const QString path = folder().filePath(QStringLiteral("edition%1-%2.mdb").arg(edition).arg(n));
    if (!QFile::exists(path)) {
        std::vector<QuestionRecord> items = itemsOf(n);
        // Edition 1 keeps the n items as read. Edition 2 repeats the first n / 10 of them as new
        // items.
        for (int i = 0; edition > 1 && i < n / 10; ++i) {
            QuestionRecord r = items[std::size_t(i)];
            // New items are numbered above the bank. For n = 550, they are numbers 551 to 605.
            r.number = n + 1 + i;
            r.orderKey = 30000 + i;
            items.push_back(r);
        }
        createQuestionDatabase(path, items, {placeholderFailedItem()}, edition);
    }
    return path;
}

QString copyOf(const QString& source)
{
    // QFile::copy does not overwrite an existing file, so the counter gives each copy a name of
    // its own.
    static int copies = 0;
    const QString path = folder().filePath(QStringLiteral("copy%1.mdb").arg(++copies));
    QFile::copy(source, path);
    return path;
}

void StartCheck_Engine(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString shipped = editionFile(n, 2);
    // The copy comes from the shipped file itself, so both files hold edition 2. The same copy
    // serves every round.
    const QString copy = copyOf(shipped);
    for (auto _ : state)
        benchmark::DoNotOptimize(updateLearnerCopy(shipped, copy, draw));
}

void StartCheck_Floor(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString shipped = editionFile(n, 2);
    const QString copy = copyOf(shipped);
    for (auto _ : state) {
        // Opens both files and reads each one's edition. This is the least work the start check
        // can do.
        for (const QString& path : {shipped, copy}) {
            RawConnection raw(path);
            QSqlQuery q(raw.db());
            q.exec(QStringLiteral("SELECT edition FROM bank_edition"));
            benchmark::DoNotOptimize(q.next());
        }
    }
}

void NewEdition_Engine(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString shipped = editionFile(n, 2);
    for (auto _ : state) {
        // The new edition-1 copy is made outside the timing. Each round then updates a learner
        // copy that no earlier round has touched.
        state.PauseTiming();
        const QString copy = copyOf(editionFile(n, 1));
        state.ResumeTiming();
        benchmark::DoNotOptimize(updateLearnerCopy(shipped, copy, draw));
    }
}

void NewEdition_Floor(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<QuestionRecord> all = itemsOf(n);
    // The first n / 10 items are inserted again under new numbers, in the same way as
    // editionFile's edition 2.
    const std::vector<QuestionRecord> fresh(all.begin(), all.begin() + n / 10);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = copyOf(editionFile(n, 1));
        state.ResumeTiming();
        // The backup copy the update makes, counted in the floor's time.
        QFile::copy(copy, copy + QStringLiteral(".bak"));
        RawConnection raw(copy);
        raw.db().transaction();
        QSqlQuery insert(raw.db());
        insert.prepare(QStringLiteral("INSERT INTO test1 (sorszam, szint, mondat, a, b, c, d, felelet1, felelet2,"
                                      " kulcs1, kulcs2, sorrend2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Numbers continue after n. For n = 50, the inserted numbers are 51 to 55.
        int number = n;
        for (const QuestionRecord& r : fresh) {
            const QVariantList values = {++number, r.level, r.sentence, r.a, r.b, r.c, r.d, r.solution,
                                         r.answer, r.topicGroup, r.topicKey, 30000 + number};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values.at(i));
            insert.exec();
        }
        raw.db().commit();
    }
}

} // namespace

// Every benchmark runs over all three sizes.
BENCHMARK(StartCheck_Engine)->Apply(sizes);
BENCHMARK(StartCheck_Floor)->Apply(sizes);
BENCHMARK(NewEdition_Engine)->Apply(sizes);
BENCHMARK(NewEdition_Floor)->Apply(sizes);
