#include "testscreen.h"

#include "scoring.h"
#include "testrules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/storednames.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// Judging, the failed-items log, the score, Evaluation and the link to the review.
namespace tq {

void TestScreen::judgeAnswer()
{
    if (isCorrectAnswer(guessLabel->text(), correctLetterLabel->text()))
        ctx.state.correctCount += 1;
    else
        logFailedItem();
    guessLabel->setText(QStringLiteral("0"));
}

void TestScreen::logFailedItem()
{
    // The item's own record: the drawn one in random mode, itemSource's otherwise.
    QString solution;
    if (randomNextButton->isHidden())
        solution = itemSource->field(QLatin1String(stored::solution)).toString();
    else if (drawTable)
        solution = drawTable->field(QLatin1String(stored::solution)).toString();
    else
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("no item has been drawn"));
    const FailedItemRecord item{guessLabel->text(), sentenceLabel->text(),
                                fillerLabels[0]->text(), fillerLabels[1]->text(),
                                fillerLabels[2]->text(), fillerLabels[3]->text(),
                                solution, correctLetterLabel->text()};
    Recordset* log = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
    if (!log) {
        tellFailedItemsUnsaved();
        return;
    }
    try {
        saveFailedItem(*log, item);
    } catch (const DbError& error) {
        // A locked or damaged file stops the step, so the item can be judged
        // again once the file is fit; a file that cannot be written lets the test go on.
        if (fileProblem(error))
            throw;
        tellFailedItemsUnsaved();
    }
}

void TestScreen::tellFailedItemsUnsaved()
{
    if (failedItemsUnsavedTold)
        return;
    failedItemsUnsavedTold = true;
    tell(21, Exclamation);
}

bool TestScreen::tellFileProblem(const DbError& error)
{
    const auto problem = fileProblem(error);
    if (problem)
        tell(problem->text, problem->style);
    return problem.has_value();
}

// The message box runs its own event loop: the item's time must not run on
// under it, nor fire a second Next into this one.
void TestScreen::tell(int text, int style)
{
    const bool timed = countdownTimer->isActive();
    const bool ticking = gaugeTimer->isActive();
    countdownTimer->stop();
    gaugeTimer->stop();
    ctx.services.messageBox(window(), ctx.text(text), style, screenTitle);
    if (timed)
        countdownTimer->start();
    if (ticking) {
        countdownGauge->setGaugeValue(0);
        gaugeTimer->start();
    }
}

void TestScreen::showScore()
{
    AppState& s = ctx.state;
    answerFrame->hide();
    scoreFrame->show();
    startButton->show();
    setShown({sequentialNextButton, randomNextButton, sentenceLabel, itemDotLabel, itemNumberLabel,
              sentenceCountCaptionLabel, delayCaptionLabel, delayLabel, sentenceCountLabel}, false);
    for (std::size_t k = 0; k < fillerLabels.size(); ++k) {
        fillerLabels[k]->hide();
        letterLabels[k]->hide();
    }
    s.delayMs = 0;
    s.sentenceCount = 0;
    sequentialMode = 0;
    chosenStartRow = -1;
    showCheckMarks();
    delayLabel->clear();
    sentenceCountLabel->clear();
    const Score score = scoreFor(s.correctCount, s.itemCount);
    s.scorePercent = score.percent;
    scoreLabel->setText(score.fraction);
    percentLabel->setText(score.percentText);
    failedItemsLink->setVisible(score.linkShown);
}

void TestScreen::evaluation()
{
    countdownTimer->stop();
    gaugeTimer->stop();
    countdownGauge->hide();
    if (!sequentialNextButton->isHidden() || !randomNextButton->isHidden()) {
        try {
            judgeAnswer();
        } catch (const DbError& error) {
            // The item cannot be logged; it still counts in the score.
            tellFileProblem(error);
        }
    }
    startingPointMenu->menuAction()->setEnabled(true);
    evaluationButton->hide();
    showScore();
}

void TestScreen::openFailedItems()
{
    scoreFrame->hide();
    failedItemsLink->hide();
    ctx.screens.show(QStringLiteral("Review"));
    keepOnTop(window(), false);
    if (Screen* review = ctx.screens.find(QStringLiteral("Review")); review && review->window())
        keepOnTop(review->window(), true);
}

} // namespace tq
