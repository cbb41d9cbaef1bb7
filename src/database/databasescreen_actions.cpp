#include "databasescreen.h"

#include "databaselogic.h"

#include "toolkit/appcontext.h"
#include "toolkit/fileproblem.h"
#include "toolkit/boundsource.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/itemfields.h"
#include "data/itemidentity.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tq {

// A failing step ends the handler silently, except a value the store refuses:
// the typed text stays in the boxes and the beep tells the user it was not
// stored. A damaged or locked file is told in words.
bool DatabaseScreen::guarded(const std::function<void()>& steps)
{
    return runStep(ctx, window(), screenTitle, steps, [this](const DbError& error, bool) {
        newRecordPending = addNewOpen();
        if (error.kind() == DbError::Kind::Refused)
            ctx.services.beep();
    });
}

bool DatabaseScreen::addNewOpen() const
{
    const Recordset* rows = ui->itemSource->recordset();
    return rows && rows->editMode() == Recordset::EditMode::AddNew;
}

void DatabaseScreen::start()
{
    try {
        if (!ui->itemSource->isOpen())
            ui->itemSource->refresh();
        itemTable = openItemTable(*ui->itemSource->database());
    } catch (const DbError& error) {
        tellOpenFailure(ctx, window(), screenTitle, error, ui->itemSource->databaseName(), MsgStyle::Stop);
        return;
    }
    showItemControls();
    if (ui->itemSource->isReadOnly())
        lockItemBoxes();
    else if (!hasExplanationColumn(*ui->itemSource->database()))
        lockExplanationBox();
    showTopicName();
}

// Text typed into a file that cannot be written would be dropped without a
// word at the next move; say so once and take no typing at all.
void DatabaseScreen::lockItemBoxes()
{
    for (QLineEdit* box : {ui->numberBox, ui->levelBox, ui->solutionBox, ui->answerBox})
        box->setReadOnly(true);
    for (QLineEdit* box : ui->fillerBoxes)
        box->setReadOnly(true);
    ui->sentenceBox->setReadOnly(true);
    ui->explanationBox->setReadOnly(true);
    ctx.services.messageBox(window(), ctx.text(TextId::DatabaseNotWritable), MsgStyle::Exclamation, screenTitle);
}

// A file made before explanations existed has no column for them: its box
// says so and takes no typing, which could not be stored.
void DatabaseScreen::lockExplanationBox()
{
    ui->explanationBox->setReadOnly(true);
    ui->explanationBox->setPlaceholderText(ctx.text(TextId::NoPlaceForExplanation));
}

void DatabaseScreen::showItemControls()
{
    QWidget* const itemControls[] = {ui->solutionCaptionLabel, ui->levelCaptionLabel, ui->numberDotLabel, ui->topicCaptionLabel,
                                     ui->topicLabel, ui->numberBox, ui->levelBox, ui->sentenceBox, ui->solutionBox, ui->answerBox,
                                     ui->explanationCaptionLabel, ui->explanationBox,
                                     ui->newButton, ui->closeButton, ui->previousButton, ui->deleteButton, ui->findFirstButton,
                                     ui->firstButton, ui->nextButton, ui->lastButton, ui->findNextButton};
    for (QWidget* w : itemControls)
        w->show();
    for (QLabel* letter : ui->letterLabels)
        letter->show();
    for (QLineEdit* box : ui->fillerBoxes)
        box->show();
    ui->startButton->hide();
}

void DatabaseScreen::showTopicName()
{
    try {
        const QString topicGroup = ui->itemSource->field(ItemField::TopicGroup).toString();
        const QString topicKey = ui->itemSource->field(ItemField::TopicKey).toString();
        ui->topicLabel->setText(topicLabelText(topicGroup, topicKey, ctx.state.langBase));
    } catch (const DbError&) {
    }
}

void DatabaseScreen::restoreOrderIndex()
{
    if (!itemTable)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("the item table is not open"));
    if (itemOrderOf(*itemTable) == ItemOrder::ByNumber) {
        setItemOrder(*itemTable, ItemOrder::ByOrderKey);
        ui->itemSource->refresh();
    }
}

// A new item being typed is stored before the end guard: on an empty table
// the guard would otherwise skip the move that stores it.
void DatabaseScreen::step(void (BoundSource::*move)(), bool (BoundSource::*atEnd)() const)
{
    guarded([&] {
        storePendingNew();
        restoreOrderIndex();
        if (!(ui->itemSource->*atEnd)())
            (ui->itemSource->*move)();
        showTopicName();
    });
}

