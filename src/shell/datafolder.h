#pragma once

#include <QString>

namespace tq::shell {

// The folders that decide where the program keeps the database files it works on.
struct DataFolderPlaces {
    QString programFolder;   // the folder of the program's executable
    QString shippedFolder;   // an installation's read-only database files
    QString learnerFolder;   // the learner's own data folder
    QString chosenFolder;    // --data-dir; empty when not given
};

// The folder the program works in, with exactly one trailing separator:
// the chosen folder when there is one; else the program's folder when it
// holds database files and can be written (portable); else the learner's
// folder (installed), where each shipped database file the learner has no
// copy of yet is copied first. Copies are never overwritten and the shipped
// files are only read. A folder or copy that cannot be made is left for the
// screens to report when they open the file.
QString prepareDataFolder(const DataFolderPlaces& places);

// This program's places: its executable's folder, the shipped files relative
// to it, and the per-user data location.
DataFolderPlaces placesOfThisProgram(const QString& chosenFolder);

} // namespace tq::shell
