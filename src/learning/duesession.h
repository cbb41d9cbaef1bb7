#pragma once

#include "teachingline.h"

#include "data/questionstore.h"
#include "results/answerrecorder.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tq {

class Database;

// The due review: the items whose time has come, most overdue first, each
// shown with its four fillers, a try judged at once, and the solution. The
// first try at each item goes to the results file at once, so the item is
// scheduled anew before the next one comes; trying again is practice. Every
// step that reads the bank throws DbError; the window tells it.
class DueSession {
public:
    explicit DueSession(std::function<QDateTime()> clock);
    ~DueSession();

    // Reads which items are due now and opens the bank: the number due that
    // the bank still holds, none shown yet. Throws DbError(Open) when the
    // results file cannot be read (then resultsUnreadable() says so), and the
    // bank's own errors.
    int open(const QString& bankPath, const QString& resultsPath);
    bool resultsUnreadable() const { return resultsUnreadable_; }

    // The first due item; then each Next the one after it, false past the last.
    void showFirst();
    bool next();

    // A try, 0..3 for A..D: true when right; none while no item is shown.
    // `show` puts the verdict on screen before the try is written to the
    // results file, which waits for the disk. A first try after the item's
    // solution was shown is kept as not recalled.
    std::optional<bool> answer(int option, const std::function<void(bool right)>& show = {});
    void showSolution() { solutionShown_ = item_.has_value(); }
    // True once, after the first try that the results file did not take.
    bool takeAnswersNotRemembered() { return std::exchange(notRemembered_, false); }

    int count() const { return int(due_.size()); }
    // The item's place among the due ones, 1 for the first; none before the
    // first and past the last.
    std::optional<int> position() const;
    const std::optional<QuestionRecord>& item() const { return item_; }
    std::optional<int> guess() const { return guess_; }
    std::optional<bool> verdict() const;
    bool solutionShown() const { return solutionShown_; }
    // The line under the solution: the explanation after the right letter or
    // the solution, the note on a wrong try before it.
    TeachingLine teaching() const;
    // Counts the items put on screen, so that a window redraws a new one once.
    int itemSerial() const { return itemSerial_; }

    // How the review went: the items put on screen and the first tries at them.
    struct Tally {
        int shown = 0;
        int right = 0;
        int wrong = 0;
        int unanswered() const { return shown - right - wrong; }
    };
    const Tally& tally() const { return tally_; }
    // What waits after the review, replayed afresh from the results file: the
    // items due now, and the next calendar day on which items fall due, with
    // how many (today when some fall due later today). Throws DbError.
    struct Outlook {
        int dueNow = 0;
        std::optional<QDate> nextDay;
        bool nextDayIsToday = false;
        bool nextDayIsTomorrow = false;
        int nextDayCount = 0;
    };
    Outlook outlook() const;

private:
    void show();
    bool holds(int number) const;

    std::function<QDateTime()> clock_;
    AnswerRecorder recorder_;
    std::shared_ptr<Database> db_;
    QString bankPath_;
    QString resultsPath_;
    std::optional<RunningNumberSpan> span_;
    std::vector<int> held_;         // the bank's running numbers, when they have gaps
    std::vector<int> due_;          // running numbers, most overdue first
    int index_ = -1;
    std::optional<QuestionRecord> item_;
    std::optional<int> guess_;
    bool tried_ = false;            // the first try at the item shown is kept
    bool rightTried_ = false;
    bool solutionShown_ = false;
    bool notRemembered_ = false;
    bool resultsUnreadable_ = false;
    int itemSerial_ = 0;
    Tally tally_;
};

} // namespace tq
