#include "testsession.h"

#include "randomsource.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/storednames.h"
#include "text/accesskey.h"

#include <QFileInfo>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

constexpr int kTickMs = 200;

} // namespace

TestSession::TestSession(RandomSource& random, std::function<QDateTime()> clock)
    : random_(random), clock_(std::move(clock))
{
}

TestSession::~TestSession() = default;

void TestSession::setFiles(const QString& bankPath, const QString& resultsPath)
{
    if (bankPath != bankPath_) {
        items_.reset();
        log_.reset();
        db_.reset();
    }
    bankPath_ = bankPath;
    resultsPath_ = resultsPath;
}

Database& TestSession::database()
{
    if (!db_)
        db_ = Database::open(bankPath_);
    return *db_;
}

// A file that was locked, missing or damaged works at the first Start after
// it is fit again. The first failure ends the step, so that a locked file
// makes no step wait twice.
bool TestSession::ready()
{
    if (!items_) {
        db_.reset();
        items_ = database().openDynaset(QLatin1String(stored::questionTable), true);
    }
    if (!log_)
        log_ = database().openDynaset(QLatin1String(stored::failedTable), false);
    // A file gone bad since the screen opened is neither tested on nor written.
    database().recheck();
    return !(items_->bof() && items_->eof());
}

TestSession::Notices TestSession::leave()
{
    const Notices notices = finish(TestEnding::Left);
    running_ = false;
    items_.reset();
    log_.reset();
    db_.reset();
    return notices;
}

void TestSession::chooseCount(int row)
{
    sentenceCount_ = 20 + 10 * row;
}

void TestSession::chooseDelay(int row)
{
    delayMs_ = 10000 * (row + 1);
}

void TestSession::chooseStartingPoint(int row)
{
    const StartRow& point = testStartTable()[std::size_t(row)];
    if (point.threshold)
        startCriterion_ = point.criterion();
    order_ = Order::InOrder;
    chosenStartRow_ = row;
    items_.reset();
    items_ = database().openDynaset(QLatin1String(stored::questionTable), true);
    // Without a criterion there is nothing to search for: the test starts at the first item.
    if (!startCriterion_.isEmpty())
        items_->findNext(startCriterion_);
}

void TestSession::clearSettings()
{
    sentenceCount_ = 0;
    delayMs_ = 0;
    order_ = Order::Random;
    chosenStartRow_ = -1;
}

TestSession::Notices TestSession::start()
{
    Notices notices;
    running_ = true;
    ended_ = false;
    itemCount_ = 1;
    itemNumber_ = 1;
    correctCount_ = 0;
    failedItemsSaved_ = 0;
    failedItemNotice_ = resultsNotice_ = false;
    guess_.reset();
    gaugeValue_ = 0;

    TestResult setup;
    setup.databaseFile = QFileInfo(bankPath_).fileName();
    setup.order = order_ == Order::InOrder ? TestOrder::Sequential : TestOrder::Random;
    if (order_ == Order::InOrder && chosenStartRow_ >= 0)
        setup.startingPoint = withoutAccessKey(testStartTable()[std::size_t(chosenStartRow_)].caption);
    setup.delaySeconds = delayMs_ / 1000;
    recorder_.begin(resultsPath_, setup, clock_());

    if (order_ == Order::InOrder) {
        showInOrder();
    } else {
        itemCount_ = 0;
        draw();
    }
    return notices;
}

TestSession::Notices TestSession::next()
{
    Notices notices = judge();
    if (testComplete(itemCount_, sentenceCount_)) {
        notices = finish(TestEnding::Count);
        return notices;
    }
    if (order_ == Order::InOrder) {
        stepInOrder();
        guess_.reset();
        itemNumber_ += 1;
        itemCount_ += 1;
        gaugeValue_ = 0;
    } else {
        draw();
    }
    return notices;
}

