#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace tq {

// What bringing a learner's copy of a shipped bank up to the shipped edition did.
struct BankUpdateReport {
    enum class Outcome {
        UpToDate,         // the copy is of the shipped edition: nothing to do
        Updated,          // the copy now holds the shipped edition
        CopyNewer,        // the copy is of a newer edition than the shipped bank: left alone
        CopyUnusable,     // the copy fails its check or cannot be written: left alone
        Failed,           // the update was refused on the way: the copy is as it was
        ShippedUnusable   // the shipped bank cannot be read: nothing to compare with
    };
    Outcome outcome = Outcome::UpToDate;
    int fromEdition = 1;   // the copy's edition before
    int toEdition = 1;     // the shipped bank's edition
    int added = 0;         // shipped items the copy lacked
    int changed = 0;       // shipped items whose text the copy took
    int renumbered = 0;    // own items that moved to a free running number
    std::vector<std::pair<int, int>> moves;   // their numbers before and after, in that order
    QString backupPath;    // the copy as it was, after an update
    QString problem;       // why the copy was left alone, in English
};

// The name of the backup of a copy of edition `edition`: "en_data1.mdb.edition-1.bak".
QString bankBackupPath(const QString& copyPath, int edition);

// Brings the learner's copy of a shipped question bank up to the shipped
// edition when the shipped one is newer, in one transaction: the copy gains
// the shipped items it lacks and takes the shipped items' new text (its own
// order keys kept), keeps its failed-items log and its own items (those
// numbered above the shipped items of its edition; one whose number a
// shipped item now takes moves above every shipped number), and records the
// new edition. New items get free order keys that give no topic row the same
// right letter more than three times in a row where a free key allows. The
// copy as it was is first kept as bankBackupPath (the last backup only). On
// any failure the copy is as it was. `draw` gives numbers in [0, 1) for the
// order keys; `beforeCommit`, when given, runs just before the commit (tests
// interrupt the update there).
BankUpdateReport updateLearnerCopy(const QString& shippedPath, const QString& copyPath,
                                   const std::function<double()>& draw,
                                   const std::function<void()>& beforeCommit = {});

// Gives a learner's copy of a shipped bank, and each of its items, an
// identity where they lack one, in one transaction, by the numbers as they
// stand: the items it holds of the shipped bank take the shipped item's, the
// bank the shipped bank's, its own items new ones. Runs before anything
// refers to its items by identity (the results file) and before an update
// may renumber them. Nothing is done to a copy that has them, or cannot be
// written; throws DbError when either file cannot be read or the write is
// refused (the copy is as it was then).
void identifyLearnerCopy(const QString& shippedPath, const QString& copyPath);

} // namespace tq
