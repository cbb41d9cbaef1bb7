#pragma once

#include "teachingline.h"

#include "data/questionstore.h"
#include "results/answerrecorder.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <optional>

namespace tq {

class Database;
class Recordset;

// The review of the failed items that the tests logged: each one again with
// the letter chosen in the test, a new try judged at once, and the solution.
// Start lists the items logged so far; Close deletes those of them that were
// shown, and nothing else: an item never shown waits for the next review.
// The first new try at each item is kept in the results file as one review
// of it, for the spaced review. Only a first row that looks like the placeholder is one: a
// log made elsewhere may begin with a failed item. Every step that reads or
// writes the file throws DbError; the window tells it.
class ReviewSession {
public:
    enum class Browse { First, Previous, Next, Last };

    ReviewSession();
    ~ReviewSession();

    // Where the first new tries are kept, and the clock that times them; set
    // before open(). Without it nothing is kept.
    void rememberAnswers(const QString& resultsPath, std::function<QDateTime()> clock);
    // Opening the window: the log of this file, with nothing listed yet.
    void open(const QString& path);
    // Whether the log's table is open, so that an unreadable one is told.
    bool isOpen() const { return log_ != nullptr; }

    // Start: reads the log anew and lists every failed item in it; the
    // number listed. Items shown before a Restart count as shown. Then showFirst() puts the first on screen.
    int list();
    void showFirst();
    // The replay's Next: false past the last item, where the replay ends.
    bool next();
    void endReplay();
    // The browsing strip: never onto the placeholder, never past the last
    // item; the item reached comes without its solution, as the replay's Next brings it.
    void browse(Browse step);

    // A new try, 0..3 for A..D: true when right; none while no item is shown.
    // `show` puts the verdict on screen before the try is written to the
    // results file, which waits for the disk. A first try at an item whose
    // solution was shown in this review is kept as not recalled.
    std::optional<bool> answer(int option, const std::function<void(bool right)>& show = {});
    void showSolution();
    // True once, after the first new try that the results file did not take:
    // the learner is told that answers are not being remembered.
    bool takeAnswersNotRemembered() { return std::exchange(notRemembered_, false); }

    // Deletes the listed items that were shown, once: a later call does nothing.
    void close();
    bool closed() const { return closed_; }

    bool replaying() const { return replaying_; }
    // The failed item on screen; none past the last row.
    const std::optional<FailedItemRecord>& item() const { return item_; }
    int itemNumber() const { return itemNumber_; }
    int count() const { return rowCount_ - firstItemRow_; }
    // The item's place among the listed ones, 1 for the first; none past the end.
    std::optional<int> position() const;
    std::optional<int> guess() const { return guess_; }
    // The item was judged in the test without a letter (its time ran out, or
    // Next came first): the log stores "0", the screens show a word.
    bool noLetterInTest() const { return item_ && item_->guess == QLatin1String("0"); }
    std::optional<bool> verdict() const;
    bool solutionShown() const { return solutionShown_; }
    // Why the right filler is right shows after Solution or a right new try,
    // for as long as the item stays, wherever the logged item has one.
    bool explanationShown() const;
    // The line under the solution: the explanation; before it, the note on a
    // wrong try, or on the old guess until the first try.
    TeachingLine teaching() const;
    int itemSerial() const { return itemSerial_; }

private:
    void takeCurrent();
    void moved();
    void recordFirstTry(bool right);
    void clearGuess();

    QString path_;
    std::unique_ptr<Recordset> log_;
    QList<qint64> listedRows_;
    QSet<qint64> shownRows_;
    QSet<qint64> triedRows_;    // the items whose first new try is counted
    QSet<qint64> peekedRows_;   // the items whose solution was shown
    AnswerRecorder recorder_;
    QString resultsPath_;
    std::function<QDateTime()> clock_;
    bool notRemembered_ = false;
    int rowCount_ = 0;
    int firstItemRow_ = 1;   // position of the first failed item: 0 without a placeholder
    bool replaying_ = false;
    bool closed_ = false;
    int itemNumber_ = 0;
    std::optional<FailedItemRecord> item_;
    std::optional<int> guess_;
    bool rightTried_ = false;   // a new try was right since the guess was last cleared
    bool solutionShown_ = false;
    int itemSerial_ = 0;
};

} // namespace tq
