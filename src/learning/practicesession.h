#pragma once

#include "teachingline.h"

#include "itemdraw.h"

#include "data/dberror.h"
#include "data/questionstore.h"
#include "results/answerrecorder.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tq {

class Database;
class RandomSource;
class Recordset;

// Practice: one item at a time, judged at once, drawn at random from the
// whole bank or taken in order from a selection (a level, a topic, from a
// starting point), which can also be browsed. The session owns the items,
// the counts, the guess and what is shown; the window only shows it.
// Every step that reads the file throws DbError; the window tells it.
class PracticeSession {
public:
    enum class Next { None, Random, InOrder };          // which Next the learner is given
    enum class Browse { First, Previous, Next, Last };
    enum class Emptiness { NothingSelected, NoItems, NotABank };

    // A browsing step: the error of a failed step, and whether it ran off an
    // end of the selection, where no item is shown.
    struct BrowseOutcome {
        std::optional<DbError> error;
        bool pastEnd = false;
        bool beforeStart = false;
        bool shown = false;
    };

    explicit PracticeSession(RandomSource& random);
    ~PracticeSession();
    PracticeSession(PracticeSession&&) noexcept;
    PracticeSession& operator=(PracticeSession&&) noexcept;

    // Opening the screen: the choices of an earlier opening are forgotten,
    // the file opens and every item is selected.
    void reset();
    // Where the first letter chosen for each item shown is kept, as one
    // review of the item, and the clock that times it; set after reset() and
    // before open(). Without it nothing is kept.
    void rememberAnswers(const QString& resultsPath, std::function<QDateTime()> clock);
    void open(const QString& path);
    void selectEverything();
    // Why the selection holds nothing: told in place of the first item.
    Emptiness whyEmpty() const;

    // Start: the first item, drawn or the selection's current one.
    void start();
    // The random Next: false when no item could be drawn.
    bool drawNext();
    // The in-order Next: false when the selection is used up; then
    // restartInOrder() starts it again at its first item.
    bool nextInOrder();
    void restartInOrder();
    BrowseOutcome browse(Browse step);

    // Settings, before or after Start. A level or a topic replaces the
    // selection; they throw DbError(NoCurrentRow) when it holds nothing.
    void chooseLevel(int row);
    void chooseTopic(int row);
    // The positions in the order given that a starting point may name,
    // across the whole bank.
    const std::vector<int>& startingPoints() const { return points_; }
    // Moves to the item at startingPoints()[row] of the selection; false,
    // with the item unchanged, when the selection is shorter.
    bool chooseStartingPoint(int row);
    // The developer's own selection, from a file of theirs; nothing changes
    // unless it opens and holds matching items.
    void openDeveloperSelection(const QString& path);

    // Whether a letter counts now: only while an item is on screen, from
    // Start on; a key pressed before, with no item, is no answer.
    bool answerable() const { return started_ && item_.has_value(); }
    // Answers 0..3 for A..D; true when right. Nothing happens while the item
    // is not answerable(). `show` puts the verdict on screen before the first
    // letter for the item is written to the results file, which waits for
    // the disk. After the item's solution was shown, that letter is kept as
    // not recalled, whatever the verdict on screen.
    bool answer(int option, const std::function<void(bool right)>& show = {});
    // True once, after the first answer that the results file did not take:
    // the learner is told that answers are not being remembered.
    bool takeAnswersNotRemembered() { return std::exchange(notRemembered_, false); }
    void showSolution();

    // What the window shows.
    bool started() const { return started_; }
    bool hasSelection() const { return selection_ != nullptr; }
    Next next() const { return next_; }
    const std::optional<QuestionRecord>& item() const { return item_; }
    int itemCount() const { return itemCount_; }
    int position() const { return position_; }
    int total() const { return total_; }
    QString levelText() const { return levelText_; }
    std::optional<int> guess() const { return guess_; }
    std::optional<bool> verdict() const;
    bool solutionShown() const { return solutionShown_; }
    // Why the right filler is right shows after Solution or the right letter,
    // for as long as the item stays, wherever the item has an explanation.
    bool explanationShown() const;
    // The line under the solution: the explanation, or the note on the wrong letter chosen.
    TeachingLine teaching() const;
    // The menu rows whose choice is in force, -1 for none.
    int markedLevel() const { return markedLevel_; }
    int markedTopic() const { return markedTopic_; }
    int markedStart() const { return markedStart_; }
    int lastDrawnNumber() const { return draw_.lastNumber(); }
    // Counts the items put on screen, so that a window redraws a new one once.
    int itemSerial() const { return itemSerial_; }

private:
    Database& database();
    Recordset& selection() const;
    void clearGuess();
    bool beforeStart() const;
    bool pastEnd() const;
    // Reads the selection's current item as the new item on screen.
    void takeCurrent(bool withLevel = true);
    void newItem(const QuestionRecord& item, bool withLevel);
    void countSelection();

    RandomSource* random_;
    ItemDraw draw_;
    QString path_;
    std::shared_ptr<Database> db_;
    std::unique_ptr<Recordset> selection_;
    bool inOrder_ = false;
    bool started_ = false;
    Next next_ = Next::None;
    std::optional<QuestionRecord> item_;
    int itemCount_ = 0;
    int position_ = 0;
    int total_ = 0;
    QString levelText_;
    std::vector<int> points_;
    std::optional<int> guess_;
    bool rightChosen_ = false;   // the right letter was chosen since the guess was last cleared
    bool solutionShown_ = false;
    int markedLevel_ = -1;
    int markedTopic_ = -1;
    int markedStart_ = -1;
    int itemSerial_ = 0;
    AnswerRecorder recorder_;
    QString resultsPath_;
    std::function<QDateTime()> clock_;
    bool tried_ = false;            // the first letter for the item shown is kept
    std::set<int> peeked_;          // items whose solution was shown in this opening
    bool notRemembered_ = false;
};

} // namespace tq
