/*
 * Runs a review of the due items. open() replays the results file for the items due now, keeps
 * those the bank still holds in due_, and leaves none shown. showFirst() and next() move index_
 * along due_, and show() loads each item and resets the per-item guess and flags. answer() records
 * only the first try at each shown item. outlook() replays the results file afresh for a summary.
 * open() must run before the other calls.
 */
#include "duesession.h"

#include "data/database.h"
#include "data/dberror.h"
#include "results/schedule.h"

#include <algorithm>

namespace tq {

namespace {

// Maps options 0..3 to their letters. verdict() indexes this unchecked, so a guess must lie in
// 0..3.
const char* const kLetters[] = {"A", "B", "C", "D"};

} // namespace

DueSession::DueSession(std::function<QDateTime()> clock) : clock_(std::move(clock)) {}

DueSession::~DueSession() = default;

int DueSession::open(const QString& bankPath, const QString& resultsPath)
{
    due_.clear();
    tally_ = {};
    bankPath_ = bankPath;
    resultsPath_ = resultsPath;
    index_ = -1;
    item_.reset();
    guess_.reset();
    db_.reset();
    recorder_.setFiles(resultsPath, bankPath);
    const QDateTime now = clock_();
    // The flag stays true only if reading or scheduling the results throws. A bank error thrown
    // later leaves it false.
    resultsUnreadable_ = true;
    const std::vector<ItemMemory> due = dueItems(readItemMemories(resultsPath, bankPath, now), now.toMSecsSinceEpoch());
    resultsUnreadable_ = false;
    // The review only reads the bank, so a bank that cannot be written serves as well.
    db_ = Database::openReadOnly(bankPath);
    // Items deleted from the bank since they were answered are not due any
    // more; a bank without gaps in its numbers tells which it holds at once.
    span_ = runningNumberSpan(*db_);
    // held_ stays empty for a gapless span, since holds() then checks only the range. Otherwise
    // holds() binary-searches it, so it must be ascending.
    held_ = span_ && span_->gapless() ? std::vector<int>() : readRunningNumbers(*db_);
    for (const ItemMemory& m : due)
        if (holds(m.number))
            due_.push_back(m.number);
    return count();
}

void DueSession::showFirst()
{
    index_ = 0;
    show();
}

bool DueSession::next()
{
    // From the last item, index_ moves to count(), nothing is shown and false is returned. Further
    // calls stay put. For example, with 3 due, index 2 becomes 3.
    if (index_ >= count())
        return false;
    index_ += 1;
    show();
    return index_ < count();
}

// Past the last item nothing is shown.
void DueSession::show()
{
    // The serial rises even past the last item, so the window redraws the empty state.
    ++itemSerial_;
    item_.reset();
    guess_.reset();
    tried_ = false;
    rightTried_ = false;
    solutionShown_ = false;
    if (db_ && index_ >= 0 && index_ < count()) {
        item_ = questionByNumber(*db_, due_[std::size_t(index_)]);
        ++tally_.shown;
    }
}

bool DueSession::holds(int number) const
{
    // A gapless span from 5 to 9 holds 7 but not 10.
    if (span_ && span_->gapless())
        return number >= span_->lowest && number <= span_->highest;
    return std::binary_search(held_.begin(), held_.end(), number);
}

DueSession::Outlook DueSession::outlook() const
{
    const QDateTime now = clock_();
    const qint64 moment = now.toMSecsSinceEpoch();
    const Calendar calendar = Calendar::at(now);
    Outlook outlook;
    std::optional<qint64> nextDay;
    // Each call re-reads the results file, so first tries recorded during the review already count
    // here.
    for (const ItemMemory& m : readItemMemories(resultsPath_, bankPath_, now)) {
        if (!holds(m.number))
            continue;
        if (m.due <= moment) {
            ++outlook.dueNow;
            continue;
        }
        const qint64 day = calendar.day(m.due);
        // An earlier day restarts the count. For example, due days 3, 3, 2 end with day 2 and a
        // count of 1.
        if (!nextDay || day < *nextDay) {
            nextDay = day;
            outlook.nextDayCount = 0;
        }
        if (day == *nextDay)
            ++outlook.nextDayCount;
    }
    if (nextDay) {
        // The day number is turned into a date by counting days from 1970-01-01.
        outlook.nextDay = QDate(1970, 1, 1).addDays(*nextDay);
        outlook.nextDayIsToday = *nextDay == calendar.day(moment);
        outlook.nextDayIsTomorrow = *nextDay == calendar.day(moment) + 1;
    }
    return outlook;
}

std::optional<bool> DueSession::answer(int option, const std::function<void(bool right)>& show)
{
    if (!item_)
        return std::nullopt;
    guess_ = option;
    const bool right = *verdict();
    rightTried_ = rightTried_ || right;
    // first is true only for the first try at the shown item. Later tries change neither the tally
    // nor the results file.
    const bool first = !std::exchange(tried_, true);
    const QDateTime answered = first ? clock_() : QDateTime();
    if (first)
        ++(right ? tally_.right : tally_.wrong);
    // The verdict reaches the screen before record() waits on the disk.
    if (show)
        show(right);
    // A letter read off the solution was not recalled.
    const bool recalled = right && !solutionShown_;
    // A true return from record() sets notRemembered_, which takeAnswersNotRemembered() hands out
    // once.
    if (first && recorder_.record(AnswerTask::Due, item_->number, option, recalled, answered))
        notRemembered_ = true;
    return right;
}

TeachingLine DueSession::teaching() const
{
    if (!item_)
        return {};
    // A missing verdict counts as not wrong.
    const bool wrong = guess_ && !verdict().value_or(true);
    return teachingLine(item_->explanation, item_->notes, solutionShown_ || rightTried_, wrong ? guess_ : std::nullopt);
}

std::optional<bool> DueSession::verdict() const
{
    if (!guess_ || !item_)
        return std::nullopt;
    return item_->answer == QLatin1String(kLetters[*guess_]);
}

std::optional<int> DueSession::position() const
{
    if (index_ < 0 || index_ >= count())
        return std::nullopt;
    // Positions are 1-based, so index 0 gives 1.
    return index_ + 1;
}

} // namespace tq
