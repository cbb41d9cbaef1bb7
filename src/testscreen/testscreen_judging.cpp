#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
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
        tell(TextId::FailedItemsNotSaved, Exclamation);
    if (notices.resultsNotSaved)
        tell(TextId::ResultsNotSaved, Exclamation);
    // Evaluation counted an item the locked or damaged log did not take: the learner hears why.
    if (const auto problem = notices.failedItemFileProblem ? fileProblem(*notices.failedItemFileProblem)
                                                           : std::nullopt)
        tell(problem->text, problem->style);
}

bool TestScreen::step(const std::function<void()>& steps)
{
    return runStep(steps, [this](const FileProblem& problem) { tell(problem.text, problem.style); });
}

// The message box runs its own event loop: the item's time must not run on
// under it, nor fire a second Next into this one.
void TestScreen::tell(TextId text, int style)
{
    const bool timed = ui->countdownTimer->isActive();
    stopCountdown();
    ctx.services.messageBox(window(), ctx.text(text), style, screenTitle);
    if (timed)
        restartCountdown();
}

void TestScreen::showScore()
{
    ui->answerFrame->hide();
    ui->scoreFrame->show();
    ui->startButton->show();
    setShown({ui->sequentialNextButton, ui->randomNextButton, ui->sentenceLabel, ui->itemDotLabel, ui->itemNumberLabel,
              ui->sentenceCountCaptionLabel, ui->delayCaptionLabel, ui->delayLabel, ui->sentenceCountLabel}, false);
    for (std::size_t k = 0; k < ui->fillerLabels.size(); ++k) {
        ui->fillerLabels[k]->hide();
        ui->letterLabels[k]->hide();
    }
    // The choices last for one test.
    session.clearSettings();
    showCheckMarks();
    ui->delayLabel->clear();
    ui->sentenceCountLabel->clear();
    const Score score = session.score();
    ui->scoreLabel->setText(score.fraction);
    ui->percentLabel->setText(score.percentText);
    ui->itemView->announce(ctx.text(TextId::ScoreSpoken) + QStringLiteral(": ") + score.fraction + QLatin1Char(' ')
                           + score.percentText);
    // A test none of whose failed items could be saved leaves nothing to review.
    ui->failedItemsLink->setVisible(session.failedItemsToReview());
    ui->progressLink->show();
}

void TestScreen::evaluation()
{
    stopCountdown();
    ui->countdownGauge->hide();
    // An item that cannot be logged still counts, on screen and in the stored test alike.
    step([this] { tellNotices(session.evaluate()); });
    ui->startingPointMenu->menuAction()->setEnabled(true);
    ui->evaluationButton->hide();
    showScore();
}

void TestScreen::openFailedItems()
{
    // The links go with the score they stand beside, while the review is open.
    setShown({ui->scoreFrame, ui->failedItemsLink, ui->progressLink}, false);
    ctx.screens.show(QStringLiteral("Review"));
    keepOnTop(window(), false);
    ctx.screens.keepOnTop(QStringLiteral("Review"), true);
    // Back from the review, the learner finds the score and both links again.
    ctx.screens.whenHidden(QStringLiteral("Review"), window(), [this] { showScoreAgain(); });
}

void TestScreen::showScoreAgain()
{
    // A test started meanwhile has its own screen; a window on its way out has no score to show.
    if (!ui || session.running() || !session.ended())
        return;
    setShown({ui->scoreFrame, ui->progressLink}, true);
    ui->failedItemsLink->setVisible(session.failedItemsToReview());
}

} // namespace tq
