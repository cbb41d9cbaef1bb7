#include "testscreen.h"

#include "scoring.h"
#include "testrules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"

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
    if (isCorrectAnswer(Label9->text(), Label10->text()))
        ctx.state.correctCount += 1;
    else
        logFailedItem();
    Label9->setText(QStringLiteral("0"));
}

void TestScreen::logFailedItem()
{
    // The item's own record: the drawn one in random mode, Data1's otherwise.
    QString felelet1;
    if (Command4->isHidden())
        felelet1 = Data1->field(QStringLiteral("felelet1")).toString();
    else if (drawTable)
        felelet1 = drawTable->field(QStringLiteral("felelet1")).toString();
    else
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("no item has been drawn"));
    const FailedItemRecord item{Label9->text(), Label13->text(), Label14->text(), Label12->text(),
                                Label15->text(), Label16->text(), felelet1, Label10->text()};
    Recordset* log = Data2->isOpen() ? Data2->recordset() : nullptr;
    if (!log || !saveFailedItem(*log, item))
        tellFailedItemsUnsaved();
}

void TestScreen::tellFailedItemsUnsaved()
{
    if (failedItemsUnsavedTold)
        return;
    failedItemsUnsavedTold = true;
    // The message box runs its own event loop: the item's time must not run on
    // under it, nor fire a second Next into this one.
    const bool timed = Timer1->isActive();
    const bool ticking = Timer2->isActive();
    Timer1->stop();
    Timer2->stop();
    ctx.services.messageBox(window(), ctx.text(21), Exclamation, screenTitle);
    if (timed)
        Timer1->start();
    if (ticking) {
        Gauge1->setGaugeValue(0);
        Timer2->start();
    }
}

void TestScreen::showScore()
{
    AppState& s = ctx.state;
    Frame3D1->hide();
    Frame3D2->show();
    Command3->show();
    setShown({Command2, Command4, Label12, Label13, Label14, Label15, Label16, Label11, Label22,
              Label19, Label20, Label23, Label25}, false);
    for (QLabel* l : letterLabels)
        l->hide();
    s.delayMs = 0;
    s.sentenceCount = 0;
    sequentialMode = 0;
    chosenStartRow = -1;
    showCheckMarks();
    Label23->clear();
    Label25->clear();
    const Score score = scoreFor(s.correctCount, s.itemCount);
    s.scorePercent = score.percent;
    Label18->setText(score.fraction);
    Label21->setText(score.percentText);
    Label17->setVisible(score.linkShown);
}

void TestScreen::evaluation()
{
    Timer1->stop();
    Timer2->stop();
    Gauge1->hide();
    if (!Command2->isHidden() || !Command4->isHidden()) {
        try {
            judgeAnswer();
        } catch (const DbError&) {
            // The item cannot be logged; it still counts in the score.
        }
    }
    mnuStart->menuAction()->setEnabled(true);
    Command5->hide();
    showScore();
}

void TestScreen::openFailedItems()
{
    Frame3D2->hide();
    Label17->hide();
    ctx.screens.show(QStringLiteral("Review"));
    keepOnTop(window(), false);
    if (Screen* review = ctx.screens.find(QStringLiteral("Review")); review && review->window())
        keepOnTop(review->window(), true);
}

} // namespace tq
