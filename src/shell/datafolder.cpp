#include "datafolder.h"
#include "generated/version.h"

#include "data/dberror.h"
#include "data/itemidentity.h"
#include "data/questionstore.h"
#include "results/resultsstore.h"
#include "text/texttable.h"
#include "toolkit/windowutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

namespace tq::shell {
namespace {

bool holdsDatabaseFiles(const QString& folder)
{
    const QDir dir(folder);
    for (const DatabaseSlot& slot : databaseList()) {
        if (QFileInfo(dir.filePath(slot.fileName)).isFile())
            return true;
    }
    return false;
}

// Copies through a temporary name, so an interrupted copy never passes for
// the learner's copy. The copy is the learner's to write, whatever the
// shipped file's permissions.
void copyForLearner(const QString& shipped, const QString& copy)
{
    const QString part = copy + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(shipped, part))
        return;
    QFile::setPermissions(part, QFile::permissions(part) | QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(part, copy))
        QFile::remove(part);
}

// A folder without any write permission bit counts as read-only also for the
// superuser, whom the operating system's access check would let write it.
bool canBeWritten(const QString& folder)
{
    const QFileInfo info(folder);
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return info.isDir() && info.isWritable() && (info.permissions() & writeBits);
}

// Why `folder` cannot hold the database files, in one line naming it; empty when it can.
QString whyUnusable(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder));
    if (!info.isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder));
    if (!canBeWritten(folder))
        return QStringLiteral("the folder %1 cannot be written").arg(QDir::toNativeSeparators(folder));
    return QString();
}

// Gives a bank of the folder identities (those of the shipped bank it is a
// copy of, where there is one) and moves the results that still name it by
// file and running number onto them: before an update may renumber its
// items. A file that cannot be used is the screens' to report.
void identifyBankIn(const QString& folder, const QString& fileName, const QString& shippedPath = QString())
{
    const QString bank = QDir(folder).filePath(fileName);
    if (!QFileInfo(bank).isFile())
        return;
    try {
        if (shippedPath.isEmpty())
            identifyBank(bank);
        else
            identifyLearnerCopy(shippedPath, bank);
        adoptBankIdentities(resultsStorePath(withTrailingSeparator(folder)), readItemIdentities(bank));
    } catch (const DbError&) {
        // The history keeps naming the bank by its file until a start that can write both.
    }
}

void identifyBanksIn(const QString& folder)
{
    for (const DatabaseSlot& slot : databaseList())
        identifyBankIn(folder, slot.fileName);
}

} // namespace

QString chosenFolderProblem(const QString& chosenFolder)
{
    return chosenFolder.isEmpty() ? QString() : whyUnusable(QDir(chosenFolder).absolutePath());
}

PreparedDataFolder prepareDataFolder(const DataFolderPlaces& places, const std::function<double()>& draw)
{
    PreparedDataFolder prepared;
    if (!places.chosenFolder.isEmpty()) {
        const QString chosen = QDir(places.chosenFolder).absolutePath();
        prepared.folder = withTrailingSeparator(chosen);
        prepared.problem = whyUnusable(chosen);
        if (!prepared.problem.isEmpty())
            prepared.unusableFolder = chosen;
        else
            identifyBanksIn(chosen);
        return prepared;
    }
    const bool programHoldsFiles = holdsDatabaseFiles(places.programFolder);
    if (programHoldsFiles && canBeWritten(places.programFolder)) {
        prepared.folder = withTrailingSeparator(places.programFolder);
        identifyBanksIn(places.programFolder);
        return prepared;
    }

    // A program folder that holds database files but cannot be written ships them itself.
    const QDir shipped(programHoldsFiles ? places.programFolder : places.shippedFolder);
    const QDir learner(places.learnerFolder);
    learner.mkpath(QStringLiteral("."));
    if (const QString problem = whyUnusable(learner.absolutePath()); !problem.isEmpty()) {
        prepared.unusableFolder = learner.absolutePath();
        prepared.problem = QStringLiteral("the data folder %1 cannot be made or written (%2)")
                               .arg(QDir::toNativeSeparators(prepared.unusableFolder), problem);
        prepared.folder = withTrailingSeparator(shipped.absolutePath());
        prepared.onShippedFiles = true;
        return prepared;
    }
    for (const DatabaseSlot& slot : databaseList()) {
        const QString source = shipped.filePath(slot.fileName);
        const QString copy = learner.filePath(slot.fileName);
        if (!QFileInfo(source).isFile())
            continue;
        const bool fresh = !QFileInfo::exists(copy);
        if (fresh)
            copyForLearner(source, copy);
        identifyBankIn(learner.absolutePath(), slot.fileName, source);
        if (fresh)
            continue;
        BankUpdateReport report = updateLearnerCopy(source, copy, draw);
        // A shipped file that cannot be read is the screens' to report, as a missing one is.
        if (report.outcome != BankUpdateReport::Outcome::UpToDate
            && report.outcome != BankUpdateReport::Outcome::ShippedUnusable)
            prepared.updates.push_back({slot.fileName, std::move(report)});
    }
    prepared.folder = withTrailingSeparator(learner.absolutePath());
    return prepared;
}

QString unusableFolderNotice(const PreparedDataFolder& prepared, int langBase)
{
    return prepared.onShippedFiles
               ? loadText(TextId::DataFolderUnusable, langBase).arg(QDir::toNativeSeparators(prepared.unusableFolder))
               : QString();
}

