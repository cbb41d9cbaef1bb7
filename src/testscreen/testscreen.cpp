#include "testscreen.h"

#include "randomdraw.h"
#include "testrules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/storednames.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

} // namespace

TestScreen::TestScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Test")) {}

TestScreen::~TestScreen() = default;

void TestScreen::setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

void TestScreen::load()
{
    // The sources open at the first Start (or starting point), the step that
    // can tell the learner why a file does not open: a locked file then costs
    // one wait, not one here and one there.
    for (BoundSource* source : {itemSource, failedItemsSource})
        source->setDatabaseName(ctx.state.databasePath);
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyTestTexts();
    showCheckMarks();
}

void TestScreen::unload()
{
    countdownTimer->stop();
    gaugeTimer->stop();
    finishRecordedTest(TestEnding::Left);
    for (BoundSource* source : {itemSource, failedItemsSource}) {
        try {
            source->close();
        } catch (const DbError&) {
            // Neither source holds typed text; nothing is lost.
        }
    }
    drawTable.reset();
}

// Opens the sources that are not open yet, or did not open before: a file
// that was locked, missing or damaged works at the first Start after it is
// fit again. The first failure ends the step, so that a locked file makes no
// step wait twice.
void TestScreen::openSources()
{
    for (BoundSource* source : {itemSource, failedItemsSource})
        if (!source->isOpen())
            source->refresh();
}

