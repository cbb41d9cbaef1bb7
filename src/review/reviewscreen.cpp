#include "reviewscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

} // namespace

ReviewScreen::ReviewScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Review")) {}

ReviewScreen::~ReviewScreen() = default;

void ReviewScreen::load()
{
    Data1->setDatabaseName(ctx.state.databasePath);
    itemsCleared = false;
    try {
        Data1->refresh();
    } catch (const DbError&) {
        // Start stops at its first record step; Close then has nothing to delete.
    }
    centreOnScreen(window());
    applyReviewTexts();
    screenTitle = ctx.text(66);
}

void ReviewScreen::unload()
{
    try {
        if (Data1->isOpen() && !Data1->bof() && !itemsCleared)
            clearFailedItems();
    } catch (const DbError&) {
        // What could not be deleted stays for the next review.
    }
}

bool ReviewScreen::pastEnd() const
{
    return !Data1->isOpen() || Data1->eof();
}

void ReviewScreen::clearAnswer()
{
    Option3D[4]->setChecked(true);
}

void ReviewScreen::showPosition()
{
    // Past the last row there is no position to show.
    const Recordset* rs = Data1->isOpen() ? Data1->recordset() : nullptr;
    Label30->setText(rs && rs->hasCurrent() ? QString::number(rs->absolutePosition()) : QString());
}

void ReviewScreen::start()
{
    Command1->hide();
    setShown({Command2, Command3, Command4, Command5, Command6, Command7, Command8}, true);
    Command4->setFocus();
    setDefaultButton(window(), Command4);
    setShown({Frame3D1, Label12, Label13, Label14, Label15, Label16, Label11, Label21, Label22, Label23}, true);
    for (QLabel* l : letterLabels)
        l->show();
    clearAnswer();
    try {
        // Read hiba1 anew: the replay lists every failed item written before Start,
        // and Close deletes exactly those.
        Data1->refresh();
        Data1->moveLast();
        rowCount = Data1->recordset()->recordCount();
        Data1->moveFirst();
        Data1->moveNext();
        ctx.state.itemNumber = 1;
        Label22->setText(QString::number(ctx.state.itemNumber));
        Label31->setText(QString::number(rowCount - 1));
        setShown({Label30, Label31, Label32}, true);
        showPosition();
    } catch (const DbError&) {
        // An empty or unreadable table: the buttons stay, browsing finds nothing.
    }
}

void ReviewScreen::answer(int k)
{
    // Keys pressed while no item is shown light nothing.
    if (Frame3D1->isHidden())
        return;
    Label9->setText(QLatin1String(kLetters[k]));
    const bool right = Label9->text() == Label10->text();
    Label17->setVisible(right);
    Label18->setVisible(!right);
}

void ReviewScreen::solution()
{
    Label19->show();
    Label20->show();
    Command4->setFocus();
}

void ReviewScreen::replayNext()
{
    try {
        if (!pastEnd()) {
            Data1->moveNext();
            if (!Data1->eof()) {
                clearAnswer();
                ctx.state.itemNumber += 1;
                Label22->setText(QString::number(ctx.state.itemNumber));
                setShown({Label17, Label18, Label19, Label20}, false);
                showPosition();
                return;
            }
        }
        endOfReplay();
    } catch (const DbError&) {
        // The handler ends where the step failed.
    }
}

void ReviewScreen::endOfReplay()
{
    ctx.services.messageBox(window(), ctx.text(84), Information, screenTitle);
    Frame3D1->hide();
    Command1->setText(ctx.text(3));
    Command1->show();
    // The focus leaves the hidden Next for Restart, so that a further Enter never reaches Close.
    Command1->setFocus();
    setDefaultButton(window(), nullptr);
    setShown({Command2, Command3, Command4, Command5, Command7, Command8}, false);
    setShown({Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20,
              Label21, Label23, Label11, Label22}, false);
    for (QLabel* l : letterLabels)
        l->hide();
    showPosition();
}

void ReviewScreen::moved()
{
    Label17->hide();
    Label18->hide();
    clearAnswer();
    Command4->setFocus();
    showPosition();
}

// The browsing buttons never stand on the placeholder row (position 0) and
// never move past the last row.
void ReviewScreen::first()
{
    try {
        if (!Data1->isOpen() || Data1->bof())
            return;
        Data1->moveFirst();
        Data1->moveNext();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

void ReviewScreen::previous()
{
    try {
        const Recordset* rs = Data1->isOpen() ? Data1->recordset() : nullptr;
        if (!rs || !rs->hasCurrent() || rs->absolutePosition() <= 1)
            return;
        Data1->movePrevious();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

void ReviewScreen::next()
{
    try {
        const Recordset* rs = Data1->isOpen() ? Data1->recordset() : nullptr;
        if (!rs || !rs->hasCurrent() || rs->absolutePosition() >= rowCount - 1)
            return;
        Data1->moveNext();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

void ReviewScreen::last()
{
    try {
        if (pastEnd())
            return;
        Data1->moveLast();
        moved();
    } catch (const DbError&) {
        // Nothing to move to.
    }
}

// Every listed item but the placeholder goes in one transaction: a refused
// delete keeps them all, and one durable write serves any number of items.
void ReviewScreen::clearFailedItems()
{
    Recordset* rs = Data1->recordset();
    QList<qint64> listed;
    rs->moveFirst();
    for (rs->moveNext(); !rs->eof(); rs->moveNext())
        listed << rs->rowid();
    tq::clearFailedItems(*Data1->database(), listed);
    itemsCleared = true;
}

void ReviewScreen::close()
{
    Command1->setText(ctx.text(2));
    try {
        if (Data1->isOpen() && !itemsCleared)
            clearFailedItems();
    } catch (const DbError&) {
        // What could not be deleted stays for the next review.
    }
    setShown({Label17, Label18, Label19, Label20}, false);
    if (Screen* test = ctx.screens.find(QStringLiteral("Test")); test && test->window())
        keepOnTop(test->window(), true);
    ctx.screens.unload(name());
}

} // namespace tq