QString copyUpdateNotice(const CopyUpdate& update, int langBase)
{
    const BankUpdateReport& r = update.report;
    const auto count = [langBase](int n, TextId one, TextId many) {
        return n == 1 ? loadText(one, langBase) : loadText(many, langBase).arg(n);
    };
    switch (r.outcome) {
    case BankUpdateReport::Outcome::Updated: {
        const QString updated = loadText(TextId::BankUpdated, langBase)
                                    .arg(count(r.added, TextId::OneNewItem, TextId::ManyNewItems),
                                         count(r.changed, TextId::OneItemChanged, TextId::ManyItemsChanged),
                                         QFileInfo(r.backupPath).fileName());
        if (r.moves.empty())
            return updated;
        // The teacher finds a moved item by its new number in the bank tool and the database screen.
        QStringList moves;
        for (const auto& [before, after] : r.moves)
            moves << QStringLiteral("%1 \u2192 %2").arg(before).arg(after);
        return updated + QLatin1Char(' ')
               + loadText(TextId::OwnItemsRenumbered, langBase).arg(moves.join(QStringLiteral(", ")));
    }
    case BankUpdateReport::Outcome::CopyNewer:
        return loadText(TextId::BankNewerKept, langBase).arg(update.fileName).arg(r.fromEdition).arg(r.toEdition);
    case BankUpdateReport::Outcome::CopyUnusable:
    case BankUpdateReport::Outcome::Failed:
        return loadText(TextId::BankUpdateFailed, langBase).arg(update.fileName);
    case BankUpdateReport::Outcome::UpToDate:
    case BankUpdateReport::Outcome::ShippedUnusable:
        break;
    }
    return QString();
}

PreparedLearner prepareLearner(const PreparedDataFolder& prepared, const std::optional<QString>& wanted,
                               const QString& accountName, const std::function<double()>& draw)
{
    PreparedLearner result;
    if (prepared.onShippedFiles || !prepared.problem.isEmpty())
        return result;
    const QString wantedName = learnerName(wanted.value_or(QString()));
    if (wanted && wantedName.isEmpty()) {
        result.nameProblem = QStringLiteral("a learner's name has 1 to %1 characters on one line").arg(kLearnerNameLimit);
        return result;
    }
    const QString dataFolder = prepared.folder;
    // The first learner of a data folder that had none takes its record, whoever asked.
    std::optional<Learner> learner = firstLearner(dataFolder, wantedName.isEmpty() ? accountName : wantedName);
    if (!learner) {
        result.problem = QDir::toNativeSeparators(learnersFolder(dataFolder));
        return result;
    }
    if (!wantedName.isEmpty()) {
        learner = findLearner(listLearners(dataFolder), wantedName);
        if (!learner) {
            Learner made;
            if (addLearner(dataFolder, wantedName, &made) != LearnerChange::Done) {
                result.problem = QDir::toNativeSeparators(learnersFolder(dataFolder));
                return result;
            }
            learner = made;
        }
        setActiveLearner(dataFolder, learner->id);
    }
    result.updates = updateLearnerBanks(dataFolder, *learner, draw);
    result.learner = learner;
    return result;
}

std::vector<CopyUpdate> updateLearnerBanks(const QString& dataFolder, const Learner& learner,
                                           const std::function<double()>& draw)
{
    std::vector<CopyUpdate> updates;
    const QDir data(dataFolder);
    for (const DatabaseSlot& slot : databaseList()) {
        const QString source = data.filePath(slot.fileName);
        const QString copy = learner.folder + slot.fileName;
        if (!QFileInfo(source).isFile() || !QFileInfo(copy).isFile())
            continue;
        // The learner's copy takes the data folder's identities, so that bank needs its own first.
        identifyBankIn(dataFolder, slot.fileName);
        identifyBankIn(learner.folder, slot.fileName, source);
        BankUpdateReport report = updateLearnerCopy(source, copy, draw);
        if (report.outcome != BankUpdateReport::Outcome::UpToDate
            && report.outcome != BankUpdateReport::Outcome::ShippedUnusable)
            updates.push_back({slot.fileName, std::move(report)});
    }
    return updates;
}

QString learnersNotMadeNotice(const PreparedLearner& prepared, int langBase)
{
    return prepared.problem.isEmpty() ? QString() : loadText(TextId::LearnersNotMade, langBase).arg(prepared.problem);
}

QString accountName()
{
    if (const passwd* account = ::getpwuid(::getuid())) {
        // The full name is the first field of the comment; the others are rooms and telephones.
        const QString fullName = QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "").section(QLatin1Char(','), 0, 0);
        if (!learnerName(fullName).isEmpty())
            return learnerName(fullName);
        if (!learnerName(QString::fromLocal8Bit(account->pw_name)).isEmpty())
            return learnerName(QString::fromLocal8Bit(account->pw_name));
    }
    const QString login = learnerName(qEnvironmentVariable("USER"));
    return login.isEmpty() ? QStringLiteral("Learner") : login;
}

DataFolderPlaces placesOfThisProgram(const QString& chosenFolder)
{
    const QString program = appFolder();
    return {program, QDir::cleanPath(program + QStringLiteral(TQ_SHIPPED_DATA_FROM_PROGRAM)),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), chosenFolder};
}

} // namespace tq::shell
