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
    const bool right = isCorrectAnswer(guessLabel->text(), correctLetterLabel->text());
    if (right)
        ctx.state.correctCount += 1;
    else
        logFailedItem();
    recordJudgedItem(right);
    guessLabel->setText(QStringLiteral("0"));
}

// The item's own record: the drawn one in random mode, itemSource's otherwise.
QVariant TestScreen::itemField(const char* name) const
{
    if (randomNextButton->isHidden())
        return itemSource->field(QLatin1String(name));
    if (drawTable)
        return drawTable->field(QLatin1String(name));
    throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("no item has been drawn"));
}

void TestScreen::logFailedItem()
{
    const QString solution = itemField(stored::solution).toString();
    const FailedItemRecord item{guessLabel->text(), sentenceLabel->text(),
                                fillerLabels[0]->text(), fillerLabels[1]->text(),
                                fillerLabels[2]->text(), fillerLabels[3]->text(),
                                solution, correctLetterLabel->text()};
    Recordset* log = failedItemsSource->isOpen() ? failedItemsSource->recordset() : nullptr;
    if (!log) {
        tellOnce(failedItemsUnsavedTold, 21);
        return;
    }
    try {
        saveFailedItem(*log, item);
        ++failedItemsSaved;
    } catch (const DbError& error) {
        // A locked or damaged file stops the step, so the item can be judged
        // again once the file is fit; a file that cannot be written lets the test go on.
        if (fileProblem(error))
            throw;
        tellOnce(failedItemsUnsavedTold, 21);
    }
}

void TestScreen::tellOnce(bool& told, int text)
{
    if (told)
        return;
    told = true;
    tell(text, Exclamation);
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
    finishRecordedTest(testComplete(s.itemCount, s.sentenceCount) ? TestEnding::Count : TestEnding::Evaluation);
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
    itemView->announce(ctx.text(274) + QStringLiteral(": ") + score.fraction + QLatin1Char(' ') + score.percentText);
    // A test none of whose failed items could be saved leaves nothing to review.
    failedItemsLink->setVisible(score.linkShown && failedItemsSaved > 0);
    progressLink->show();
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
    // The links go with the score they stand beside.
    setShown({scoreFrame, failedItemsLink, progressLink}, false);
    ctx.screens.show(QStringLiteral("Review"));
    keepOnTop(window(), false);
    if (Screen* review = ctx.screens.find(QStringLiteral("Review")); review && review->window())
        keepOnTop(review->window(), true);
}

} // namespace tq
