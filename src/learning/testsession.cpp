#include "testsession.h"

#include "randomsource.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/selections.h"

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
        points_.reset();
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
    const bool inOrder = order_ == Order::InOrder;
    if (!items_ && !log_)
        db_.reset();
    bool empty = false;
    // Only a test in order walks the items by their order keys; a random one
    // draws by running number, so its Start never reads the whole bank.
    if (inOrder && !items_) {
        try {
            items_ = itemsInOrder(database());
        } catch (const DbError& error) {
            if (error.kind() != DbError::Kind::NoCurrentRow)
                throw;
            empty = true;
        }
    }
    if (!log_)
        log_ = openFailedItemsLog(database());
    // A file gone bad since the screen opened is neither tested on nor written.
    database().recheck();
    if (!inOrder)
        return hasAnyItem(database());
    return !empty && items_ && !(items_->bof() && items_->eof());
}

const std::vector<int>& TestSession::startingPoints()
{
    if (!points_)
        points_ = tq::startingPoints(bankSize(database()));
    return *points_;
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
    order_ = Order::InOrder;
    chosenStartRow_ = row;
    const int position = startingPoints().at(std::size_t(row));
    items_.reset();
    items_ = itemsInOrder(database());
    moveToPosition(*items_, position);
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
    // Each item put on screen counts itself.
    itemCount_ = 0;
    itemNumber_ = 0;
    correctCount_ = 0;
    judgedCount_ = 0;
    judged_ = false;
    item_.reset();
    failedItemsSaved_ = 0;
    drawnInTest_.clear();
    failedItemNotice_ = resultsNotice_ = false;
    guess_.reset();
    gaugeValue_ = 0;

    TestResult setup;
    setup.databaseFile = QFileInfo(bankPath_).fileName();
    setup.order = order_ == Order::InOrder ? TestOrder::Sequential : TestOrder::Random;
    if (order_ == Order::InOrder && chosenStartRow_ >= 0)
        setup.startingPoint = QString::number(startingPoints().at(std::size_t(chosenStartRow_)));
    setup.delaySeconds = delayMs_ / 1000;
    recorder_.begin(resultsPath_, setup, clock_());

    if (order_ == Order::InOrder)
        showInOrder();
    else
        draw();
    return notices;
}

void TestSession::choose(int option)
{
    // Before Start, after the end, and on an item already judged, a letter is no answer.
    if (running_ && item_ && !judged_)
        guess_ = option;
}

TestSession::Notices TestSession::next()
{
    Notices notices = judge();
    if (testComplete(itemCount_, sentenceCount_)) {
        const Notices finished = finish(TestEnding::Count);
        notices.resultsNotSaved = notices.resultsNotSaved || finished.resultsNotSaved;
        return notices;
    }
    if (order_ == Order::InOrder) {
        stepInOrder();
        gaugeValue_ = 0;
    } else {
        draw();
    }
    return notices;
}

TestSession::Notices TestSession::evaluate()
{
    Notices notices;
    if (running_)
        notices = judge(true);
    const Notices finished = finish(testComplete(itemCount_, sentenceCount_) ? TestEnding::Count
                                                                              : TestEnding::Evaluation);
    notices.resultsNotSaved = notices.resultsNotSaved || finished.resultsNotSaved;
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
    // A test never repeats an item while the bank has one it has not shown.
    const std::optional<QuestionRecord> drawn = draw_.draw(database(), random_, drawnInTest_);
    if (!drawn)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("no item to draw"));
    // Every item shown: a new round begins.
    if (drawnInTest_.count(drawn->number))
        drawnInTest_.clear();
    drawnInTest_.insert(drawn->number);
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

// An item on screen is one more item of the test, also one shown empty
// because its row cannot be read.
void TestSession::newItem(const QuestionRecord& item)
{
    item_ = item;
    ++itemSerial_;
    ++itemCount_;
    ++itemNumber_;
    judged_ = false;
    guess_.reset();
}

// A wrong answer is logged before it is stored as judged: a locked or damaged
// file stops the step, so the item can be judged again once the file is fit.
// The score and the stored test both count here and nowhere else.
TestSession::Notices TestSession::judge(bool countUnlogged)
{
    Notices notices;
    if (!item_ || judged_)
        return notices;
    const bool right = guess_ && item_->answer == QLatin1String(kLetters[*guess_]);
    if (!right) {
        try {
            logFailedItem(notices);
        } catch (const DbError& error) {
            if (!countUnlogged)
                throw;
            notices.failedItemFileProblem = error;
        }
    }
    judged_ = true;
    judgedCount_ += 1;
    if (right)
        correctCount_ += 1;
    recordJudged(right, notices);
    guess_.reset();
    return notices;
}

void TestSession::logFailedItem(Notices& notices)
{
    const QuestionRecord item = item_.value_or(QuestionRecord{});
    // Stored as the item holds it, without the blank a random-order test shows in front.
    const FailedItemRecord failed{guessText(), shownValue(item.sentence), shownValue(item.a), shownValue(item.b),
                                  shownValue(item.c), shownValue(item.d), item.solution, shownValue(item.answer),
                                  shownValue(item.explanation), item.identity, item.notes};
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
