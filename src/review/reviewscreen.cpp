#include "reviewscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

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
    clearListedItems();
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
    positionLabel->setText(rs && rs->hasCurrent() ? QString::number(rs->absolutePosition()) : QString());
}

void ReviewScreen::start()
{
    bool anyListed = false;
    try {
        listFailedItems();
        anyListed = !listedRows.isEmpty();
    } catch (const DbError&) {
        // An empty or unreadable table holds nothing to review.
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
        failedItemsSource->moveNext();
        ctx.state.itemNumber = 1;
        itemNumberLabel->setText(QString::number(ctx.state.itemNumber));
        failedCountLabel->setText(QString::number(rowCount - 1));
        setShown({positionLabel, failedCountLabel, positionSeparatorLabel}, true);
        showPosition();
    } catch (const DbError&) {
        // The handler ends where the step failed.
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
    try {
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
    } catch (const DbError&) {
        // The handler ends where the step failed.
    }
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

// The browsing buttons never stand on the placeholder row (position 0) and
// never move past the last row.
void ReviewScreen::first()
{
    try {
        if (!failedItemsSource->isOpen() || failedItemsSource->bof())
            return;
        failedItemsSource->moveFirst();
        failedItemsSource->moveNext();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

void ReviewScreen::previous()
{
    try {
        const Recordset* rs = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
        if (!rs || !rs->hasCurrent() || rs->absolutePosition() <= 1)
            return;
        failedItemsSource->movePrevious();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

void ReviewScreen::next()
{
    try {
        const Recordset* rs = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
        if (!rs || !rs->hasCurrent() || rs->absolutePosition() >= rowCount - 1)
            return;
        failedItemsSource->moveNext();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

void ReviewScreen::last()
{
    try {
        if (pastEnd())
            return;
        failedItemsSource->moveLast();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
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
    for (rs->moveNext(); !rs->eof(); rs->moveNext())
        rows << rs->rowid();
    listedRows = rows;
}

// Every listed item goes in one transaction: a refused delete keeps them all,
// and one durable write serves any number of items.
void ReviewScreen::clearListedItems()
{
    if (listedRows.isEmpty() || !failedItemsSource->isOpen())
        return;
    try {
        tq::clearFailedItems(*failedItemsSource->database(), listedRows);
        listedRows.clear();
    } catch (const DbError&) {
        // What could not be deleted stays for the next review.
    }
}

void ReviewScreen::close()
{
    startButton->setText(ctx.text(2));
    clearListedItems();
    setShown({rightBox, wrongBox, solutionLetterLabel, solutionSentenceLabel}, false);
    if (Screen* test = ctx.screens.find(QStringLiteral("Test")); test && test->window())
        keepOnTop(test->window(), true);
    ctx.screens.unload(name());
}

} // namespace tq
