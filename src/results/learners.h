#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tq {

// Several learners share one data folder: each has a folder of their own,
// learners/<identity>/, holding their copies of the question banks (with
// their failed-items log), their results file, and learner.json with their
// name and identity. The folder is named by the identity, a UUID, never by
// the name, so a name is never part of a path. learners/active names the
// learner of the last session; learners/removed/ keeps removed learners,
// which can be brought back.
struct Learner {
    QString id;       // a UUID without braces, also the name of the folder
    QString name;
    QString folder;   // the learner's folder, ending in one separator
};

inline constexpr int kLearnerNameLimit = 64;

// The name as it is kept (without the spaces around it), or empty when the
// typed text cannot be a name: empty, longer than 64 characters, or holding
// a line break or another control character.
QString learnerName(const QString& typed);
bool sameLearnerName(const QString& a, const QString& b);

QString learnersFolder(const QString& dataFolder);
QString removedLearnersFolder(const QString& dataFolder);

// The learners of the data folder, by name; a folder whose record is missing,
// foreign or unreadable is left out (and left alone).
std::vector<Learner> listLearners(const QString& dataFolder);
std::vector<Learner> listRemovedLearners(const QString& dataFolder);
std::optional<Learner> findLearner(const std::vector<Learner>& learners, const QString& name);

// The learner of the last session, or the first by name when none is
// recorded or the recorded one is gone; none without learners.
std::optional<Learner> activeLearner(const QString& dataFolder);
bool setActiveLearner(const QString& dataFolder, const QString& id);

enum class LearnerChange { Done, NameInvalid, NameTaken, FolderProblem };

// The first learner, made once from what the data folder held before it had
// learners: its question banks (with their failed-items log) and its results
// file are copied into the new learner's folder, which is built under a
// temporary name and renamed into place in one step. An interrupted move
// leaves the data folder as it was and is made afresh at the next call. With
// learners already there, the active one. None when the folder cannot be
// made; the data folder's own files are then left as they are.
std::optional<Learner> firstLearner(const QString& dataFolder, const QString& name);

// A new learner, whose banks are copies of the data folder's with an empty
// failed-items log, and who has no results yet; built as firstLearner builds.
LearnerChange addLearner(const QString& dataFolder, const QString& name, Learner* made = nullptr);
LearnerChange renameLearner(const QString& dataFolder, const QString& id, const QString& name);
// Moves the learner's folder to learners/removed/, whole; bringing back
// moves it back, unless a learner of the same name came in the meantime.
LearnerChange removeLearner(const QString& dataFolder, const QString& id);
LearnerChange restoreLearner(const QString& dataFolder, const QString& id);

} // namespace tq
