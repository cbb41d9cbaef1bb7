#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "data/dberror.h"
#include "data/selections.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace tq {

void TestScreen::chooseNumber(int k)
{
    session.chooseCount(k);
    sentenceCountLabel->setText(QString::number(session.sentenceCount()));
    sentenceCountCaptionLabel->show();
    sentenceCountLabel->show();
    showCheckMarks();
}

void TestScreen::chooseDelay(int k)
{
    session.chooseDelay(k);
    delayLabel->setText(QStringLiteral("%1 s").arg(session.delayMs() / 1000));
    delayCaptionLabel->show();
    delayLabel->show();
    showCheckMarks();
}

void TestScreen::chooseStartingPoint(int k)
{
    // A point that cannot be found fails silently; the next test is in order all the same.
    step([this, k] { session.chooseStartingPoint(k); });
    showCheckMarks();
}

void TestScreen::fillStartingPoints()
{
    startingPointMenu->clear();
    startingPointActions.clear();
    std::vector<int> points;
    try {
        points = session.startingPoints();
    } catch (const DbError&) {
        // Start says why the file cannot be used.
    }
    for (int k = 0; k < int(points.size()); ++k) {
        QAction* a = namedItem(startingPointMenu, QStringLiteral("startingPointAction_%1").arg(k),
                               startingPointCaption(points[std::size_t(k)], k == 0));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, a, [this, k] { chooseStartingPoint(k); });
        startingPointActions.push_back(a);
    }
}

// The marks tell the values in force: none while a value is unset, and none
// once a test's end has reset them.
void TestScreen::showCheckMarks()
{
    for (int k = 0; k < int(sentenceCountActions.size()); ++k)
        sentenceCountActions[std::size_t(k)]->setChecked(session.sentenceCount() == 20 + 10 * k);
    for (int k = 0; k < int(delayActions.size()); ++k)
        delayActions[std::size_t(k)]->setChecked(session.delayMs() == 10000 * (k + 1));
    const bool inOrder = session.order() == TestSession::Order::InOrder;
    for (int k = 0; k < int(startingPointActions.size()); ++k)
        startingPointActions[std::size_t(k)]->setChecked(inOrder && session.chosenStartRow() == k);
}

} // namespace tq