void DatabaseScreen::stepFirst() { step(&BoundSource::moveFirst, &BoundSource::bof); }
void DatabaseScreen::stepPrevious() { step(&BoundSource::movePrevious, &BoundSource::bof); }
void DatabaseScreen::stepNext() { step(&BoundSource::moveNext, &BoundSource::eof); }
void DatabaseScreen::stepLast() { step(&BoundSource::moveLast, &BoundSource::eof); }

void DatabaseScreen::storePendingNew()
{
    if (newRecordPending) {
        ui->itemSource->update();
        newRecordPending = false;
    }
}

void DatabaseScreen::reportNoMatch()
{
    ctx.services.beep();
    ctx.services.messageBox(window(), ctx.text(TextId::SearchNoMatch), MsgStyle::Exclamation, screenTitle);
}

void DatabaseScreen::findFirst()
{
    guarded([&] {
        storePendingNew();
        searchCriterion = ctx.services.inputBox(window(), ctx.text(TextId::SearchPrompt), screenTitle,
                                                firstItemSearch());
        // The expression goes through the criteria parser, never into SQL text.
        ui->itemSource->findFirst(searchCriterion);
        if (ui->itemSource->noMatch())
            reportNoMatch();
        showTopicName();
    });
}

void DatabaseScreen::findNext()
{
    guarded([&] {
        storePendingNew();
        ui->itemSource->findNext(searchCriterion);
        if (ui->itemSource->noMatch())
            reportNoMatch();
        else
            showTopicName();
    });
}

void DatabaseScreen::newItem()
{
    guarded([&] {
        if (!ui->itemSource->bof())
            ui->itemSource->movePrevious();
        std::shared_ptr<Database> db = ui->itemSource->database();
        if (!db)
            throw DbError(DbError::Kind::Open, QStringLiteral("the bound source is not open"));
        itemTable = openItemTable(*db);
        setItemOrder(*itemTable, ItemOrder::ByNumber);
        ui->itemSource->refresh();
        const int highest = highestRunningNumber(*db);
        const std::set<int> keysInUse = orderKeysInUse(*itemTable);
        setItemOrder(*itemTable, ItemOrder::ByOrderKey);
        ui->itemSource->refresh();
        newRecordPending = true;
        ui->itemSource->addNew();
        ui->numberBox->setText(QString::number(highest + 1));
        ui->numberBox->setModified(true);   // stored with the row, as if typed
        ui->levelBox->setFocus();
        ctx.services.random().reseed();
        ui->itemSource->setField(ItemField::OrderKey, drawOrderKey(keysInUse, ctx.services.random().draw()));
        // A new item is a new item for every learner's record, whatever number it may take later.
        giveNewIdentity(*ui->itemSource->recordset());
    });
}

void DatabaseScreen::deleteItem()
{
    guarded([&] {
        if (newRecordPending) {
            // Only the item being typed goes; no stored record is touched.
            newRecordPending = false;
            ui->itemSource->recordset()->cancelUpdate();
            ui->itemSource->showCurrent();
            return;
        }
        const Recordset* rows = ui->itemSource->recordset();
        if (!rows || !rows->hasCurrent())
            return;
        ui->itemSource->deleteRecord();
        if (ui->itemSource->bof())
            ui->itemSource->moveNext();
        else
            ui->itemSource->movePrevious();
    });
}

void DatabaseScreen::chooseTopic(int k)
{
    guarded([&] {
        if (newRecordPending) {
            ui->itemSource->update();
            newRecordPending = false;
            ui->itemSource->moveLast();
        }
        const TopicRow& row = topicTable()[static_cast<size_t>(k)];
        ui->itemSource->edit();
        ui->itemSource->setField(ItemField::TopicGroup, row.topicGroup);
        if (!row.topicKey.isEmpty())
            ui->itemSource->setField(ItemField::TopicKey, row.topicKey);
        ui->itemSource->update();
        showTopicName();
    });
}

void DatabaseScreen::chooseFont()
{
    QWidget* target = window()->focusWidget();
    if (!target)
        return;
    const std::optional<QFont> chosen = ctx.services.fontDialog(window(), target->font());
    if (!chosen)
        return;
    QFont font = target->font();
    font.setFamily(chosen->family());
    if (chosen->pointSizeF() > 0)
        font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    font.setUnderline(chosen->underline());
    font.setStrikeOut(chosen->strikeOut());
    target->setFont(font);
}

// Leaving stores what was typed first; a refused value keeps the screen open
// on that item instead of losing it.
void DatabaseScreen::leaveTo(const QString& target, bool hideReview)
{
    if (!guarded([this] {
            restoreOrderIndex();
            ui->itemSource->close();
        }))
        return;
    if (hideReview)
        ctx.screens.hide(QStringLiteral("Review"));
    ctx.screens.show(target);
    ctx.screens.unload(name());
}

} // namespace tq
