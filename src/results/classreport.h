#pragma once

#include "handin.h"

#include "data/itemidentity.h"
#include "data/questionstore.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace tq {

// A class from the files its learners handed in (handin.h), read against the
// teacher's copy of the question bank: what each learner did, which topics
// the class is weak in, and which items work (docs/teachers.md, "Reading the
// class report", gives the figures, their formulas and where the thresholds
// come from).

// One answer to one of the bank's items: a Test's judged item or the first
// answer of Practice or a review.
struct ClassAnswer {
    QString itemId;
    int letter = -1;        // 0..3 for A..D; -1 for no letter
    bool right = false;
    qint64 moment = 0;      // ms since the epoch, UTC
};

struct HandedIn {
    QString path;
    HandIn who;
    std::vector<double> testPercents;   // the tests on the bank, in the order taken
    std::vector<ClassAnswer> answers;   // the first answer to each item, in the order given
    QDateTime lastActive;               // the latest answer; invalid for none
    std::optional<int> dueNow;          // items due at the report's moment; none when unknown
};

struct LeftOutFile {
    QString path;
    QString reason;
};

struct ClassFiles {
    std::vector<HandedIn> learners;     // one per learner, by name
    std::vector<LeftOutFile> leftOut;   // files not read, each with its reason
    QStringList sameLearnerTwice;       // "Anna handed in 2 files: the newest, of 2026-12-14, counts"
    bool cancelled = false;
};

// The files to read: each path is a hand-in file or a folder whose
// .tqresults files are taken (not its subfolders).
QStringList classFilePaths(const QStringList& filesOrFolders);

// Reads every file as untrusted input, against the bank with identity
// `bankId` (the teacher's bank at `bankPath`, which also gives the items due).
// A file that is damaged, no hand-in, handed in on another bank, or
// unreadable is left out whole, with its reason; the same learner twice
// counts once, by the newest file. `progress(done, total)` is told after each
// file; `cancel` set stops the reading between files.
ClassFiles readClassFiles(const QStringList& paths, const QString& bankId, const QString& bankPath, const QDateTime& now,
                          const std::function<void(int, int)>& progress = {}, const std::atomic_bool* cancel = nullptr);

// Under this many answers an item's figures are shown greyed and it gets no flag.
inline constexpr int kFewestAnswersForFigures = 10;
// A wrong option that nobody chose is told only with this many answers.
inline constexpr int kFewestAnswersForDeadOption = 30;
inline constexpr double kTooEasy = 0.9;
inline constexpr double kTooHard = 0.2;
inline constexpr double kLowDiscrimination = 0.15;
// A learner is weak in a topic below this share right, given enough answers in it.
inline constexpr double kWeakShare = 0.6;
inline constexpr int kFewestAnswersForATopic = 3;

enum class ItemFlag { TooEasy, TooHard, DoesNotDiscriminate, DiscriminatesTheWrongWay, WrongOptionBeatsKey, DeadOption };

struct ItemFigures {
    QString itemId;
    int number = 0;                     // in the teacher's bank
    int answers = 0;                    // learners who answered it
    double facility = 0;                // share of them right
    std::optional<double> discrimination;   // none where it cannot be told
    std::array<double, 4> shares{};     // share choosing each option, A..D
    int key = 0;                        // the right option, 0..3
    std::vector<ItemFlag> flags;
    std::vector<int> flaggedOptions;    // the options the option flags name
    bool tooFewAnswers() const { return answers < kFewestAnswersForFigures; }
};

struct LearnerFigures {
    QString name;
    QString id;
    int tests = 0;
    int answers = 0;                    // items answered (first answers)
    double percentRight = 0;
    double averageTestPercent = 0;      // 0 without tests
    std::optional<double> lastTestPercent;
    QDateTime lastActive;               // the latest answer or test; invalid for none
    std::optional<int> dueNow;
    QString weakestTopic;               // "group/key", empty for none
};

struct ClassTopicFigures {
    QString group, key;                 // the topic's keys in the bank
    int answers = 0;
    double percentRight = 0;
    int weakLearners = 0;
    std::vector<QString> itemIds;       // its items that were answered, by number
};

struct ClassReport {
    std::vector<LearnerFigures> learners;   // by name
    std::vector<ClassTopicFigures> topics;       // weakest first
    std::vector<ItemFigures> items;         // by number
};

// The figures of the class. Each learner counts once per item: their first
// answer to it, the one given before any practice on it taught them.
ClassReport classReport(const ClassFiles& files, const std::vector<QuestionRecord>& bank, const ItemIdentities& ids);

// Pearson's correlation of two series of equal length; none when either
// does not vary or there are fewer than three pairs.
std::optional<double> correlation(const std::vector<double>& x, const std::vector<double>& y);

} // namespace tq
