#include "reviewscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

void setShown(const std::array<QLabel*, 4>& labels, bool shown)
{
    for (QLabel* l : labels)
        l->setVisible(shown);
}

} // namespace

ReviewScreen::ReviewScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Review")) {}

ReviewScreen::~ReviewScreen() = default;

void ReviewScreen::load()
{
    failedItemsSource->setDatabaseName(ctx.state.databasePath);
    listedRows.clear();
    closeHandledItems = false;
    try {
        failedItemsSource->refresh();
    } catch (const DbError&) {
        // Start reads the table again and says when there is nothing to review.
    }
    centreOnScreen(window());
    applyReviewTexts();
    screenTitle = ctx.text(66);
}

// Loaded hidden on the way to the Test screen, the review has listed nothing,
// and closing it then deletes nothing.
void ReviewScreen::unload()
{
    if (closeHandledItems)
        return;
    try {
        clearListedItems();
    } catch (const DbError&) {
        // What could not be deleted stays for the next review.
    }
}

bool ReviewScreen::pastEnd() const
{
    return !failedItemsSource->isOpen() || failedItemsSource->eof();
}

void ReviewScreen::clearAnswer()
{
    itemView->clearAnswer();
}

void ReviewScreen::showPosition()
{
    // Past the last row there is no position to show.
    const Recordset* rs = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
    positionLabel->setText(rs && rs->hasCurrent() ? QString::number(rs->absolutePosition() + 1 - firstItemRow)
                                                  : QString());
}

void ReviewScreen::start()
{
    bool anyListed = false;
    try {
        listFailedItems();
        anyListed = !listedRows.isEmpty();
    } catch (const DbError& error) {
        // A file that does not open or cannot be read says why; an empty
        // table holds nothing to review.
        if (tellUnreadable(error))
            return;
    }
    if (!anyListed) {
        ctx.services.messageBox(window(), ctx.text(200), Information, screenTitle);
        return;
    }
    startButton->hide();
    setShown({firstButton, previousButton, nextButton, browseNextButton, closeButton, lastButton, solutionButton},
             true);
    nextButton->setFocus();
    setDefaultButton(window(), nextButton);
    setShown({answerFrame, sentenceLabel, itemDotLabel, guessCaptionLabel, itemNumberLabel, guessLabel}, true);
    setShown(fillerLabels, true);
    setShown(letterLabels, true);
    clearAnswer();
    try {
        failedItemsSource->moveFirst();
        if (firstItemRow == 1)
            failedItemsSource->moveNext();
        ctx.state.itemNumber = 1;
        itemNumberLabel->setText(QString::number(ctx.state.itemNumber));
        failedCountLabel->setText(QString::number(rowCount - firstItemRow));
        setShown({positionLabel, failedCountLabel, positionSeparatorLabel}, true);
        showPosition();
    } catch (const DbError& error) {
        // The handler ends where the step failed.
        tellFileProblem(ctx, window(), screenTitle, error);
    }
}

void ReviewScreen::answer(int k)
{
    // Keys pressed while no item is shown light nothing.
    if (answerFrame->isHidden())
        return;
    newAnswerLabel->setText(QLatin1String(kLetters[k]));
    itemView->showVerdict(newAnswerLabel->text() == rightLetterLabel->text());
}

void ReviewScreen::solution()
{
    itemView->showSolution();
    nextButton->setFocus();
}

void ReviewScreen::replayNext()
{
    guarded([this] {
        if (!pastEnd()) {
            failedItemsSource->moveNext();
            if (!failedItemsSource->eof()) {
                clearAnswer();
                ctx.state.itemNumber += 1;
                itemNumberLabel->setText(QString::number(ctx.state.itemNumber));
                setShown({rightBox, wrongBox, solutionLetterLabel, solutionSentenceLabel}, false);
                showPosition();
                return;
            }
        }
        endOfReplay();
    });
}

