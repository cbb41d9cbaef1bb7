// The Settings menu: a level or a topic replaces the selection, a starting
// point moves forward within it; each switches to sequential order.
#include "practicescreen.h"

#include "practicerules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/services.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/storednames.h"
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
    itemNumberLabel->setNum(ctx.state.itemCount);
    solutionLetterLabel->hide();
    rightBox->hide();
    clearAnswer();
    levelLabel->show();
    levelCaptionLabel->show();
    topicLabel->hide();
    topicCaptionLabel->hide();
    showSequentialControls();
    markedLevel = k;
    markedTopic = markedStart = -1;
    showMarks();

    const LevelRow& row = levelTable()[k];
    guarded([this, &row] {
        practiceRecords.reset();
        practiceRecords = applySelection(database(), row.filter);
    });
    if (fileProblemTold)
        return;
    if (!practiceRecords) {
        message(19, Exclamation);
        rightBox->hide();
        wrongBox->hide();
        return;
    }
    guarded([this, &row] {
        levelLabel->setText(row.label);
        showItemFields(records(), false);
        countRecords();
    });
}

void PracticeScreen::chooseTopic(int k)
{
    sequentialMode = 1;
    solutionLetterLabel->hide();
    rightBox->hide();
    clearAnswer();
    levelLabel->hide();
    levelCaptionLabel->hide();
    topicLabel->show();
    topicCaptionLabel->show();
    showSequentialControls();
    markedTopic = k;
    markedLevel = markedStart = -1;
    showMarks();

    const bool shown = guarded([this, k] {
        practiceRecords.reset();
        practiceRecords = applySelection(database(), topicTable()[k].filter);
        topicLabel->setText(withoutAccessKey(ctx.text(topicTable()[k].textNumber)));
        showItemFields(records());
        countRecords();
    });
    if (!shown && !fileProblemTold) {
        message(82, Exclamation);
        rightBox->hide();
        wrongBox->hide();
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
    for (QLabel* l : {positionLabel, totalLabel, positionSeparatorLabel})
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
        auto all = db->createSnapshot(QString::fromLatin1(stored::questionTable));
        all->setFilter(QLatin1String(stored::topicKey) + QLatin1String(" = '9'"));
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
    randomNextButton->hide();
    for (QWidget* w : {static_cast<QWidget*>(sequentialNextButton), static_cast<QWidget*>(firstButton),
                       static_cast<QWidget*>(previousButton), static_cast<QWidget*>(browseNextButton),
                       static_cast<QWidget*>(lastButton), static_cast<QWidget*>(browseCaptionLabel)})
        w->show();
    // After Start the focus belongs on Next: the random Next, hidden here,
    // would pass it on, and a first Enter could give the answer away.
    if (startButton->isHidden())
        focusNextButton();
}

// Triggering a checkable item toggles its mark; the marks are set again from
// the choices in force after every choice.
void PracticeScreen::showMarks()
{
    markOnly(levelActions, markedLevel);
    markOnly(topicActions, markedTopic);
    markOnly(startingPointActions, markedStart);
}

} // namespace tq
