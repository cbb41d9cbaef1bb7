#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "results/resultsstore.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tq {

TestScreen::TestScreen(AppContext& ctx)
    : Screen(ctx, QStringLiteral("Test")),
      session(ctx.services.random(), [&services = ctx.services] { return services.now(); })
{
}

TestScreen::~TestScreen() = default;

void TestScreen::load()
{
    // The files open at the first Start (or starting point), the step that
    // can tell the learner why a file does not open: a locked file then costs
    // one wait, not one here and one there.
    session.setFiles(ctx.state.databasePath, resultsStorePath(ctx.folder));
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyTestTexts();
    fillStartingPoints();
    showCheckMarks();
}

void TestScreen::unload()
{
    stopCountdown();
    tellNotices(session.leave());
    ui.reset();
}

bool TestScreen::databaseReady()
{
    try {
        if (!session.ready()) {
            ctx.services.messageBox(window(), ctx.text(TextId::DatabaseEmpty), Exclamation, screenTitle);
            return false;
        }
        return true;
    } catch (const DbError& error) {
        tellOpenFailure(ctx, window(), screenTitle, error, ctx.state.databasePath, Stop);
        return false;
    }
}

void TestScreen::start()
{
    session.setFiles(ctx.state.databasePath, resultsStorePath(ctx.folder));
    if (!databaseReady())
        return;
    // A first item that cannot be read still starts the test; the failure is told once the window stands.
    std::optional<DbError> failure;
    TestSession::Notices notices;
    try {
        notices = session.start();
    } catch (const DbError& error) {
        failure = error;
    }
    ui->evaluationButton->setVisible(session.sentenceCount() == 0);
    ui->answerFrame->show();
    ui->scoreFrame->hide();
    ui->startButton->setText(ctx.text(TextId::RestartButton));
    const bool inOrder = session.order() == TestSession::Order::InOrder;
    ui->sequentialNextButton->setVisible(inOrder);
    ui->randomNextButton->setVisible(!inOrder);
    // Start is hidden now; Enter must press Next, not whatever the focus fell
    // on. The focus goes there before Start hides, so that it moves once.
    focusNext();
    ui->startButton->hide();
    // A drawn item must never change under a starting point, timed or not.
    if (!inOrder)
        ui->startingPointMenu->menuAction()->setEnabled(false);
    setShown({ui->sentenceLabel, ui->itemDotLabel, ui->itemNumberLabel}, true);
    for (std::size_t k = 0; k < ui->fillerLabels.size(); ++k) {
        ui->fillerLabels[k]->show();
        ui->letterLabels[k]->show();
    }
    setShown({ui->failedItemsLink, ui->progressLink}, false);
    if (session.delayMs() > 0) {
        ui->countdownTimer->setInterval(session.delayMs());
        ui->countdownGauge->setTimeAllowed(session.delayMs());
        ui->countdownGauge->show();
        restartCountdown();
    }
    refresh();
    tellNotices(notices);
    if (const auto problem = failure ? fileProblem(*failure) : std::nullopt)
        tell(problem->text, problem->style);
}

void TestScreen::next()
{
    if (session.sentenceCount() == 0)
        ui->evaluationButton->show();
    if (session.delayMs() > 0)
        restartCountdown();
    // A failing step leaves the item on screen.
    step([this] { tellNotices(session.next()); });
    refresh();
    if (session.ended())
        endTest();
}

void TestScreen::restartCountdown()
{
    session.restartCountdown();
    ui->countdownGauge->setGaugeMax(session.gaugeMax());
    ui->countdownGauge->setGaugeValue(session.gaugeValue());
    ui->countdownTimer->start();
    ui->gaugeTimer->start();
}

void TestScreen::stopCountdown()
{
    ui->countdownTimer->stop();
    ui->gaugeTimer->stop();
}

void TestScreen::endTest()
{
    ctx.services.beep();
    stopCountdown();
    ui->evaluationButton->show();
    ui->countdownGauge->hide();
    showScore();
}

void TestScreen::countdownTimeout()
{
    ctx.services.beep();
    if (!session.running())
        return;
    ui->itemView->announceWithNext(ctx.text(TextId::TimeIsUp));
    next();
}

void TestScreen::gaugeTimerTick()
{
    Gauge* gauge = ui->countdownGauge;
    const int before = gauge->secondsLeft();
    if (session.tick())
        gauge->setGaugeValue(session.gaugeValue());
    else
        ui->gaugeTimer->stop();
    const int left = gauge->secondsLeft();
    if (left != before && timeLeftIsSpoken(left, gauge->timeAllowed() / 1000))
        ui->itemView->announce(ctx.text(TextId::SecondsLeftSpoken).arg(left));
}

void TestScreen::refresh()
{
    ui->itemNumberLabel->setText(QString::number(session.itemNumber()));
    ui->guessLabel->setText(session.guessText());
    if (!session.guess())
        ui->noAnswerButton->setChecked(true);
    // A new item is shown and spoken once, however often the window is redrawn.
    const auto& item = session.item();
    if (!item || session.itemSerial() == shownItemSerial)
        return;
    shownItemSerial = session.itemSerial();
    ui->sentenceLabel->setText(session.shown(item->sentence));
    for (int k = 0; k < 4; ++k)
        ui->fillerLabels[std::size_t(k)]->setText(session.shown(item->filler(k)));
    ui->correctLetterLabel->setText(shownValue(item->answer));
    ui->itemView->itemChanged();
}

void TestScreen::focusNext()
{
    if (!session.running())
        return;
    if (session.order() == TestSession::Order::InOrder)
        ui->sequentialNextButton->setFocus();
    else
        ui->randomNextButton->setFocus();
}

void TestScreen::chooseAnswer(int k)
{
    session.choose(k);
    ui->guessLabel->setText(session.guessText());
    focusNext();
}

void TestScreen::leaveTo(const QString& screen)
{
    ctx.screens.show(screen);
    ctx.screens.unload(name());
}

void TestScreen::closeScreen()
{
    ctx.screens.show(QStringLiteral("MainMenu"));
    ctx.screens.unload(QStringLiteral("Review"));
    ctx.screens.unload(name());
    session.clearSettings();
}

} // namespace tq
