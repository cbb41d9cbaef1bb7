/*
 * Writes a learner's hand-in file from the command line. It checks the --learner name and finds
 * that learner in the data folder, which is --data-dir or else the program's own. It then picks
 * the output path, writes the file stamped with the current UTC time, and reads the file back to
 * report how many tests it holds.
 */
#include "handincommand.h"

#include "results/handin.h"
#include "results/learners.h"
#include "results/resultsstore.h"

#include <QDir>
#include <QFileInfo>

namespace tq::bank {

int handIn(const ParsedArguments& parsed, QTextStream& out, QTextStream& err)
{
    if (!parsed.values.contains(QStringLiteral("--learner")))
        return usageError(err, QStringLiteral("handin"), QStringLiteral("--learner NAME is needed"));
    const QString name = parsed.values.value(QStringLiteral("--learner"));
    // learnerName gives empty for a name outside the allowed form, which refuses the name before
    // any folder is searched.
    if (learnerName(name).isEmpty())
        return usageError(err, QStringLiteral("handin"),
                          QStringLiteral("a learner's name has 1 to %1 characters on one line").arg(kLearnerNameLimit));
    const QString dataFolder = parsed.values.value(QStringLiteral("--data-dir"), programDataFolder());
    const std::optional<Learner> learner = findLearner(listLearners(dataFolder), name);
    if (!learner) {
        err << "error: no learner called " << learnerName(name) << " in "
            << QDir::toNativeSeparators(learnersFolder(dataFolder)) << "\n";
        return 2;
    }
    // When OUT is a folder, the file inside it is named from the learner's stored name and today's
    // local date; any other path is used as given.
    QString outPath = parsed.positional.at(0);
    if (QFileInfo(outPath).isDir())
        outPath = QDir(outPath).filePath(handInFileName(learner->name, QDate::currentDate()));
    writeHandIn(*learner, outPath, QDateTime::currentDateTimeUtc());
    // Reading the written file back counts the tests it actually holds, rather than the tests that
    // were meant to be written.
    const History history = readHistory(outPath);
    out << QDir::toNativeSeparators(outPath) << ": " << learner->name << ", "
        << counted(qint64(history.tests.size()), "test") << "\n";
    return 0;
}

} // namespace tq::bank