void ReviewScreen::endOfReplay()
{
    ctx.services.messageBox(window(), ctx.text(84), Information, screenTitle);
    answerFrame->hide();
    startButton->setText(ctx.text(3));
    startButton->show();
    // The focus leaves the hidden Next for Restart, so that a further Enter never reaches Close.
    startButton->setFocus();
    setDefaultButton(window(), nullptr);
    setShown({firstButton, previousButton, nextButton, browseNextButton, lastButton, solutionButton}, false);
    setShown({sentenceLabel, rightBox, wrongBox, solutionLetterLabel, solutionSentenceLabel, guessCaptionLabel,
              guessLabel, itemDotLabel, itemNumberLabel},
             false);
    setShown(fillerLabels, false);
    setShown(letterLabels, false);
    showPosition();
}

void ReviewScreen::moved()
{
    rightBox->hide();
    wrongBox->hide();
    clearAnswer();
    nextButton->setFocus();
    showPosition();
}

// A failing step ends the handler there; a damaged or locked file says why.
void ReviewScreen::guarded(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const DbError& error) {
        tellFileProblem(ctx, window(), screenTitle, error);
    }
}

// The browsing buttons never stand on the placeholder row (position 0) and
// never move past the last row.
void ReviewScreen::first()
{
    guarded([this] {
        if (!failedItemsSource->isOpen() || failedItemsSource->bof())
            return;
        failedItemsSource->moveFirst();
        if (firstItemRow == 1)
            failedItemsSource->moveNext();
        moved();
    });
}

void ReviewScreen::previous()
{
    guarded([this] {
        const Recordset* rs = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
        if (!rs || !rs->hasCurrent() || rs->absolutePosition() <= firstItemRow)
            return;
        failedItemsSource->movePrevious();
        moved();
    });
}

void ReviewScreen::next()
{
    guarded([this] {
        const Recordset* rs = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
        if (!rs || !rs->hasCurrent() || rs->absolutePosition() >= rowCount - 1)
            return;
        failedItemsSource->moveNext();
        moved();
    });
}

void ReviewScreen::last()
{
    guarded([this] {
        if (pastEnd())
            return;
        failedItemsSource->moveLast();
        moved();
    });
}

// Reads hiba1 anew: the replay lists every failed item written before Start,
// and Close deletes exactly those.
void ReviewScreen::listFailedItems()
{
    failedItemsSource->refresh();
    Recordset* rs = failedItemsSource->recordset();
    rs->moveLast();
    rowCount = rs->recordCount();
    QList<qint64> rows;
    rs->moveFirst();
    // Only a first row that looks like the placeholder is one.
    firstItemRow = !rs->eof() && isPlaceholder(failedItemOf(*rs)) ? 1 : 0;
    if (firstItemRow == 1)
        rs->moveNext();
    for (; !rs->eof(); rs->moveNext())
        rows << rs->rowid();
    listedRows = rows;
}

// Every listed item goes in one transaction: a refused delete keeps them all,
// and one durable write serves any number of items.
void ReviewScreen::clearListedItems()
{
    if (listedRows.isEmpty() || !failedItemsSource->isOpen())
        return;
    tq::clearFailedItems(*failedItemsSource->database(), listedRows);
    listedRows.clear();
}

// A table that does not open is named and one that opens but cannot be read
// says why; an empty one is not worth a word. True when something was said.
bool ReviewScreen::tellUnreadable(const DbError& error)
{
    if (!fileProblem(error) && failedItemsSource->isOpen())
        return false;
    tellOpenFailure(ctx, window(), screenTitle, error, ctx.state.databasePath, Stop);
    return true;
}

void ReviewScreen::close()
{
    startButton->setText(ctx.text(2));
    // What cannot be deleted stays for the next review.
    guarded([this] {
        if (!closeHandledItems)
            clearListedItems();
    });
    // The unload step must not try again: a locked file would keep the learner waiting twice.
    closeHandledItems = true;
    setShown({rightBox, wrongBox, solutionLetterLabel, solutionSentenceLabel}, false);
    if (Screen* test = ctx.screens.find(QStringLiteral("Test")); test && test->window())
        keepOnTop(test->window(), true);
    ctx.screens.unload(name());
}

} // namespace tq
