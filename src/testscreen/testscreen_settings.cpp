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
    ui->sentenceCountLabel->setText(QString::number(session.sentenceCount()));
    ui->sentenceCountCaptionLabel->show();
    ui->sentenceCountLabel->show();
    showCheckMarks();
}

void TestScreen::chooseDelay(int k)
{
    session.chooseDelay(k);
    ui->delayLabel->setText(QStringLiteral("%1 s").arg(session.delayMs() / 1000));
    ui->delayCaptionLabel->show();
    ui->delayLabel->show();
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
    ui->startingPointMenu->clear();
    ui->startingPointActions.clear();
    std::vector<int> points;
    try {
        points = session.startingPoints();
    } catch (const DbError&) {
        // Start says why the file cannot be used.
    }
    for (int k = 0; k < int(points.size()); ++k) {
        QAction* a = namedItem(ui->startingPointMenu, QStringLiteral("startingPointAction_%1").arg(k),
                               startingPointCaption(points[std::size_t(k)], k == 0));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, a, [this, k] { chooseStartingPoint(k); });
        ui->startingPointActions.push_back(a);
    }
}

// The marks tell the values in force: none while a value is unset, and none
// once a test's end has reset them.
void TestScreen::showCheckMarks()
{
    for (int k = 0; k < int(ui->sentenceCountActions.size()); ++k)
        ui->sentenceCountActions[std::size_t(k)]->setChecked(session.sentenceCount() == 20 + 10 * k);
    for (int k = 0; k < int(ui->delayActions.size()); ++k)
        ui->delayActions[std::size_t(k)]->setChecked(session.delayMs() == 10000 * (k + 1));
    const bool inOrder = session.order() == TestSession::Order::InOrder;
    for (int k = 0; k < int(ui->startingPointActions.size()); ++k)
        ui->startingPointActions[std::size_t(k)]->setChecked(inOrder && session.chosenStartRow() == k);
}

} // namespace tq
