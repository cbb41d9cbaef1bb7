// The Settings menu: a level or a topic replaces the selection, a starting
// point moves forward within it; each switches to sequential order.
#include "practicescreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/services.h"
#include "toolkit/windowutil.h"
#include "data/dberror.h"
#include "data/selections.h"
#include "text/accesskey.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tq {

namespace {

template <class Actions>
void markOnly(const Actions& items, int chosen)
{
    for (int k = 0; k < int(items.size()); ++k)
        items[std::size_t(k)]->setChecked(k == chosen);
}

} // namespace

void PracticeScreen::chooseLevel(int k)
{
    ui->levelLabel->show();
    ui->levelCaptionLabel->show();
    ui->topicLabel->hide();
    ui->topicCaptionLabel->hide();
    showSequentialControls();
    const bool selected = guarded([this, k] { session.chooseLevel(k); });
    if (!selected && !fileProblemTold && !session.hasSelection())
        message(TextId::SelectionEmpty, Exclamation);
    showMarks();
    refresh();
    if (selected)
        setShown({ui->positionLabel, ui->totalLabel, ui->positionSeparatorLabel}, true);
}

void PracticeScreen::chooseTopic(int k)
{
    ui->levelLabel->hide();
    ui->levelCaptionLabel->hide();
    ui->topicLabel->show();
    ui->topicCaptionLabel->show();
    showSequentialControls();
    const bool shown = guarded([this, k] { session.chooseTopic(k); });
    showMarks();
    refresh();
    if (shown) {
        ui->topicLabel->setText(withoutAccessKey(ctx.text(topicTable()[std::size_t(k)].caption)));
        setShown({ui->positionLabel, ui->totalLabel, ui->positionSeparatorLabel}, true);
    }
    else if (!fileProblemTold)
        message(TextId::NoTopicMatch, Exclamation);
}

void PracticeScreen::chooseStartingPoint(int k)
{
    showSequentialControls();
    guarded([this, k] { session.chooseStartingPoint(k); });
    showMarks();
    refresh();
    setShown({ui->positionLabel, ui->totalLabel, ui->positionSeparatorLabel}, false);
}

void PracticeScreen::showSequentialControls()
{
    ui->randomNextButton->hide();
    setShown({ui->sequentialNextButton, ui->firstButton, ui->previousButton, ui->browseNextButton, ui->lastButton,
              ui->browseCaptionLabel},
             true);
}

// Triggering a checkable item toggles its mark; the marks are set again from
// the choices in force after every choice.
void PracticeScreen::showMarks()
{
    markOnly(ui->levelActions, session.markedLevel());
    markOnly(ui->topicActions, session.markedTopic());
    markOnly(ui->startingPointActions, session.markedStart());
    // After Start the focus belongs on Next: the random Next, hidden here,
    // would pass it on, and a first Enter could give the answer away.
    if (session.started())
        focusNextButton();
}

} // namespace tq
