#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "toolkit/windowwatch.h"
#include "data/dberror.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

// What a step could not keep, the score, Evaluation and the link to the review.
namespace tq {

void TestScreen::tellNotices(const TestSession::Notices& notices)
{
    if (notices.failedItemNotSaved)
        tell(21, Exclamation);
    if (notices.resultsNotSaved)
        tell(239, Exclamation);
}

bool TestScreen::step(const std::function<void()>& steps)
{
    return runStep(steps, [this](const FileProblem& problem) { tell(problem.text, problem.style); });
}

// The message box runs its own event loop: the item's time must not run on
// under it, nor fire a second Next into this one.
void TestScreen::tell(int text, int style)
{
    const bool timed = countdownTimer->isActive();
    stopCountdown();
    ctx.services.messageBox(window(), ctx.text(text), style, screenTitle);
    if (timed)
        restartCountdown();
}

void TestScreen::showScore()
{
    answerFrame->hide();
    scoreFrame->show();
    startButton->show();
    setShown({sequentialNextButton, randomNextButton, sentenceLabel, itemDotLabel, itemNumberLabel,
              sentenceCountCaptionLabel, delayCaptionLabel, delayLabel, sentenceCountLabel}, false);
    for (std::size_t k = 0; k < fillerLabels.size(); ++k) {
        fillerLabels[k]->hide();
        letterLabels[k]->hide();
    }
    // The choices last for one test.
    session.clearSettings();
    showCheckMarks();
    delayLabel->clear();
    sentenceCountLabel->clear();
    const Score score = session.score();
    scoreLabel->setText(score.fraction);
    percentLabel->setText(score.percentText);
    itemView->announce(ctx.text(274) + QStringLiteral(": ") + score.fraction + QLatin1Char(' ') + score.percentText);
    // A test none of whose failed items could be saved leaves nothing to review.
    failedItemsLink->setVisible(session.failedItemsToReview());
    progressLink->show();
}

void TestScreen::evaluation()
{
    stopCountdown();
    countdownGauge->hide();
    // An item that cannot be logged still counts in the score.
    step([this] { tellNotices(session.evaluate()); });
    startingPointMenu->menuAction()->setEnabled(true);
    evaluationButton->hide();
    showScore();
}

void TestScreen::openFailedItems()
{
    // The links go with the score they stand beside, while the review is open.
    setShown({scoreFrame, failedItemsLink, progressLink}, false);
    ctx.screens.show(QStringLiteral("Review"));
    keepOnTop(window(), false);
    if (Screen* review = ctx.screens.find(QStringLiteral("Review")); review && review->window()) {
        keepOnTop(review->window(), true);
        // Back from the review, the learner finds the score and both links again.
        whenHidden(review->window(), window(), [this] { showScoreAgain(); });
    }
}

void TestScreen::showScoreAgain()
{
    // A test started meanwhile has its own screen.
    if (session.running() || !session.ended())
        return;
    setShown({scoreFrame, progressLink}, true);
    failedItemsLink->setVisible(session.failedItemsToReview());
}

} // namespace tq
