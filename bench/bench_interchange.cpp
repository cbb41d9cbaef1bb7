// Importing and exporting items, each beside the floor that SQLite needs for
// the same rows: one transaction of plain INSERTs for an import, one SELECT
// of every row written out as text for an export.
#include "benchfiles.h"
#include "data/database.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemimport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tq;
using namespace tq::interchange;
using tq::bench::RawConnection;

namespace {

void sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {50, 550, 3000, 30000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

// One temporary folder holds the CSV files and the export targets for the whole run.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The bank of n items as a CSV file, made once per size.
QString csvFile(int n)
{
    // Made once per size, and called before any timed loop, so the export that makes it is never
    // timed.
    const QString path = folder().filePath(QStringLiteral("items%1.csv").arg(n));
    if (!QFile::exists(path)) {
        auto db = Database::openReadOnly(bench::bankFile(n));
        exportItems(*db, path, Format::Csv);
    }
    return path;
}

// Random source for importFile. The global generator is not seeded here.
double draw() { return QRandomGenerator::global()->generateDouble(); }

void Import_Engine(benchmark::State& state)
{
    const QString source = csvFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy of the size-0 bank is opened outside the timing, so no round imports on top
        // of the rows an earlier round added.
        auto db = Database::open(bench::freshCopy(0));
        state.ResumeTiming();
        benchmark::DoNotOptimize(importFile(*db, source, {}, draw));
    }
}

void Import_Floor(benchmark::State& state)
{
    const QString source = csvFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        RawConnection raw(bench::freshCopy(0));
        state.ResumeTiming();
        QFile file(source);
        file.open(QIODevice::ReadOnly);
        // Lines end in CRLF. Empty pieces, such as the one after the final line break, are
        // dropped.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        raw.db().transaction();
        QSqlQuery insert(raw.db());
        insert.prepare(QStringLiteral("INSERT INTO test1 (sorszam, szint, mondat, a, b, c, d, felelet1, felelet2,"
                                      " kulcs1, kulcs2, sorrend2) VALUES (?, 2, ?, ?, ?, ?, ?, ?, ?, '1', 'a', ?)"));
        // The loop starts at 1, so the first line of the file is never inserted.
        for (int i = 1; i < lines.size(); ++i) {
            // Splits on every comma. Quoted fields are not handled.
            const QStringList fields = lines.at(i).split(QLatin1Char(','));
            // sentence, fillers, the sentence again for the solution, the letter
            const int columns[] = {0, 1, 2, 3, 4, 0, 5};
            insert.bindValue(0, i);
            // The seventh pass (f = 6) binds field 5, the letter, into parameter 7.
            for (int f = 0; f < 7; ++f)
                insert.bindValue(f + 1, fields.value(columns[f]));
            insert.bindValue(8, i);
            insert.exec();
        }
        raw.db().commit();
    }
}

void Export_Engine(benchmark::State& state)
{
    auto db = Database::openReadOnly(bench::bankFile(int(state.range(0))));
    // Every round writes over the same file.
    const QString target = folder().filePath(QStringLiteral("out.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(exportItems(*db, target, Format::Csv));
}

void Export_Floor(benchmark::State& state)
{
    RawConnection raw(bench::bankFile(int(state.range(0))));
    const QString target = folder().filePath(QStringLiteral("floor.csv"));
    for (auto _ : state) {
        QSqlQuery rows(raw.db());
        // Eight columns, read by the loop below. kulcs1 || kulcs2 joins the two keys, so '1' and
        // 'a' become '1a'.
        rows.exec(QStringLiteral("SELECT mondat, a, b, c, d, felelet2, szint, kulcs1 || kulcs2 FROM test1"));
        QString text;
        while (rows.next()) {
            QStringList fields;
            for (int f = 0; f < 8; ++f)
                fields << rows.value(f).toString();
            // The whole text is built in memory and written in one call.
            text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        }
        QFile file(target);
        // Opening with WriteOnly truncates the previous round's file.
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }
}

} // namespace

// Every benchmark runs over all four sizes.
BENCHMARK(Import_Engine)->Apply(sizes);
BENCHMARK(Import_Floor)->Apply(sizes);
BENCHMARK(Export_Engine)->Apply(sizes);
BENCHMARK(Export_Floor)->Apply(sizes);
