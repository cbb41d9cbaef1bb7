#include "reviewsession.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/itemlookup.h"
#include "data/recordset.h"

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

} // namespace

ReviewSession::ReviewSession() = default;

ReviewSession::~ReviewSession() = default;

void ReviewSession::rememberAnswers(const QString& resultsPath, std::function<QDateTime()> clock)
{
    resultsPath_ = resultsPath;
    clock_ = std::move(clock);
}

void ReviewSession::open(const QString& path)
{
    path_ = path;
    recorder_.setFiles(resultsPath_, path);
    listedRows_.clear();
    shownRows_.clear();
    triedRows_.clear();
    peekedRows_.clear();
    closed_ = false;
    replaying_ = false;
    item_.reset();
    log_.reset();
    auto db = Database::open(path);
    log_ = openFailedItemsLog(*db);
}

// Reads the log anew: the replay lists every failed item written before
// Start, and Close deletes those of them that were shown.
int ReviewSession::list()
{
    log_.reset();
    auto db = Database::open(path_);
    log_ = openFailedItemsLog(*db);
    Recordset& rs = *log_;
    rs.moveLast();
    rowCount_ = rs.recordCount();
    QList<qint64> rows;
    rs.moveFirst();
    firstItemRow_ = !rs.eof() && isPlaceholder(failedItemOf(rs)) ? 1 : 0;
    if (firstItemRow_ == 1)
        rs.moveNext();
    for (; !rs.eof(); rs.moveNext())
        rows << rs.rowid();
    // What was shown before a Restart stays shown.
    listedRows_ = rows;
    return int(listedRows_.size());
}

void ReviewSession::showFirst()
{
    replaying_ = true;
    clearGuess();
    solutionShown_ = false;
    log_->moveFirst();
    if (firstItemRow_ == 1)
        log_->moveNext();
    itemNumber_ = 1;
    takeCurrent();
}

bool ReviewSession::next()
{
    if (log_ && !log_->eof()) {
        log_->moveNext();
        if (!log_->eof()) {
            itemNumber_ += 1;
            moved();
            return true;
        }
    }
    takeCurrent();
    return false;
}

void ReviewSession::endReplay()
{
    replaying_ = false;
    clearGuess();
    solutionShown_ = false;
}

void ReviewSession::browse(Browse step)
{
    if (!log_)
        return;
    Recordset& rs = *log_;
    switch (step) {
    case Browse::First:
        if (rs.bof())
            return;
        rs.moveFirst();
        if (firstItemRow_ == 1)
            rs.moveNext();
        break;
    case Browse::Previous:
        if (!rs.hasCurrent() || rs.absolutePosition() <= firstItemRow_)
            return;
        rs.movePrevious();
        break;
    case Browse::Next:
        if (!rs.hasCurrent() || rs.absolutePosition() >= rowCount_ - 1)
            return;
        rs.moveNext();
        break;
    case Browse::Last:
        if (rs.eof())
            return;
        rs.moveLast();
        break;
    }
    // The item browsed to is a new one to try: nothing of its solution shows before a try.
    moved();
}

std::optional<bool> ReviewSession::answer(int option, const std::function<void(bool right)>& show)
{
    // Keys pressed while no item is shown light nothing.
    if (!replaying_ || !item_)
        return std::nullopt;
    guess_ = option;
    const std::optional<bool> right = verdict();
    rightTried_ = rightTried_ || right.value_or(false);
    if (right && show)
        show(*right);
    if (right)
        recordFirstTry(*right);
    return right;
}

void ReviewSession::showSolution()
{
    if (!replaying_ || !item_)
        return;
    solutionShown_ = true;
    if (log_ && log_->hasCurrent())
        peekedRows_.insert(log_->rowid());
}

// The review of one item is its first new try in this review: trying again,
// or coming back to it by browsing, is practice on the same memory.
void ReviewSession::recordFirstTry(bool right)
{
    if (!log_ || !log_->hasCurrent() || !clock_ || triedRows_.contains(log_->rowid()))
        return;
    triedRows_.insert(log_->rowid());
    // A letter read off the solution was not recalled.
    const bool recalled = right && !peekedRows_.contains(log_->rowid());
    std::optional<int> number;
    try {
        number = itemNumberOf(*log_->database(), *item_);
    } catch (const DbError&) {
        // The bank cannot say which item it was: the try is judged, not kept.
    }
    if (number && recorder_.record(AnswerTask::FailedItems, *number, *guess_, recalled, clock_()))
        notRemembered_ = true;
}

bool ReviewSession::explanationShown() const
{
    return (solutionShown_ || rightTried_) && item_ && !item_->explanation.isEmpty();
}

TeachingLine ReviewSession::teaching() const
{
    if (!item_)
        return {};
    std::optional<int> wrong;
    if (guess_) {
        if (!verdict().value_or(true))
            wrong = guess_;
    } else if (const int old = int(QStringLiteral("ABCD").indexOf(item_->guess)); old >= 0
               && item_->guess != item_->answer) {
        wrong = old;
    }
    return teachingLine(item_->explanation, item_->notes, solutionShown_ || rightTried_, wrong);
}

void ReviewSession::clearGuess()
{
    guess_.reset();
    rightTried_ = false;
}

std::optional<bool> ReviewSession::verdict() const
{
    if (!guess_)
        return std::nullopt;
    return item_ && item_->answer == QLatin1String(kLetters[*guess_]);
}

// Every shown item goes in one transaction: a refused delete keeps them all,
// and one durable write serves any number of items.
void ReviewSession::close()
{
    if (closed_)
        return;
    // The window's own unload must not try again: a locked file would keep the learner waiting twice.
    closed_ = true;
    QList<qint64> shown;
    for (const qint64 row : std::as_const(listedRows_))
        if (shownRows_.contains(row))
            shown << row;
    listedRows_.clear();
    if (shown.isEmpty() || !log_)
        return;
    clearFailedItems(*log_->database(), shown);
}

std::optional<int> ReviewSession::position() const
{
    if (!log_ || !log_->hasCurrent())
        return std::nullopt;
    return log_->absolutePosition() + 1 - firstItemRow_;
}

void ReviewSession::moved()
{
    clearGuess();
    solutionShown_ = false;
    takeCurrent();
}

// Past the last row nothing is shown; a row that cannot be read shows empty.
void ReviewSession::takeCurrent()
{
    ++itemSerial_;
    item_.reset();
    if (log_ && log_->hasCurrent()) {
        item_ = failedItemOf(*log_);
        shownRows_.insert(log_->rowid());
    }
}

} // namespace tq
