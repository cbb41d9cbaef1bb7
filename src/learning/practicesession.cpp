#include "practicesession.h"

#include "randomsource.h"

#include "data/database.h"
#include "data/recordset.h"
#include "data/selections.h"

namespace tq {

namespace {

// The position counter after a one-item step (+1 or -1). A selection that
// stood before its first or past its last item steps back onto the item
// whose position the counter still holds, so the counter keeps its value
// then; a step that leaves the selection off an end keeps it too.
int positionAfterStep(int position, int step, bool stoodOffEnd, bool onItem)
{
    return stoodOffEnd || !onItem ? position : position + step;
}

} // namespace

PracticeSession::PracticeSession(RandomSource& random) : random_(&random) {}

PracticeSession::~PracticeSession() = default;
PracticeSession::PracticeSession(PracticeSession&&) noexcept = default;
PracticeSession& PracticeSession::operator=(PracticeSession&&) noexcept = default;

void PracticeSession::reset()
{
    const int serial = itemSerial_;
    *this = PracticeSession(*random_);
    // A window made afresh still tells a new item from the last one shown.
    itemSerial_ = serial;
}

void PracticeSession::rememberAnswers(const QString& resultsPath, std::function<QDateTime()> clock)
{
    resultsPath_ = resultsPath;
    clock_ = std::move(clock);
}

void PracticeSession::open(const QString& path)
{
    path_ = path;
    recorder_.setFiles(resultsPath_, path);
    db_ = Database::open(path);
    points_ = tq::startingPoints(bankSize(*db_));
}

void PracticeSession::selectEverything()
{
    selection_ = applySelection(database(), QString::fromLatin1(kInitialPracticeFilter));
}

PracticeSession::Emptiness PracticeSession::whyEmpty() const
{
    try {
        return db_ && hasAnyItem(*db_) ? Emptiness::NothingSelected : Emptiness::NoItems;
    } catch (const DbError&) {
        return Emptiness::NotABank;
    }
}

void PracticeSession::start()
{
    started_ = true;
    itemCount_ = 1;
    next_ = inOrder_ ? Next::InOrder : Next::Random;
    // A file gone bad since the screen opened is not practised on; the check
    // costs a file status while the file is the version checked at opening.
    if (db_)
        db_->recheck();
    if (!inOrder_) {
        itemCount_ = 0;
        drawNext();
        return;
    }
    takeCurrent();
}

bool PracticeSession::drawNext()
{
    // The file stays open from the screen's opening (or Start) on: a draw is
    // one indexed read, and SQLite itself refuses pages it finds damaged.
    const std::optional<QuestionRecord> drawn = draw_.draw(database(), *random_);
    if (!drawn)
        return false;
    ++itemCount_;
    ++position_;
    newItem(*drawn, true);
    return true;
}

bool PracticeSession::nextInOrder()
{
    clearGuess();
    solutionShown_ = false;
    ++itemCount_;
    bool onItem = false;
    if (!pastEnd()) {
        const bool stoodBeforeStart = beforeStart();
        selection().moveNext();
        onItem = !pastEnd();
        position_ = positionAfterStep(position_, 1, stoodBeforeStart, onItem);
    }
    if (!onItem) {
        --itemCount_;
        return false;
    }
    takeCurrent();
    return true;
}

void PracticeSession::restartInOrder()
{
    countSelection();
    takeCurrent();
}

PracticeSession::BrowseOutcome PracticeSession::browse(Browse step)
{
    BrowseOutcome out;
    const auto run = [&out](const auto& steps) {
        try {
            steps();
            return true;
        } catch (const DbError& error) {
            out.error = error;
            return false;
        }
    };
    const auto showCurrent = [&] {
        out.shown = run([this] { takeCurrent(); });
        if (!out.shown) {
            out.pastEnd = pastEnd();
            out.beforeStart = !out.pastEnd && beforeStart();
        }
    };
    switch (step) {
    case Browse::First:
        if (!beforeStart() && run([this] { selection().moveFirst(); }))
            showCurrent();
        position_ = 1;
        break;
    case Browse::Previous:
        if (!beforeStart()) {
            const bool stoodPastEnd = pastEnd();
            if (run([this] { selection().movePrevious(); }))
                showCurrent();
            position_ = positionAfterStep(position_, -1, stoodPastEnd, !beforeStart());
        }
        break;
    case Browse::Next:
        if (!pastEnd()) {
            const bool stoodBeforeStart = beforeStart();
            if (run([this] { selection().moveNext(); }))
                showCurrent();
            position_ = positionAfterStep(position_, 1, stoodBeforeStart, !pastEnd());
        }
        break;
    case Browse::Last:
        if (!pastEnd() && run([this] { selection().moveLast(); }))
            showCurrent();
        position_ = total_;
        break;
    }
    clearGuess();
    return out;
}

void PracticeSession::chooseLevel(int row)
{
    itemCount_ = 1;
    clearGuess();
    solutionShown_ = false;
    // A level is a selection like a topic: Start keeps it, in order.
    inOrder_ = true;
    next_ = Next::InOrder;
    markedLevel_ = row;
    markedTopic_ = markedStart_ = -1;
    const LevelRow& level = levelTable()[std::size_t(row)];
    selection_.reset();
    selection_ = applySelection(database(), level.filter);
    levelText_ = level.label;
    takeCurrent(false);
    countSelection();
}

void PracticeSession::chooseTopic(int row)
{
    inOrder_ = true;
    clearGuess();
    solutionShown_ = false;
    next_ = Next::InOrder;
    markedTopic_ = row;
    markedLevel_ = markedStart_ = -1;
    selection_.reset();
    selection_ = applySelection(database(), topicTable()[std::size_t(row)].filter);
    takeCurrent();
    countSelection();
}

bool PracticeSession::chooseStartingPoint(int row)
{
    next_ = Next::InOrder;
    inOrder_ = true;
    const int point = points_.at(std::size_t(row));
    if (!moveToPosition(selection(), point))
        return false;
    takeCurrent();
    position_ = point;
    // The mark shows only a point that was found.
    markedStart_ = row;
    return true;
}

void PracticeSession::openDeveloperSelection(const QString& path)
{
    auto db = Database::open(path);
    auto set = developerSelection(*db);
    db_ = std::move(db);
    selection_ = std::move(set);
    // The level chosen before is no longer the selection in force.
    markedLevel_ = markedTopic_ = markedStart_ = -1;
    takeCurrent();
}

bool PracticeSession::answer(int option, const std::function<void(bool right)>& show)
{
    if (!answerable())
        return false;
    guess_ = option;
    const bool right = verdict().value_or(false);
    rightChosen_ = rightChosen_ || right;
    // Trying again on the same showing is practice on a memory already reviewed.
    const bool kept = clock_ && !std::exchange(tried_, true);
    const QDateTime answered = kept ? clock_() : QDateTime();
    // A letter read off the solution, on this showing or an earlier one, was not recalled.
    const bool recalled = right && !peeked_.count(item_->number);
    if (show)
        show(right);
    if (kept && recorder_.record(AnswerTask::Practice, item_->number, option, recalled, answered))
        notRemembered_ = true;
    return right;
}

void PracticeSession::showSolution()
{
    if (!answerable())
        return;
    solutionShown_ = true;
    peeked_.insert(item_->number);
}

bool PracticeSession::explanationShown() const
{
    return (solutionShown_ || rightChosen_) && item_ && !item_->explanation.isEmpty();
}

TeachingLine PracticeSession::teaching() const
{
    if (!item_)
        return {};
    const bool wrong = guess_ && !verdict().value_or(true);
    return teachingLine(item_->explanation, item_->notes, solutionShown_ || rightChosen_,
                        wrong ? guess_ : std::nullopt);
}

void PracticeSession::clearGuess()
{
    guess_.reset();
    rightChosen_ = false;
}

std::optional<bool> PracticeSession::verdict() const
{
    if (!guess_)
        return std::nullopt;
    const QString letter(QLatin1Char(char('A' + *guess_)));
    return item_ && item_->answer == letter;
}

Database& PracticeSession::database()
{
    if (!db_)
        db_ = Database::open(path_);
    return *db_;
}

Recordset& PracticeSession::selection() const
{
    if (!selection_)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("empty selection"));
    return *selection_;
}

bool PracticeSession::beforeStart() const { return !selection_ || selection_->bof(); }

bool PracticeSession::pastEnd() const { return !selection_ || selection_->eof(); }

void PracticeSession::takeCurrent(bool withLevel)
{
    newItem(questionOf(selection(), withLevel ? QuestionFields::Shown : QuestionFields::ShownWithoutLevel), withLevel);
}

void PracticeSession::newItem(const QuestionRecord& item, bool withLevel)
{
    item_ = item;
    ++itemSerial_;
    if (withLevel)
        levelText_ = QString::number(item.level);
    clearGuess();
    tried_ = false;
    solutionShown_ = false;
}

void PracticeSession::countSelection()
{
    Recordset& set = selection();
    set.moveLast();
    total_ = set.recordCount();
    set.moveFirst();
    position_ = 1;
}

} // namespace tq