bool TestScreen::databaseReady()
{
    try {
        openSources();
        // A file gone bad since the screen opened is neither tested on nor written.
        itemSource->database()->recheck();
        if (itemSource->recordset()->bof() && itemSource->recordset()->eof()) {
            ctx.services.messageBox(window(), ctx.text(20), Exclamation, screenTitle);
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
    if (!databaseReady())
        return;
    AppState& s = ctx.state;
    try {
        guessLabel->setText(QStringLiteral("0"));
        s.itemCount = 1;
        s.correctCount = 0;
        s.itemNumber = 1;
        failedItemsUnsavedTold = false;
        beginRecordedTest();
        failedItemsSaved = 0;
        evaluationButton->setVisible(s.sentenceCount == 0);
        itemNumberLabel->setText(QString::number(s.itemNumber));
        answerFrame->show();
        scoreFrame->hide();
        startButton->setText(ctx.text(3));
        startButton->hide();
        const bool sequential = sequentialMode == 1;
        sequentialNextButton->setVisible(sequential);
        randomNextButton->setVisible(!sequential);
        // A bound label must never change under a drawn item, timed or not.
        if (!sequential)
            startingPointMenu->menuAction()->setEnabled(false);
        setShown({sentenceLabel, itemDotLabel, itemNumberLabel}, true);
        for (std::size_t k = 0; k < fillerLabels.size(); ++k) {
            fillerLabels[k]->show();
            letterLabels[k]->show();
        }
        setShown({failedItemsLink, progressLink}, false);
        clearAnswer();
        if (s.delayMs > 0) {
            countdownTimer->setInterval(s.delayMs);
            countdownTimer->start();
            countdownGauge->setGaugeMax(gaugeMaxFor(s.delayMs));
            countdownGauge->setTimeAllowed(s.delayMs);
            countdownGauge->setGaugeValue(0);
            countdownGauge->show();
            gaugeTimer->start();
        }
        // Start is hidden now; Enter must press Next, not whatever the focus fell on.
        focusNext();
        if (sequential) {
            // The labels may still hold a drawn item of an earlier test.
            itemSource->showCurrent();
        } else {
            s.itemCount = 0;
            drawRandomItem();
        }
    } catch (const DbError& error) {
        // A failing step ends Start where it stands.
        tellFileProblem(error);
    }
}

void TestScreen::drawRandomItem()
{
    try {
        std::shared_ptr<Database> db = itemSource->database();
        if (!db)
            throw DbError(DbError::Kind::Open, QLatin1String(stored::questionTable) + QStringLiteral(" is not open"));
        drawTable = db->openTable(QLatin1String(stored::questionTable));
        drawRandomRecord(*drawTable, ctx.services.random(), highestNumber);
        clearAnswer();
        ctx.state.itemCount += 1;
        itemNumberLabel->setText(QString::number(ctx.state.itemCount));
        const auto shown = [this](const char* field) {
            return shownInRandomMode(shownValue(drawTable->field(QLatin1String(field)).toString()));
        };
        sentenceLabel->setText(shown(stored::sentence));
        for (std::size_t k = 0; k < fillerLabels.size(); ++k)
            fillerLabels[k]->setText(shown(stored::fillers[k]));
        correctLetterLabel->setText(drawTable->field(QLatin1String(stored::answer)).toString());
        itemView->itemChanged();
    } catch (const DbError& error) {
        // No item drawn: the labels keep the previous item.
        tellFileProblem(error);
    }
}

void TestScreen::nextSequentialRecord()
{
    itemSource->moveNext();
    if (itemSource->eof())
        itemSource->moveFirst();
}

void TestScreen::focusNext()
{
    if (!sequentialNextButton->isHidden())
        sequentialNextButton->setFocus();
    else if (!randomNextButton->isHidden())
        randomNextButton->setFocus();
}

void TestScreen::clearAnswer()
{
    noAnswerButton->setChecked(true);
}

void TestScreen::chooseAnswer(int k)
{
    guessLabel->setText(QLatin1String(kLetters[k]));
    focusNext();
}

void TestScreen::nextRandom()
{
    AppState& s = ctx.state;
    try {
        if (evaluationButton->isHidden() && s.sentenceCount == 0)
            evaluationButton->show();
        if (countdownTimer->isActive())
            countdownTimer->start();
        if (gaugeTimer->isActive()) {
            gaugeTimer->stop();
            countdownGauge->setGaugeValue(0);
            gaugeTimer->start();
        }
        judgeAnswer();
        if (!testComplete(s.itemCount, s.sentenceCount))
            drawRandomItem();
        else
            endTest();
    } catch (const DbError& error) {
        // The item stays on screen.
        tellFileProblem(error);
    }
}

void TestScreen::nextSequential()
{
    AppState& s = ctx.state;
    try {
        if (evaluationButton->isHidden() && s.sentenceCount == 0)
            evaluationButton->show();
        if (countdownTimer->isActive())
            countdownTimer->start();
        judgeAnswer();
        if (testComplete(s.itemCount, s.sentenceCount)) {
            endTest();
            return;
        }
        nextSequentialRecord();
        clearAnswer();
        s.itemNumber += 1;
        itemNumberLabel->setText(QString::number(s.itemNumber));
        s.itemCount += 1;
        countdownGauge->setGaugeMax(gaugeMaxFor(s.delayMs));
        countdownGauge->setGaugeValue(0);
        gaugeTimer->start();
    } catch (const DbError& error) {
        // The item stays on screen.
        tellFileProblem(error);
    }
}

void TestScreen::endTest()
{
    ctx.services.beep();
    countdownTimer->stop();
    gaugeTimer->stop();
    evaluationButton->show();
    countdownGauge->hide();
    showScore();
}

void TestScreen::countdownTimeout()
{
    ctx.services.beep();
    if (!sequentialNextButton->isHidden())
        nextSequential();
    else if (!randomNextButton->isHidden())
        nextRandom();
}

void TestScreen::gaugeTimerTick()
{
    if (const std::optional<int> value =
            gaugeTick(countdownGauge->gaugeValue(), countdownGauge->gaugeMax(), ctx.state.delayMs))
        countdownGauge->setGaugeValue(*value);
    else
        gaugeTimer->stop();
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
    ctx.state.delayMs = 0;
    sequentialMode = 0;
    chosenStartRow = -1;
    ctx.state.sentenceCount = 0;
}

} // namespace tq
