// Browsing the current selection: First, Previous, Next, Last, the position
// counter and the record-number link. Browsing never changes the item number.
#include "practicescreen.h"

#include "practicerules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/services.h"
#include "data/recordset.h"

#include <QLabel>
#include <QPushButton>

namespace tq {

void PracticeScreen::showCurrentItem()
{
    const bool shown = guarded([this] {
        showItemFields(records());
        for (QLabel* l : {solutionSentenceLabel, solutionLetterLabel, rightBox, wrongBox})
            l->hide();
        sequentialNextButton->setFocus();
    });
    if (shown || fileProblemTold)
        return;
    if (recordsEof())
        message(77, Information);
    else if (recordsBof())
        message(78, Information);
}

void PracticeScreen::browseFirst()
{
    if (!recordsBof() && guarded([this] { records().moveFirst(); }))
        showCurrentItem();
    recordPosition = 1;
    positionLabel->setNum(recordPosition);
    clearAnswer();
}

void PracticeScreen::browsePrevious()
{
    if (!recordsBof()) {
        const bool stoodPastEnd = recordsEof();
        if (guarded([this] { records().movePrevious(); }))
            showCurrentItem();
        recordPosition = positionAfterStep(recordPosition, -1, stoodPastEnd, !recordsBof());
    }
    positionLabel->setNum(recordPosition);
    clearAnswer();
}

void PracticeScreen::browseNext()
{
    if (!recordsEof()) {
        const bool stoodBeforeStart = recordsBof();
        if (guarded([this] { records().moveNext(); }))
            showCurrentItem();
        recordPosition = positionAfterStep(recordPosition, 1, stoodBeforeStart, !recordsEof());
    }
    positionLabel->setNum(recordPosition);
    clearAnswer();
}

void PracticeScreen::browseLast()
{
    if (!recordsEof() && guarded([this] { records().moveLast(); }))
        showCurrentItem();
    recordPosition = recordTotal;
    positionLabel->setNum(recordPosition);
    clearAnswer();
}

void PracticeScreen::showRecordNumber()
{
    recordNumberLink->hide();
    recordNumberCaptionLabel->setText(ctx.text(81));
    recordNumberCaptionLabel->show();
    recordNumberLabel->show();
}

} // namespace tq
