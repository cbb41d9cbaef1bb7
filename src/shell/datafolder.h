#pragma once

#include "data/bankupdate.h"
#include "results/learners.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tq::shell {

// The folders that decide where the program keeps the database files it works on.
struct DataFolderPlaces {
    QString programFolder;   // the folder of the program's executable
    QString shippedFolder;   // an installation's read-only database files
    QString learnerFolder;   // the learner's own data folder
    QString chosenFolder;    // --data-dir; empty when not given
};

// What became of one learner's copy of a shipped bank at start.
struct CopyUpdate {
    QString fileName;          // "en_data1.mdb"
    BankUpdateReport report;
};

struct PreparedDataFolder {
    QString folder;                    // with exactly one trailing separator
    std::vector<CopyUpdate> updates;   // the copies brought up to date or left alone
    // The chosen or the learner's folder when it does not exist or cannot be
    // written, and why, in one English line naming it; empty when usable.
    QString unusableFolder;
    QString problem;
    // The learner's folder could not be made: `folder` holds the shipped
    // files, which the program then only reads.
    bool onShippedFiles = false;
};

// The folder the program works in: the chosen folder when there is one;
// else the program's folder when it holds database files and can be written
// (portable); else the learner's folder (installed), where each shipped
// database file the learner has no copy of yet is copied first, and a copy
// of an older edition than the shipped file is brought up to it
// (updateLearnerCopy; `draw` places the new items). The shipped files are
// only read. A chosen folder that does not exist or cannot be written is
// named in `problem`; a learner's folder that cannot be made or written too,
// and the shipped folder is used in its place. A copy that cannot be made is
// left for the screens to report when they open the file.
PreparedDataFolder prepareDataFolder(const DataFolderPlaces& places, const std::function<double()>& draw);

// Why the folder of --data-dir cannot be used, in the one line that
// prepareDataFolder gives; empty when it can, or when none was chosen.
QString chosenFolderProblem(const QString& chosenFolder);

// What the learner is told when the learner's folder cannot be made.
QString unusableFolderNotice(const PreparedDataFolder& prepared, int langBase);

// What the learner is told about an update, in the language of `langBase`;
// empty when there is nothing to tell.
QString copyUpdateNotice(const CopyUpdate& update, int langBase);

// Who the program starts as, in the prepared data folder.
struct PreparedLearner {
    // None where the data folder keeps a single record: the shipped files,
    // or a learners' folder that could not be made (`problem` then names it).
    std::optional<Learner> learner;
    std::vector<CopyUpdate> updates;   // the learner's banks brought up to date
    QString problem;
    // --learner gave no usable name: the one-line reason, in English.
    QString nameProblem;
};

// The learner named `wanted` (--learner; made when new), else the learner
// of the last session; at the first start the first learner is made from
// what the data folder holds, named `accountName`. The learner's banks are
// then brought up to the editions of the data folder's (updateLearnerBanks).
PreparedLearner prepareLearner(const PreparedDataFolder& prepared, const std::optional<QString>& wanted,
                               const QString& accountName, const std::function<double()>& draw);

// Gives a learner's banks the identities of the data folder's, moves their
// results onto them, and brings a bank of an older edition than the data
// folder's up to it (updateLearnerCopy), as for the data folder's copies of
// the shipped files.
std::vector<CopyUpdate> updateLearnerBanks(const QString& dataFolder, const Learner& learner,
                                           const std::function<double()>& draw);

// What the learner is told when the learners' folder could not be made.
QString learnersNotMadeNotice(const PreparedLearner& prepared, int langBase);

// The account's full name, else its login name: the first learner's name.
QString accountName();

// This program's places: its executable's folder, the shipped files relative
// to it, and the per-user data location.
DataFolderPlaces placesOfThisProgram(const QString& chosenFolder);

} // namespace tq::shell
