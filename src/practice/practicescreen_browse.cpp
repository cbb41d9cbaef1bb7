// Browsing the current selection: First, Previous, Next, Last, the position
// counter and the record-number link. Browsing never changes the item number.
#include "practicescreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/fileproblem.h"
#include "toolkit/services.h"

#include <QLabel>
#include <QPushButton>

namespace tq {

void PracticeScreen::browse(PracticeSession::Browse step)
{
    const PracticeSession::BrowseOutcome outcome = session.browse(step);
    refresh();
    if (outcome.shown)
        ui->sequentialNextButton->setFocus();
    if (outcome.error && tellFileProblem(ctx, window(), screenTitle, *outcome.error))
        return;
    if (outcome.pastEnd)
        message(TextId::AtLastRecord, Information);
    else if (outcome.beforeStart)
        message(TextId::AtFirstRecord, Information);
}

void PracticeScreen::showRecordNumber()
{
    ui->recordNumberLink->hide();
    ui->recordNumberCaptionLabel->setText(ctx.text(TextId::RecordNumberCaption));
    ui->recordNumberCaptionLabel->show();
    ui->recordNumberLabel->show();
}

} // namespace tq
