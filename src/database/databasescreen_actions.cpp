#include "databasescreen.h"

#include "databaselogic.h"

#include "toolkit/appcontext.h"
#include "data/boundsource.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tq {

namespace {
constexpr int kFileUnreadable = 17;
constexpr int kNotQuestionDatabase = 18;
constexpr int kFileNotWritable = 22;
}

void DatabaseScreen::guarded(const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const DbError& error) {
        onFailure(error);
    }
}

// A failing step ends the handler silently, except a value the store refuses:
// the typed text stays in the boxes and the beep tells the user it was not stored.
void DatabaseScreen::onFailure(const DbError& error)
{
    newRecordPending = addNewOpen();
    if (error.kind() == DbError::Kind::Refused)
        ctx.services.beep();
}

bool DatabaseScreen::addNewOpen() const
{
    const Recordset* rows = Data1->recordset();
    return rows && rows->editMode() == Recordset::EditMode::AddNew;
}

void DatabaseScreen::start()
{
    try {
        if (!Data1->isOpen())
            Data1->refresh();
        itemTable = Data1->database()->openTable(QString::fromLatin1(kQuestionTable));
    } catch (const DbError&) {
        const QFileInfo file(Data1->databaseName());
        const int text = file.exists() && file.isReadable() ? kNotQuestionDatabase : kFileUnreadable;
        ctx.services.messageBox(window(), ctx.text(text), MsgStyle::Stop, screenTitle);
        return;
    }
    showItemControls();
    if (Data1->isReadOnly())
        lockItemBoxes();
    showTopicName();
}

// Text typed into a file that cannot be written would be dropped without a
// word at the next move; say so once and take no typing at all.
void DatabaseScreen::lockItemBoxes()
{
    for (QLineEdit* box : {Text1, Text2, Text4, Text5, Text6, Text7, Text8, Text10})
        box->setReadOnly(true);
    Text3->setReadOnly(true);
    ctx.services.messageBox(window(), ctx.text(kFileNotWritable), MsgStyle::Exclamation, screenTitle);
}

void DatabaseScreen::showItemControls()
{
    QWidget* const itemControls[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label11, Label10,
                                     Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text10,
                                     Command1, Command2, Command3, Command4, Command5, Command6, Command7,
                                     Command8, Command11};
    for (QWidget* w : itemControls)
        w->show();
    Command10->hide();
}

void DatabaseScreen::showTopicName()
{
    try {
        const QString kulcs1 = Data1->field(QStringLiteral("kulcs1")).toString();
        const QString kulcs2 = Data1->field(QStringLiteral("kulcs2")).toString();
        Label10->setText(topicLabelText(kulcs1, kulcs2, ctx.state.langBase));
    } catch (const DbError&) {
    }
}

void DatabaseScreen::restoreOrderIndex()
{
    if (!itemTable)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("the item table is not open"));
    if (itemTable->index().compare(QStringLiteral("sorszam"), Qt::CaseInsensitive) == 0) {
        itemTable->setIndex(QStringLiteral("sorrend"));
        Data1->refresh();
    }
}

// A new item being typed is stored before the end guard: on an empty table
// the guard would otherwise skip the move that stores it.
void DatabaseScreen::step(void (BoundSource::*move)(), bool (BoundSource::*atEnd)() const)
{
    guarded([&] {
        storePendingNew();
        restoreOrderIndex();
        if (!(Data1->*atEnd)())
            (Data1->*move)();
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
        Data1->update();
        newRecordPending = false;
    }
}

void DatabaseScreen::reportNoMatch()
{
    ctx.services.beep();
    ctx.services.messageBox(window(), ctx.text(85), MsgStyle::Exclamation, screenTitle);
}

void DatabaseScreen::findFirst()
{
    guarded([&] {
        storePendingNew();
        searchCriterion = ctx.services.inputBox(window(), ctx.text(86), screenTitle,
                                                QStringLiteral("sorszam = 1"));
        // The expression goes through the criteria parser, never into SQL text.
        Data1->findFirst(searchCriterion);
        if (Data1->noMatch())
            reportNoMatch();
        showTopicName();
    });
}

void DatabaseScreen::findNext()
{
    guarded([&] {
        storePendingNew();
        Data1->findNext(searchCriterion);
        if (Data1->noMatch())
            reportNoMatch();
        else
            showTopicName();
    });
}

void DatabaseScreen::newItem()
{
    guarded([&] {
        if (!Data1->bof())
            Data1->movePrevious();
        std::shared_ptr<Database> db = Data1->database();
        if (!db)
            throw DbError(DbError::Kind::Open, QStringLiteral("the bound source is not open"));
        itemTable = db->openTable(QString::fromLatin1(kQuestionTable));
        itemTable->setIndex(QStringLiteral("sorszam"));
        Data1->refresh();
        const int highest = highestRecordNumber(*itemTable);
        const std::set<int> keysInUse = orderKeysInUse(*itemTable);
        itemTable->setIndex(QStringLiteral("sorrend"));
        Data1->refresh();
        newRecordPending = true;
        Data1->addNew();
        Text1->setText(QString::number(highest + 1));
        Text1->setModified(true);   // stored with the row, as if typed
        Text2->setFocus();
        ctx.services.random().reseed();
        Data1->setField(QStringLiteral("sorrend2"), drawOrderKey(keysInUse, ctx.services.random().draw()));
    });
}

void DatabaseScreen::deleteItem()
{
    guarded([&] {
        if (newRecordPending) {
            // Only the item being typed goes; no stored record is touched.
            newRecordPending = false;
            Data1->recordset()->cancelUpdate();
            Data1->showCurrent();
            return;
        }
        const Recordset* rows = Data1->recordset();
        if (!rows || !rows->hasCurrent())
            return;
        Data1->deleteRecord();
        if (Data1->bof())
            Data1->moveNext();
        else
            Data1->movePrevious();
    });
}

void DatabaseScreen::chooseTopic(int k)
{
    guarded([&] {
        if (newRecordPending) {
            Data1->update();
            newRecordPending = false;
            Data1->moveLast();
        }
        const TopicRow& row = topicTable()[static_cast<size_t>(k)];
        Data1->edit();
        Data1->setField(QStringLiteral("Kulcs1"), row.topicGroup);
        if (!row.topicKey.isEmpty())
            Data1->setField(QStringLiteral("Kulcs2"), row.topicKey);
        Data1->update();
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
        Data1->close();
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
