/*
 * Builds the class report from the teacher's bank and the learners' hand-in files, then prints its
 * four tables as tab-separated text or writes each one to a CSV file. The bank is read once for
 * its questions and its item identities. The identities' bank id lets readClassFiles set aside
 * files handed in on another bank, and the same identities name the topics in the topics table.
 * Files left out and learners who handed in twice are reported on err before any table is made.
 */
#include "classcommand.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/itemrows.h"
#include "data/itemidentity.h"
#include "results/classreport.h"
#include "results/classtables.h"

#include <QDir>

namespace tq::bank {

namespace {

// Each table comes out as a blank line, its title, the header and one line per row, with the cells
// joined by tabs and not quoted.
void print(QTextStream& out, const QString& title, const ClassTable& table)
{
    out << "\n" << title << "\n" << table.header.join(QLatin1Char('\t')) << "\n";
    for (const QStringList& row : table.rows)
        out << row.join(QLatin1Char('\t')) << "\n";
}

} // namespace

int reportClass(const ParsedArguments& parsed, QTextStream& out, QTextStream& err)
{
    // Without --bank, the bank is en_data1.mdb in the program's per-user data folder.
    const QString bankPath =
        parsed.values.value(QStringLiteral("--bank"), QDir(programDataFolder()).filePath(QStringLiteral("en_data1.mdb")));
    std::vector<QuestionRecord> bank;
    ItemIdentities ids;
    {
        // The block confines db to the two reads, so the bank is opened read-only and held only
        // while its questions and identities are taken.
        auto db = Database::openReadOnly(bankPath);
        bank = readQuestions(*db);
        ids = readItemIdentities(*db);
    }
    // The positional arguments, folders or files, become the list of paths to read.
    const QStringList paths = classFilePaths(parsed.positional);
    // The present moment in UTC is passed in, to reckon figures such as the items due now against.
    const ClassFiles files = readClassFiles(paths, ids.bankId, bankPath, QDateTime::currentDateTimeUtc());
    for (const LeftOutFile& left : files.leftOut)
        err << "left out: " << QDir::toNativeSeparators(left.path) << ": " << left.reason << "\n";
    for (const QString& twice : files.sameLearnerTwice)
        err << "note: " << twice << "\n";
    // Exit status 2 only when no learner was read at all; a run where some files were left out
    // still goes on and returns 0.
    if (files.learners.empty()) {
        err << "error: no hand-in file on this bank could be read\n";
        return 2;
    }
    const ClassReport report = classReport(files, bank, ids);
    const ClassWords words = ClassWords::english();
    // This array fixes both the printing order and the CSV names: learners.csv, topics.csv,
    // items.csv, grades.csv.
    const std::pair<const char*, ClassTable> tables[] = {{"learners", learnersTable(report, words)},
                                                         {"topics", topicsTable(report, words, ids)},
                                                         {"items", itemsTable(report, words)},
                                                         {"grades", gradeSheet(report, words)}};
    // An empty value, from a missing --csv or from "--csv=", counts as no folder, so the tables
    // are printed.
    const QString csvFolder = parsed.values.value(QStringLiteral("--csv"));
    if (csvFolder.isEmpty()) {
        // A summary such as "3 learners, 1 item answered, 0 files left out" comes before the
        // tables.
        out << counted(qint64(files.learners.size()), "learner") << ", "
            << counted(qint64(report.items.size()), "item") << " answered, "
            << counted(qint64(files.leftOut.size()), "file") << " left out\n";
        for (const auto& [name, table] : tables)
            print(out, QString::fromLatin1(name), table);
        return 0;
    }
    // mkpath makes every missing parent folder too and succeeds when the folder is already there.
    if (!QDir().mkpath(csvFolder)) {
        err << "error: cannot make the folder " << csvFolder << "\n";
        return 2;
    }
    // The first table that cannot be written stops the run with status 2; the files written before
    // it stay. Each written path is printed on out.
    for (const auto& [name, table] : tables) {
        const QString path = QDir(csvFolder).filePath(QString::fromLatin1(name) + QStringLiteral(".csv"));
        if (!writeClassCsv(path, table)) {
            err << "error: cannot write " << path << "\n";
            return 2;
        }
        out << QDir::toNativeSeparators(path) << "\n";
    }
    return 0;
}

} // namespace tq::bank
