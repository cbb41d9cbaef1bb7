#include "duereviewscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "results/resultsstore.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tq {

DueReviewScreen::DueReviewScreen(AppContext& ctx)
    : Screen(ctx, QStringLiteral("DueReview")), session([&services = ctx.services] { return services.now(); })
{
}

DueReviewScreen::~DueReviewScreen() = default;

// The first due item is on screen as the window opens; with nothing to show
// the window says why and closes again, and the learner stays where they were.
void DueReviewScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyDueReviewTexts();
    if (!openSession()) {
        ctx.screens.unload(name());
        return;
    }
    setShown({ui->answerFrame, ui->sentenceLabel, ui->itemDotLabel, ui->itemNumberLabel, ui->positionLabel,
              ui->positionSeparatorLabel, ui->dueCountLabel},
             true);
    setShown(ui->fillerLabels, true);
    setShown(ui->letterLabels, true);
    ui->nextButton->setFocus();
    setDefaultButton(window(), ui->nextButton);
    guarded([this] { session.showFirst(); });
}

void DueReviewScreen::unload() { ui.reset(); }

bool DueReviewScreen::openSession()
{
    try {
        if (session.open(ctx.state.databasePath, resultsStorePath(ctx.folder)) > 0)
            return true;
        ctx.services.messageBox(window(), ctx.text(TextId::NothingDueNow), Information, screenTitle);
    } catch (const DbError& error) {
        if (session.resultsUnreadable())
            ctx.services.messageBox(window(), ctx.text(TextId::ResultsUnreadable), Exclamation, screenTitle);
        else
            tellOpenFailure(ctx, window(), screenTitle, error, ctx.state.databasePath, Stop);
    }
    return false;
}

void DueReviewScreen::answer(int k)
{
    // The verdict is painted before the try goes to the results file (see
    // the Practice screen's answer).
    const std::optional<bool> right = session.answer(k, [this](bool right) {
        ui->itemView->showVerdict(right);
        // As in Practice: the right letter brings the explanation, a wrong one its note.
        const TeachingLine teaching = session.teaching();
        if (right && teaching.explanation)
            ui->itemView->showExplanation();
        else if (!right)
            ui->itemView->showNote(teaching.note);
        ui->nextButton->setFocus();
        paintNow(window());
    });
    if (!right)
        return;
    if (session.takeAnswersNotRemembered())
        ctx.services.messageBox(window(), ctx.text(TextId::AnswersNotRemembered), Exclamation, screenTitle);
}

void DueReviewScreen::solution()
{
    if (!session.item())
        return;
    session.showSolution();
    ui->itemView->showSolution(session.teaching().explanation);
    ui->nextButton->setFocus();
}

void DueReviewScreen::next()
{
    bool more = true;
    guarded([this, &more] { more = session.next(); });
    if (!more)
        endOfReview();
}

// Past the last item only Close is left; the focus goes with it, so that a
// further Enter leaves the window. The item goes before the message, so that
// no empty item stands behind it; the summary takes its place after it.
void DueReviewScreen::endOfReview()
{
    setShown({ui->answerFrame, ui->sentenceLabel, ui->itemDotLabel, ui->itemNumberLabel, ui->rightBox, ui->wrongBox,
              ui->solutionLetterLabel, ui->solutionSentenceLabel, ui->explanationLabel, ui->positionLabel,
              ui->positionSeparatorLabel,
              ui->dueCountLabel, ui->nextButton, ui->solutionButton},
             false);
    setShown(ui->fillerLabels, false);
    setShown(ui->letterLabels, false);
    ui->closeButton->setFocus();
    setDefaultButton(window(), ui->closeButton);
    ctx.services.messageBox(window(), ctx.text(TextId::LastItemReached), Information, screenTitle);
    if (!ui)
        return;
    ui->summaryLabel->setText(summaryText());
    ui->summaryLabel->notify();
}

QString DueReviewScreen::summaryText() const
{
    const DueSession::Tally& tally = session.tally();
    const auto line = [this](TextId caption, const QString& value) { return ctx.text(caption) + QLatin1Char(' ') + value; };
    QStringList lines{ctx.text(TextId::ReviewOverHeading),
                      line(TextId::ItemsGoneOverCaption, QString::number(tally.shown)),
                      line(TextId::RightFirstTryCaption, QString::number(tally.right)),
                      line(TextId::WrongFirstTryCaption, QString::number(tally.wrong))};
    if (tally.unanswered() > 0)
        lines << line(TextId::NotAnsweredCaption, QString::number(tally.unanswered()));
    // What waits is told where the results file can be read; the tally stands either way.
    try {
        const DueSession::Outlook outlook = session.outlook();
        lines << line(TextId::StillDueCaption, QString::number(outlook.dueNow));
        QString next = ctx.text(TextId::NoneScheduled);
        if (outlook.nextDay) {
            const QString day = outlook.nextDayIsToday      ? ctx.text(TextId::Today)
                                : outlook.nextDayIsTomorrow ? ctx.text(TextId::Tomorrow)
                                                            : localeOf(ctx.state.langBase).toString(*outlook.nextDay, QStringLiteral("dddd d MMMM"));
            next = day + QStringLiteral(" (") + QString::number(outlook.nextDayCount) + QLatin1Char(')');
        }
        lines << line(TextId::NextDueCaption, next);
    } catch (const DbError&) {
    }
    return lines.join(QLatin1Char('\n'));
}

// A failing step ends the handler there; a damaged or locked bank says why.
void DueReviewScreen::guarded(const std::function<void()>& steps)
{
    runStep(ctx, window(), screenTitle, steps);
    refresh();
}

void DueReviewScreen::refresh()
{
    ui->dueCountLabel->setText(QString::number(session.count()));
    const std::optional<int> place = session.position();
    ui->positionLabel->setText(place ? QString::number(*place) : QString());
    ui->itemNumberLabel->setText(place ? QString::number(*place) : QString());
    if (!session.guess()) {
        ui->itemView->clearAnswer();
        setShown({ui->rightBox, ui->wrongBox}, false);
    }
    if (!session.solutionShown())
        setShown({ui->solutionLetterLabel, ui->solutionSentenceLabel}, false);
    if (session.itemSerial() == shownItemSerial) {
        const TeachingLine teaching = session.teaching();
        ui->itemView->keepTeachingLine(teaching.explanation, teaching.note);
        return;
    }
    // A new item is shown and spoken once, however often the window is redrawn;
    // past the last one there is none to speak.
    shownItemSerial = session.itemSerial();
    if (!session.item())
        return;
    const QuestionRecord item = *session.item();
    ui->sentenceLabel->setText(shownValue(item.sentence));
    for (int k = 0; k < 4; ++k)
        ui->fillerLabels[std::size_t(k)]->setText(shownValue(item.filler(k)));
    ui->solutionLetterLabel->setText(shownValue(item.answer));
    ui->solutionSentenceLabel->setText(shownValue(item.solution));
    ui->itemView->setExplanation(item.explanation);
    const TeachingLine teaching = session.teaching();
    ui->itemView->keepTeachingLine(teaching.explanation, teaching.note);
    ui->itemView->itemChanged();
}

void DueReviewScreen::close()
{
    ctx.screens.show(QStringLiteral("MainMenu"));
    ctx.screens.unload(name());
}

} // namespace tq
