#include "datafolder.h"

#include "data/questionstore.h"
#include "toolkit/windowutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace

QString prepareDataFolder(const DataFolderPlaces& places)
{
    if (!places.chosenFolder.isEmpty())
        return withTrailingSeparator(QDir(places.chosenFolder).absolutePath());
    const bool programHoldsFiles = holdsDatabaseFiles(places.programFolder);
    if (programHoldsFiles && canBeWritten(places.programFolder))
        return withTrailingSeparator(places.programFolder);

    // A program folder that holds database files but cannot be written ships them itself.
    const QDir shipped(programHoldsFiles ? places.programFolder : places.shippedFolder);
    const QDir learner(places.learnerFolder);
    learner.mkpath(QStringLiteral("."));
    for (const DatabaseSlot& slot : databaseList()) {
        const QString source = shipped.filePath(slot.fileName);
        const QString copy = learner.filePath(slot.fileName);
        if (QFileInfo(source).isFile() && !QFileInfo::exists(copy))
            copyForLearner(source, copy);
    }
    return withTrailingSeparator(learner.absolutePath());
}

DataFolderPlaces placesOfThisProgram(const QString& chosenFolder)
{
    const QString program = appFolder();
    return {program, QDir::cleanPath(program + QStringLiteral(TQ_SHIPPED_DATA_FROM_PROGRAM)),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), chosenFolder};
}

} // namespace tq::shell
