#pragma once

#include "itemdraw.h"
#include "scoring.h"

#include "data/dberror.h"
#include "data/questionstore.h"
#include "results/testrecorder.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tq {

class Database;
class RandomSource;
class Recordset;

// A Test: a run of items judged silently when each ends, every failed item
// logged in the failed-items table for the review, every judged item stored
// in the results file, a score at the end. The order is random, or the
// bank's stored order from a starting point; an item may have a time limit,
// which the window counts down with ticks it forwards here. In order, the
// items follow their order keys, round and round from the starting point. Every step that
// reads or writes the bank throws DbError; the window tells it.
class TestSession {
public:
    enum class Order { Random, InOrder };

    // What a step could not keep, for the window to tell once per test.
    struct Notices {
        bool failedItemNotSaved = false;   // the failed-items log cannot be written
        bool resultsNotSaved = false;      // the results file cannot be written
        // Evaluation: the log's file is locked or damaged; the item is in the
        // score and the stored test all the same, but not in the log.
        std::optional<DbError> failedItemFileProblem;
    };

    TestSession(RandomSource& random, std::function<QDateTime()> clock);
    ~TestSession();

    // The bank and the results file beside it; sources open at the first Start.
    void setFiles(const QString& bankPath, const QString& resultsPath);
    // Opens what is not open yet and checks the bank again; false when it
    // holds no item. Throws DbError when a file does not open.
    bool ready();
    // Closes the sources; the test in progress, if any, ends as left.
    Notices leave();

    // Settings for the next test; they last until its end.
    void chooseCount(int row);      // 20, 30, 40 or 50 items
    void chooseDelay(int row);      // 10, 20 or 30 s per item
    // The positions a test in order may start at, across the whole bank.
    // Throws DbError when the bank cannot be read.
    const std::vector<int>& startingPoints();
    // The test in the order of the order keys, from startingPoints()[row].
    // Throws DbError.
    void chooseStartingPoint(int row);
    void clearSettings();
    int sentenceCount() const { return sentenceCount_; }   // 0: until Evaluation
    int delayMs() const { return delayMs_; }               // 0: untimed
    Order order() const { return order_; }
    int chosenStartRow() const { return chosenStartRow_; }   // -1: none

    // The test itself.
    Notices start();
    // A letter for the item on screen; none is taken while no item is.
    void choose(int option);
    // Next, and the end of an item's time: judges the item, then shows the
    // next one or ends the test. An item is judged once: when the next one
    // could not be shown, a further Next only tries to show it again.
    Notices next();
    // Ends the test early; the item on screen is judged, and counted even
    // when its file keeps it out of the failed-items log.
    Notices evaluate();

    bool running() const { return running_; }
    bool ended() const { return ended_; }
    const std::optional<QuestionRecord>& item() const { return item_; }
    // A text of the item as the learner sees it: random-order items show
    // each text after one blank, and the failed-items log keeps them so.
    QString shown(const QString& text) const;
    std::optional<int> guess() const { return guess_; }
    QString guessText() const;            // the letter, "0" when none
    int itemCount() const { return itemCount_; }
    int itemNumber() const { return order_ == Order::InOrder ? itemNumber_ : itemCount_; }
    int correctCount() const { return correctCount_; }
    // From the same counts as the stored test: every judged item, each once.
    Score score() const { return scoreFor(correctCount_, judgedCount_); }
    // The review has something to show: a failed item of this test was logged.
    bool failedItemsToReview() const { return score().linkShown && failedItemsSaved_ > 0; }
    int itemSerial() const { return itemSerial_; }

    // The countdown gauge, in milliseconds: full a little before the time is up.
    int gaugeMax() const { return delayMs_ * 9 / 10; }
    int gaugeValue() const { return gaugeValue_; }
    // One 200 ms tick; false when there is nothing left to count.
    bool tick();
    void restartCountdown() { gaugeValue_ = 0; }

private:
    void draw();
    void stepInOrder();
    void showInOrder();
    // Judges the item on screen unless it was judged already. A log whose
    // file is at fault throws before anything is counted, unless
    // `countUnlogged`: then the item counts and the problem comes back in the notices.
    Notices judge(bool countUnlogged = false);
    void logFailedItem(Notices& notices);
    void recordJudged(bool right, Notices& notices);
    Notices finish(TestEnding ending);
    void newItem(const QuestionRecord& item);
    Database& database();

    RandomSource& random_;
    std::function<QDateTime()> clock_;
    ItemDraw draw_;
    TestRecorder recorder_;
    QString bankPath_;
    QString resultsPath_;
    std::shared_ptr<Database> db_;
    std::unique_ptr<Recordset> items_;   // the stored order, for the in-order test
    std::unique_ptr<Recordset> log_;     // the failed-items log

    int sentenceCount_ = 0;
    int delayMs_ = 0;
    Order order_ = Order::Random;
    int chosenStartRow_ = -1;
    std::optional<std::vector<int>> points_;

    bool running_ = false;
    bool ended_ = false;
    std::optional<QuestionRecord> item_;
    std::optional<int> guess_;
    int itemCount_ = 0;
    int itemNumber_ = 0;
    int correctCount_ = 0;
    int judgedCount_ = 0;
    bool judged_ = false;   // the item on screen is judged
    int failedItemsSaved_ = 0;
    std::set<int> drawnInTest_;
    bool failedItemNotice_ = false;
    bool resultsNotice_ = false;
    int gaugeValue_ = 0;
    int itemSerial_ = 0;
};

} // namespace tq