TestSession::Notices TestSession::evaluate()
{
    Notices notices;
    std::optional<DbError> unlogged;
    if (running_) {
        try {
            notices = judge();
        } catch (const DbError& error) {
            // The item cannot be logged; it still counts in the score.
            unlogged = error;
        }
    }
    const Notices finished = finish(testComplete(itemCount_, sentenceCount_) ? TestEnding::Count
                                                                              : TestEnding::Evaluation);
    notices.resultsNotSaved = notices.resultsNotSaved || finished.resultsNotSaved;
    if (unlogged)
        throw *unlogged;
    return notices;
}

QString TestSession::shown(const QString& text) const
{
    const QString cut = shownValue(text);
    return order_ == Order::Random ? QLatin1Char(' ') + cut : cut;
}

QString TestSession::guessText() const
{
    return guess_ ? QLatin1String(kLetters[*guess_]) : QStringLiteral("0");
}

bool TestSession::tick()
{
    if (gaugeValue_ >= delayMs_)
        return false;
    gaugeValue_ += gaugeValue_ < gaugeMax() - kTickMs ? kTickMs : kTickMs / 4;
    return true;
}

void TestSession::draw()
{
    const std::optional<QuestionRecord> drawn = draw_.draw(database(), random_);
    if (!drawn)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("no item to draw"));
    guess_.reset();
    itemCount_ += 1;
    newItem(*drawn);
}

void TestSession::stepInOrder()
{
    items_->moveNext();
    if (items_->eof())
        items_->moveFirst();
    showInOrder();
}

// The in-order items show as they are stored, also an unreadable row, which shows empty.
void TestSession::showInOrder()
{
    if (!items_ || !items_->hasCurrent()) {
        newItem(QuestionRecord{});
        return;
    }
    try {
        newItem(questionOf(*items_, QuestionFields::AsStored));
    } catch (const DbError&) {
        newItem(QuestionRecord{});
        throw;
    }
}

void TestSession::newItem(const QuestionRecord& item)
{
    item_ = item;
    ++itemSerial_;
}

// A wrong answer is logged before it is stored as judged: a locked or damaged
// file stops the step, so the item can be judged again once the file is fit.
TestSession::Notices TestSession::judge()
{
    Notices notices;
    const bool right = item_ && guess_ && item_->answer == QLatin1String(kLetters[*guess_]);
    if (right)
        correctCount_ += 1;
    else
        logFailedItem(notices);
    recordJudged(right, notices);
    guess_.reset();
    return notices;
}

void TestSession::logFailedItem(Notices& notices)
{
    const QuestionRecord item = item_.value_or(QuestionRecord{});
    const FailedItemRecord failed{guessText(), shown(item.sentence), shown(item.a), shown(item.b),
                                  shown(item.c), shown(item.d), item.solution, shownValue(item.answer),
                                  shownValue(item.explanation)};
    if (!log_) {
        notices.failedItemNotSaved = !std::exchange(failedItemNotice_, true);
        return;
    }
    try {
        saveFailedItem(*log_, failed);
        ++failedItemsSaved_;
    } catch (const DbError& error) {
        // A file that cannot be written lets the test go on.
        if (error.fileAtFault())
            throw;
        notices.failedItemNotSaved = !std::exchange(failedItemNotice_, true);
    }
}

void TestSession::recordJudged(bool right, Notices& notices)
{
    ItemResult result;
    result.guess = guessText();
    result.right = right;
    if (item_ && item_->number != 0) {
        result.number = item_->number;
        result.topicGroup = item_->topicGroup;
        result.topicKey = item_->topicKey;
        result.level = item_->level;
    }
    if (recorder_.itemJudged(result, clock_()) == TestRecorder::Outcome::Failed)
        notices.resultsNotSaved = !std::exchange(resultsNotice_, true);
}

TestSession::Notices TestSession::finish(TestEnding ending)
{
    Notices notices;
    if (ending != TestEnding::Left) {
        running_ = false;
        ended_ = true;
    }
    if (recorder_.finish(ending, clock_()) == TestRecorder::Outcome::Failed)
        notices.resultsNotSaved = !std::exchange(resultsNotice_, true);
    return notices;
}

} // namespace tq
