#include "testscreen.h"

#include "randomdraw.h"
#include "testrules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"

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
    for (BoundSource* source : {Data1, Data2}) {
        source->setDatabaseName(ctx.state.databasePath);
        try {
            source->refresh();
        } catch (const DbError&) {
            // Start tells the learner; the failed-items log tells at its first write.
        }
    }
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyTestTexts();
    showCheckMarks();
}

void TestScreen::unload()
{
    Timer1->stop();
    Timer2->stop();
    for (BoundSource* source : {Data1, Data2}) {
        try {
            source->close();
        } catch (const DbError&) {
            // Neither source holds typed text; nothing is lost.
        }
    }
    drawTable.reset();
}

bool TestScreen::databaseReady()
{
    if (!Data1->isOpen()) {
        ctx.services.messageBox(window(), ctx.text(17), Stop, screenTitle);
        return false;
    }
    if (Data1->recordset()->bof() && Data1->recordset()->eof()) {
        ctx.services.messageBox(window(), ctx.text(20), Exclamation, screenTitle);
        return false;
    }
    return true;
}

void TestScreen::start()
{
    if (!databaseReady())
        return;
    AppState& s = ctx.state;
    try {
        Label9->setText(QStringLiteral("0"));
        s.itemCount = 1;
        s.correctCount = 0;
        s.itemNumber = 1;
        failedItemsUnsavedTold = false;
        Command5->setVisible(s.sentenceCount == 0);
        Label22->setText(QString::number(s.itemNumber));
        Frame3D1->show();
        Frame3D2->hide();
        Command3->setText(ctx.text(3));
        Command3->hide();
        const bool sequential = sequentialMode == 1;
        Command2->setVisible(sequential);
        Command4->setVisible(!sequential);
        // A bound label must never change under a drawn item, timed or not.
        if (!sequential)
            mnuStart->menuAction()->setEnabled(false);
        setShown({Label12, Label13, Label14, Label15, Label16, Label11, Label22}, true);
        for (QLabel* l : letterLabels)
            l->show();
        Label17->hide();
        clearAnswer();
        if (s.delayMs > 0) {
            Timer1->setInterval(s.delayMs);
            Timer1->start();
            Gauge1->setGaugeMax(gaugeMaxFor(s.delayMs));
            Gauge1->setGaugeValue(0);
            Gauge1->show();
            Timer2->start();
        }
        // Start is hidden now; Enter must press Next, not whatever the focus fell on.
        focusNext();
        if (sequential) {
            // The labels may still hold a drawn item of an earlier test.
            Data1->showCurrent();
        } else {
            s.itemCount = 0;
            drawRandomItem();
        }
    } catch (const DbError&) {
        // A failing step ends Start where it stands.
    }
}

void TestScreen::drawRandomItem()
{
    try {
        std::shared_ptr<Database> db = Data1->database();
        if (!db)
            throw DbError(DbError::Kind::Open, QStringLiteral("test1 is not open"));
        drawTable = db->openTable(QStringLiteral("test1"));
        drawRandomRecord(*drawTable, ctx.services.random(), highestNumber);
        clearAnswer();
        ctx.state.itemCount += 1;
        Label22->setText(QString::number(ctx.state.itemCount));
        Label13->setText(shownInRandomMode(drawTable->field(QStringLiteral("mondat")).toString()));
        Label14->setText(shownInRandomMode(drawTable->field(QStringLiteral("a")).toString()));
        Label12->setText(shownInRandomMode(drawTable->field(QStringLiteral("b")).toString()));
        Label15->setText(shownInRandomMode(drawTable->field(QStringLiteral("c")).toString()));
        Label16->setText(shownInRandomMode(drawTable->field(QStringLiteral("d")).toString()));
        Label10->setText(drawTable->field(QStringLiteral("felelet2")).toString());
    } catch (const DbError&) {
        // No item drawn: the labels keep the previous item.
    }
}

void TestScreen::nextSequentialRecord()
{
    Data1->moveNext();
    if (Data1->eof())
        Data1->moveFirst();
}

void TestScreen::focusNext()
{
    if (!Command2->isHidden())
        Command2->setFocus();
    else if (!Command4->isHidden())
        Command4->setFocus();
}

void TestScreen::clearAnswer()
{
    Option3D[4]->setChecked(true);
}

void TestScreen::chooseAnswer(int k)
{
    Label9->setText(QLatin1String(kLetters[k]));
    focusNext();
}

void TestScreen::nextRandom()
{
    AppState& s = ctx.state;
    try {
        if (Command5->isHidden() && s.sentenceCount == 0)
            Command5->show();
        if (Timer1->isActive())
            Timer1->start();
        if (Timer2->isActive()) {
            Timer2->stop();
            Gauge1->setGaugeValue(0);
            Timer2->start();
        }
        judgeAnswer();
        if (!testComplete(s.itemCount, s.sentenceCount))
            drawRandomItem();
        else
            endTest();
    } catch (const DbError&) {
        // The item stays on screen.
    }
}

void TestScreen::nextSequential()
{
    AppState& s = ctx.state;
    try {
        if (Command5->isHidden() && s.sentenceCount == 0)
            Command5->show();
        if (Timer1->isActive())
            Timer1->start();
        judgeAnswer();
        if (testComplete(s.itemCount, s.sentenceCount)) {
            endTest();
            return;
        }
        nextSequentialRecord();
        clearAnswer();
        s.itemNumber += 1;
        Label22->setText(QString::number(s.itemNumber));
        s.itemCount += 1;
        Gauge1->setGaugeMax(gaugeMaxFor(s.delayMs));
        Gauge1->setGaugeValue(0);
        Timer2->start();
    } catch (const DbError&) {
        // The item stays on screen.
    }
}

void TestScreen::endTest()
{
    ctx.services.beep();
    Timer1->stop();
    Timer2->stop();
    Command5->show();
    Gauge1->hide();
    showScore();
}

void TestScreen::timer1Fired()
{
    ctx.services.beep();
    if (!Command2->isHidden())
        nextSequential();
    else if (!Command4->isHidden())
        nextRandom();
}

void TestScreen::timer2Tick()
{
    if (const std::optional<int> value = gaugeTick(Gauge1->gaugeValue(), Gauge1->gaugeMax(), ctx.state.delayMs))
        Gauge1->setGaugeValue(*value);
    else
        Timer2->stop();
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
