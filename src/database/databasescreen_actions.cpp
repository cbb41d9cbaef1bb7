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

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tq {

void DatabaseScreen::guarded(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const DbError& error) {
        onFailure(error);
    }
}

// A failing step ends the handler silently, except a value the store refuses:
// the typed text stays in the boxes and the beep tells the user it was not
// stored. A damaged or locked file is told in words.
void DatabaseScreen::onFailure(const DbError& error)
{
    newRecordPending = addNewOpen();
    if (error.kind() == DbError::Kind::Refused)
        ctx.services.beep();
    tellFileProblem(ctx, window(), screenTitle, error);
}

bool DatabaseScreen::addNewOpen() const
{
    const Recordset* rows = itemSource->recordset();
    return rows && rows->editMode() == Recordset::EditMode::AddNew;
}

void DatabaseScreen::start()
{
    try {
        if (!itemSource->isOpen())
            itemSource->refresh();
        itemTable = openItemTable(*itemSource->database());
    } catch (const DbError& error) {
        tellOpenFailure(ctx, window(), screenTitle, error, itemSource->databaseName(), MsgStyle::Stop);
        return;
    }
    showItemControls();
    if (itemSource->isReadOnly())
        lockItemBoxes();
    else if (!hasExplanationColumn(*itemSource->database()))
        lockExplanationBox();
    showTopicName();
}

// Text typed into a file that cannot be written would be dropped without a
// word at the next move; say so once and take no typing at all.
void DatabaseScreen::lockItemBoxes()
{
    for (QLineEdit* box : {numberBox, levelBox, solutionBox, answerBox})
        box->setReadOnly(true);
    for (QLineEdit* box : fillerBoxes)
        box->setReadOnly(true);
    sentenceBox->setReadOnly(true);
    explanationBox->setReadOnly(true);
    ctx.services.messageBox(window(), ctx.text(TextId::DatabaseNotWritable), MsgStyle::Exclamation, screenTitle);
}

// A file made before explanations existed has no column for them: its box
// says so and takes no typing, which could not be stored.
void DatabaseScreen::lockExplanationBox()
{
    explanationBox->setReadOnly(true);
    explanationBox->setPlaceholderText(ctx.text(TextId::NoPlaceForExplanation));
}

void DatabaseScreen::showItemControls()
{
    QWidget* const itemControls[] = {solutionCaptionLabel, levelCaptionLabel, numberDotLabel, topicCaptionLabel,
                                     topicLabel, numberBox, levelBox, sentenceBox, solutionBox, answerBox,
                                     explanationCaptionLabel, explanationBox,
                                     newButton, closeButton, previousButton, deleteButton, findFirstButton,
                                     firstButton, nextButton, lastButton, findNextButton};
    for (QWidget* w : itemControls)
        w->show();
    for (QLabel* letter : letterLabels)
        letter->show();
    for (QLineEdit* box : fillerBoxes)
        box->show();
    startButton->hide();
}

void DatabaseScreen::showTopicName()
{
    try {
        const QString topicGroup = itemSource->field(ItemField::TopicGroup).toString();
        const QString topicKey = itemSource->field(ItemField::TopicKey).toString();
        topicLabel->setText(topicLabelText(topicGroup, topicKey, ctx.state.langBase));
    } catch (const DbError&) {
    }
}

void DatabaseScreen::restoreOrderIndex()
{
    if (!itemTable)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("the item table is not open"));
    if (itemOrderOf(*itemTable) == ItemOrder::ByNumber) {
        setItemOrder(*itemTable, ItemOrder::ByOrderKey);
        itemSource->refresh();
    }
}

// A new item being typed is stored before the end guard: on an empty table
// the guard would otherwise skip the move that stores it.
void DatabaseScreen::step(void (BoundSource::*move)(), bool (BoundSource::*atEnd)() const)
{
    guarded([&] {
        storePendingNew();
        restoreOrderIndex();
        if (!(itemSource->*atEnd)())
            (itemSource->*move)();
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
        itemSource->update();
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
                                                QStringLiteral("sorszam = 1"));
        // The expression goes through the criteria parser, never into SQL text.
        itemSource->findFirst(searchCriterion);
        if (itemSource->noMatch())
            reportNoMatch();
        showTopicName();
    });
}

void DatabaseScreen::findNext()
{
    guarded([&] {
        storePendingNew();
        itemSource->findNext(searchCriterion);
        if (itemSource->noMatch())
            reportNoMatch();
        else
            showTopicName();
    });
}

void DatabaseScreen::newItem()
{
    guarded([&] {
        if (!itemSource->bof())
            itemSource->movePrevious();
        std::shared_ptr<Database> db = itemSource->database();
        if (!db)
            throw DbError(DbError::Kind::Open, QStringLiteral("the bound source is not open"));
        itemTable = openItemTable(*db);
        setItemOrder(*itemTable, ItemOrder::ByNumber);
        itemSource->refresh();
        const int highest = highestNumber(*itemTable);
        const std::set<int> keysInUse = orderKeysInUse(*itemTable);
        setItemOrder(*itemTable, ItemOrder::ByOrderKey);
        itemSource->refresh();
        newRecordPending = true;
        itemSource->addNew();
        numberBox->setText(QString::number(highest + 1));
        numberBox->setModified(true);   // stored with the row, as if typed
        levelBox->setFocus();
        ctx.services.random().reseed();
        itemSource->setField(ItemField::OrderKey, drawOrderKey(keysInUse, ctx.services.random().draw()));
    });
}

void DatabaseScreen::deleteItem()
{
    guarded([&] {
        if (newRecordPending) {
            // Only the item being typed goes; no stored record is touched.
            newRecordPending = false;
            itemSource->recordset()->cancelUpdate();
            itemSource->showCurrent();
            return;
        }
        const Recordset* rows = itemSource->recordset();
        if (!rows || !rows->hasCurrent())
            return;
        itemSource->deleteRecord();
        if (itemSource->bof())
            itemSource->moveNext();
        else
            itemSource->movePrevious();
    });
}

void DatabaseScreen::chooseTopic(int k)
{
    guarded([&] {
        if (newRecordPending) {
            itemSource->update();
            newRecordPending = false;
            itemSource->moveLast();
        }
        const TopicRow& row = topicTable()[static_cast<size_t>(k)];
        itemSource->edit();
        itemSource->setField(ItemField::TopicGroup, row.topicGroup);
        if (!row.topicKey.isEmpty())
            itemSource->setField(ItemField::TopicKey, row.topicKey);
        itemSource->update();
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
    try {
        restoreOrderIndex();
        itemSource->close();
    } catch (const DbError& error) {
        onFailure(error);
        return;
    }
    if (hideReview)
        ctx.screens.hide(QStringLiteral("Review"));
    ctx.screens.show(target);
    ctx.screens.unload(name());
}

} // namespace tq
