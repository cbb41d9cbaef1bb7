// The Settings menu: a level or a topic replaces the selection, a starting
// point moves forward within it; each switches to sequential order.
#include "practicescreen.h"

#include "practicerules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/services.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "text/accesskey.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tq {

namespace {

// The developer's own question file, opened by a click on the level caption.
const char* const kDeveloperFile = "c:\\lumenia\\en_data1.mdb";

template <std::size_t N>
void markOnly(const std::array<QAction*, N>& items, int chosen)
{
    for (int k = 0; k < int(N); ++k)
        items[k]->setChecked(k == chosen);
}

} // namespace

void PracticeScreen::chooseLevel(int k)
{
    ctx.state.itemCount = 1;
    Label22->setNum(ctx.state.itemCount);
    Label18->hide();
    Label19->hide();
    clearAnswer();
    Label27->show();
    Label28->show();
    Label21->hide();
    Label29->hide();
    showSequentialControls();
    markedLevel = k;
    markedTopic = markedStart = -1;
    showMarks();

    const LevelRow& row = levelTable()[k];
    try {
        practiceRecords.reset();
        if (practiceDatabase)
            practiceRecords = applySelection(*practiceDatabase, row.filter);
    } catch (const DbError&) {
    }
    if (!practiceRecords) {
        message(19, Exclamation);
        Label19->hide();
        Label20->hide();
        return;
    }
    guarded([this, &row] {
        Label27->setText(row.label);
        showItemFields(records(), false);
        countRecords();
    });
}

void PracticeScreen::chooseTopic(int k)
{
    sequentialMode = 1;
    Label18->hide();
    Label19->hide();
    clearAnswer();
    Label27->hide();
    Label28->hide();
    Label21->show();
    Label29->show();
    showSequentialControls();
    markedTopic = k;
    markedLevel = markedStart = -1;
    showMarks();

    const bool shown = guarded([this, k] {
        practiceRecords.reset();
        if (practiceDatabase)
            practiceRecords = applySelection(*practiceDatabase, topicTable()[k].filter);
        Label21->setText(withoutAccessKey(ctx.text(topicTable()[k].textNumber)));
        showItemFields(records());
        countRecords();
    });
    if (!shown) {
        message(82, Exclamation);
        Label19->hide();
        Label20->hide();
    }
}

void PracticeScreen::chooseStartingPoint(int k)
{
    startCriterion = practiceStartTable()[k].criterion();
    showSequentialControls();
    if (findStartItem())
        markedStart = k;
    showMarks();
    sequentialMode = 1;
    for (QLabel* l : {Label30, Label31, Label32})
        l->hide();
}

// A starting point that finds nothing leaves the item on screen as it was.
bool PracticeScreen::findStartItem()
{
    return guarded([this] {
        if (!applyStartingPoint(records(), startCriterion))
            throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("no match"));
        showItemFields(records());
    });
}

// Nothing changes unless the file opens and holds matching items.
void PracticeScreen::openDeveloperSelection()
{
    guarded([this] {
        auto db = Database::open(QString::fromLatin1(kDeveloperFile));
        auto all = db->createSnapshot(QStringLiteral("Test1"));
        all->setFilter(QStringLiteral("kulcs2 = '9'"));
        auto set = all->createSnapshot();
        set->moveFirst();
        practiceDatabase = std::move(db);
        practiceRecords = std::move(set);
        // The level chosen before is no longer the selection in force.
        markedLevel = markedTopic = markedStart = -1;
        showMarks();
        showItemFields(records());
    });
}

void PracticeScreen::showSequentialControls()
{
    Command10->hide();
    for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command5),
                       static_cast<QWidget*>(Command7), static_cast<QWidget*>(Command8),
                       static_cast<QWidget*>(Command9), static_cast<QWidget*>(Label23)})
        w->show();
}

// Triggering a checkable item toggles its mark; the marks are set again from
// the choices in force after every choice.
void PracticeScreen::showMarks()
{
    markOnly(mnuNivelItem, markedLevel);
    markOnly(mnuTopicItem, markedTopic);
    markOnly(beg, markedStart);
}

} // namespace tq
