#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/selections.h"

#include <QAction>
#include <QLabel>

namespace tq {

void TestScreen::chooseNumber(int k)
{
    ctx.state.sentenceCount = 20 + 10 * k;
    sentenceCountLabel->setText(QString::number(ctx.state.sentenceCount));
    sentenceCountCaptionLabel->show();
    sentenceCountLabel->show();
    showCheckMarks();
}

void TestScreen::chooseDelay(int k)
{
    ctx.state.delayMs = 10000 * (k + 1);
    delayLabel->setText(QStringLiteral("%1 s").arg(10 * (k + 1)));
    delayCaptionLabel->show();
    delayLabel->show();
    showCheckMarks();
}

void TestScreen::chooseStartingPoint(int k)
{
    const StartRow& row = testStartTable()[std::size_t(k)];
    if (row.threshold)
        startCriterion = row.criterion();
    findStartRecord();
    sequentialMode = 1;
    chosenStartRow = k;
    showCheckMarks();
}

void TestScreen::findStartRecord()
{
    try {
        itemSource->refresh();
        // Without a criterion there is nothing to search for: itemSource stays on its first record.
        if (!startCriterion.isEmpty())
            itemSource->findNext(startCriterion);
    } catch (const DbError& error) {
        // The search fails silently; the next test is sequential all the same.
        tellFileProblem(error);
    }
}

// The marks tell the values in force: none while a value is unset, and none
// once a test's end has reset them.
void TestScreen::showCheckMarks()
{
    for (int k = 0; k < int(sentenceCountActions.size()); ++k)
        sentenceCountActions[std::size_t(k)]->setChecked(ctx.state.sentenceCount == 20 + 10 * k);
    for (int k = 0; k < int(delayActions.size()); ++k)
        delayActions[std::size_t(k)]->setChecked(ctx.state.delayMs == 10000 * (k + 1));
    for (int k = 0; k < int(startingPointActions.size()); ++k)
        startingPointActions[std::size_t(k)]->setChecked(sequentialMode == 1 && chosenStartRow == k);
}

} // namespace tq
