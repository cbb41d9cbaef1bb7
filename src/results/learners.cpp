/*
 * Keeps the learners of a data folder as subfolders of learners/, each named by a UUID and holding
 * a learner.json record of id and name. Listing reads each subfolder through readLearner. That
 * drops any folder whose name is not a braceless lowercase UUID, whose record is too large or
 * unreadable, or whose record names another id or no valid name. New learners are built by
 * buildLearner under a ".building-" name and renamed into place only after their files and record
 * are written. Removing and restoring rename whole folders between learners/ and
 * learners/removed/. The active file holds the id of the last session's learner and is written
 * through QSaveFile.
 */
#include "learners.h"

#include "resultsstore.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>
#include <algorithm>

namespace tq {

namespace {

const char* const kRecordName = "learner.json";
const char* const kActiveName = "active";
// A folder being built; only ever made and removed by this file, so a
// leftover one is an interrupted build.
const char* const kBuildingPrefix = ".building-";
// A record is a few dozen bytes: anything much larger is not ours.
constexpr qint64 kRecordLimit = 4096;

// Example: "data" becomes "data/", and "data/" is left as it is, so folders always end in exactly
// one separator.
QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The round trip through QUuid accepts only the braceless lowercase form that QUuid writes. A
// braced or uppercase id, or the null UUID, is rejected, and so are "removed" and ".building-"
// folders.
bool isLearnerId(const QString& text)
{
    const QUuid id = QUuid::fromString(text);
    return !id.isNull() && id.toString(QUuid::WithoutBraces) == text;
}

std::optional<Learner> readLearner(const QString& parent, const QString& id)
{
    if (!isLearnerId(id))
        return std::nullopt;
    const QString folder = withSeparator(QDir(parent).filePath(id));
    QFile file(folder + QLatin1String(kRecordName));
    // The size is checked before opening, so an oversized file is never read in full.
    if (file.size() > kRecordLimit || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Invalid JSON yields an empty object, so the name comes out empty and the folder is left out.
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    const QString name = learnerName(record.value(QLatin1String("name")).toString());
    // The record's id must match the folder name, so a folder copied under another name is not
    // listed.
    if (name.isEmpty() || record.value(QLatin1String("id")).toString() != id)
        return std::nullopt;
    return Learner{id, name, folder};
}

std::vector<Learner> learnersIn(const QString& parent)
{
    std::vector<Learner> learners;
    const QStringList ids = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& id : ids)
        if (std::optional<Learner> learner = readLearner(parent, id))
            learners.push_back(std::move(*learner));
    // Case-folded, locale-aware name order; equal names fall back to id order so the list order is
    // fixed.
    std::sort(learners.begin(), learners.end(), [](const Learner& a, const Learner& b) {
        const int order = QString::localeAwareCompare(a.name.toCaseFolded(), b.name.toCaseFolded());
        return order != 0 ? order < 0 : a.id < b.id;
    });
    return learners;
}

// QSaveFile replaces the record only on commit, so a failed write leaves the previous record in
// place.
bool writeRecord(const QString& folder, const QString& id, const QString& name)
{
    QSaveFile file(withSeparator(folder) + QLatin1String(kRecordName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QJsonObject record{{QStringLiteral("id"), id}, {QStringLiteral("name"), name}};
    file.write(QJsonDocument(record).toJson());
    return file.commit();
}

// A missing source counts as success. QFile::copy does not overwrite, so an existing target makes
// this fail.
bool copyFile(const QString& from, const QString& to)
{
    return !QFileInfo::exists(from) || QFile::copy(from, to);
}

void removeLeftovers(const QString& learners)
{
    // QDir::Hidden is needed because ".building-" names start with a dot.
    const QStringList building =
        QDir(learners).entryList({QLatin1String(kBuildingPrefix) + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden);
    for (const QString& name : building)
        QDir(QDir(learners).filePath(name)).removeRecursively();
}

// Builds a learner's folder under a temporary name and renames it into
// place: until the rename, no learner exists; after it, a whole one.
// `fill` puts the files in the folder being built.
template <class Fill> std::optional<Learner> buildLearner(const QString& dataFolder, const QString& name, Fill fill)
{
    const QString learners = learnersFolder(dataFolder);
    if (!QDir().mkpath(learners))
        return std::nullopt;
    // Leftovers of any interrupted build are cleared before each new build starts.
    removeLeftovers(learners);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString building = QDir(learners).filePath(QLatin1String(kBuildingPrefix) + id);
    const QString folder = QDir(learners).filePath(id);
    // Each step runs only if the one before it succeeded. The record is written last before the
    // rename, so a folder under a UUID name always holds a record.
    const bool built = QDir().mkpath(building) && fill(withSeparator(building)) && writeRecord(building, id, name)
                       && QDir().rename(building, folder);
    if (!built) {
        // On any failure the half-built folder is removed, and nothing appears under a UUID name.
        QDir(building).removeRecursively();
        return std::nullopt;
    }
    return Learner{id, name, withSeparator(folder)};
}

// exceptId lets a learner keep their own name. Example: renaming "anna" to "Anna" is not refused
// as NameTaken because of anna herself.
bool nameInUse(const QString& dataFolder, const QString& name, const QString& exceptId = QString())
{
    const std::vector<Learner> learners = listLearners(dataFolder);
    return std::any_of(learners.begin(), learners.end(), [&](const Learner& l) {
        return l.id != exceptId && sameLearnerName(l.name, name);
    });
}

} // namespace

QString learnerName(const QString& typed)
{
    const QString name = typed.trimmed();
    // The length is counted in QString units (UTF-16), after trimming. Example: "  Ann  " becomes
    // "Ann".
    if (name.isEmpty() || name.size() > kLearnerNameLimit)
        return QString();
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return QString();
    return name;
}

bool sameLearnerName(const QString& a, const QString& b)
{
    // NFC normalisation plus case folding: "ANNA" equals "anna", and a precomposed accented letter
    // equals the same letter with a combining accent.
    return a.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded()
           == b.trimmed().normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString learnersFolder(const QString& dataFolder)
{
    return withSeparator(dataFolder) + QStringLiteral("learners/");
}

QString removedLearnersFolder(const QString& dataFolder)
{
    return learnersFolder(dataFolder) + QStringLiteral("removed/");
}

std::vector<Learner> listLearners(const QString& dataFolder)
{
    return learnersIn(learnersFolder(dataFolder));
}

std::vector<Learner> listRemovedLearners(const QString& dataFolder)
{
    return learnersIn(removedLearnersFolder(dataFolder));
}

std::optional<Learner> findLearner(const std::vector<Learner>& learners, const QString& name)
{
    const auto found = std::find_if(learners.begin(), learners.end(),
                                    [&name](const Learner& l) { return sameLearnerName(l.name, name); });
    return found == learners.end() ? std::nullopt : std::optional<Learner>(*found);
}

std::optional<Learner> activeLearner(const QString& dataFolder)
{
    const std::vector<Learner> learners = listLearners(dataFolder);
    if (learners.empty())
        return std::nullopt;
    QFile file(learnersFolder(dataFolder) + QLatin1String(kActiveName));
    // The active file has the same size limit as a record. An unknown or unreadable id falls
    // through to the first learner by name.
    if (file.size() <= kRecordLimit && file.open(QIODevice::ReadOnly)) {
        const QString id = QString::fromUtf8(file.readAll()).trimmed();
        for (const Learner& learner : learners)
            if (learner.id == id)
                return learner;
    }
    return learners.front();
}

bool setActiveLearner(const QString& dataFolder, const QString& id)
{
    QSaveFile file(learnersFolder(dataFolder) + QLatin1String(kActiveName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The trailing newline is removed by trimmed() when the file is read.
    file.write(id.toUtf8() + '\n');
    return file.commit();
}

std::optional<Learner> firstLearner(const QString& dataFolder, const QString& name)
{
    // A build happens only when the data folder has no listed learners; otherwise the active
    // learner is returned.
    if (std::optional<Learner> active = activeLearner(dataFolder))
        return active;
    // An unusable name falls back to "Learner".
    const QString kept = learnerName(name).isEmpty() ? QStringLiteral("Learner") : learnerName(name);
    const QDir data(dataFolder);
    std::optional<Learner> made = buildLearner(dataFolder, kept, [&data](const QString& building) {
        // Banks missing from the data folder are skipped, but any failed copy aborts the build.
        for (const DatabaseSlot& slot : databaseList())
            if (!copyFile(data.filePath(slot.fileName), building + slot.fileName))
                return false;
        // A journal left by a crash goes along, to be rolled back where the results are read next.
        const QString results = resultsStorePath(withSeparator(data.path()));
        // withSeparator makes sure the data path ends in a separator before resultsStorePath is
        // applied, as the building path already does.
        const QString copy = resultsStorePath(building);
        return copyFile(results, copy)
               && copyFile(results + QStringLiteral("-journal"), copy + QStringLiteral("-journal"));
    });
    // The learner is returned even if the active file could not be written.
    if (made)
        setActiveLearner(dataFolder, made->id);
    return made;
}

LearnerChange addLearner(const QString& dataFolder, const QString& name, Learner* made)
{
    const QString kept = learnerName(name);
    if (kept.isEmpty())
        return LearnerChange::NameInvalid;
    // The name is checked before anything is built, so a refused name leaves no folder behind.
    if (nameInUse(dataFolder, kept))
        return LearnerChange::NameTaken;
    const QDir data(dataFolder);
    const std::optional<Learner> learner = buildLearner(dataFolder, kept, [&data](const QString& building) {
        for (const DatabaseSlot& slot : databaseList()) {
            const QString copy = building + slot.fileName;
            if (!QFileInfo::exists(data.filePath(slot.fileName)))
                continue;
            if (!QFile::copy(data.filePath(slot.fileName), copy))
                return false;
            // Gives the copy owner read and write permission, so it can be opened for writing even
            // when the data folder's bank is read-only.
            QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner);
            try {
                // Only the learner's copy is cleared; the data folder's bank keeps its
                // failed-items log.
                clearFailedItems(*Database::open(copy));
            } catch (const DbError&) {
                // A bank that cannot be opened is the screens' to report, as in the data folder.
            }
        }
        return true;
    });
    if (!learner)
        return LearnerChange::FolderProblem;
    if (made)
        *made = *learner;
    return LearnerChange::Done;
}

LearnerChange renameLearner(const QString& dataFolder, const QString& id, const QString& name)
{
    const QString kept = learnerName(name);
    if (kept.isEmpty())
        return LearnerChange::NameInvalid;
    if (nameInUse(dataFolder, kept, id))
        return LearnerChange::NameTaken;
    // The learner's folder must hold a valid record before it is rewritten.
    if (!readLearner(learnersFolder(dataFolder), id))
        return LearnerChange::FolderProblem;
    return writeRecord(learnersFolder(dataFolder) + id, id, kept) ? LearnerChange::Done
                                                                  : LearnerChange::FolderProblem;
}

LearnerChange removeLearner(const QString& dataFolder, const QString& id)
{
    const QString removed = removedLearnersFolder(dataFolder);
    // The learner must have a valid record, and removed/ must exist, before anything is moved.
    if (!readLearner(learnersFolder(dataFolder), id) || !QDir().mkpath(removed))
        return LearnerChange::FolderProblem;
    // A learner removed before under the same identity makes way for the newer copy.
    QDir(removed + id).removeRecursively();
    // The folder is moved whole in one rename, so the learner's banks and results go with it.
    return QDir().rename(learnersFolder(dataFolder) + id, removed + id) ? LearnerChange::Done
                                                                         : LearnerChange::FolderProblem;
}

LearnerChange restoreLearner(const QString& dataFolder, const QString& id)
{
    const std::optional<Learner> learner = readLearner(removedLearnersFolder(dataFolder), id);
    // Refused when the learner has no valid record in removed/, or when a folder with this id is
    // already among the current learners.
    if (!learner || QFileInfo::exists(learnersFolder(dataFolder) + id))
        return LearnerChange::FolderProblem;
    // The name is checked against the current learners, so a learner added later with the same
    // name blocks the restore.
    if (nameInUse(dataFolder, learner->name))
        return LearnerChange::NameTaken;
    return QDir().rename(removedLearnersFolder(dataFolder) + id, learnersFolder(dataFolder) + id)
               ? LearnerChange::Done
               : LearnerChange::FolderProblem;
}

} // namespace tq
