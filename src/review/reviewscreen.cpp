#include "reviewscreen.h"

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
#include <functional>

namespace tq {

ReviewScreen::ReviewScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Review")) {}

ReviewScreen::~ReviewScreen() = default;

void ReviewScreen::load()
{
    session.rememberAnswers(resultsStorePath(ctx.folder), [&services = ctx.services] { return services.now(); });
    try {
        session.open(ctx.state.databasePath);
    } catch (const DbError&) {
        // Start reads the table again and says when there is nothing to review.
    }
    centreOnScreen(window());
    applyReviewTexts();
    refresh();
}

// Loaded hidden on the way to the Test screen, the review has listed nothing,
// and closing it then deletes nothing.
void ReviewScreen::unload()
{
    try {
        session.close();
    } catch (const DbError&) {
        // What could not be deleted stays for the next review.
    }
    ui.reset();
}

void ReviewScreen::start()
{
    int listed = 0;
    try {
        listed = session.list();
    } catch (const DbError& error) {
        // A file that does not open or cannot be read says why; an empty
        // table holds nothing to review.
        if (tellUnreadable(error))
            return;
    }
    if (listed == 0) {
        ctx.services.messageBox(window(), ctx.text(TextId::NoFailedItems), Information, screenTitle);
        return;
    }
    ui->startButton->hide();
    setShown({ui->firstButton, ui->previousButton, ui->nextButton, ui->browseNextButton, ui->closeButton,
              ui->lastButton, ui->solutionButton},
             true);
    ui->nextButton->setFocus();
    setDefaultButton(window(), ui->nextButton);
    setShown({ui->answerFrame, ui->sentenceLabel, ui->itemDotLabel, ui->guessCaptionLabel, ui->itemNumberLabel,
              ui->guessLabel},
             true);
    setShown(ui->fillerLabels, true);
    setShown(ui->letterLabels, true);
    guarded([this] {
        session.showFirst();
        setShown({ui->positionLabel, ui->failedCountLabel, ui->positionSeparatorLabel}, true);
    });
}

void ReviewScreen::answer(int k)
{
    // The verdict is painted before the try goes to the results file (see
    // the Practice screen's answer).
    const std::optional<bool> right = session.answer(k, [this, k](bool right) {
        ui->newAnswerLabel->setText(QString(QLatin1Char(char('A' + k))));
        ui->itemView->showVerdict(right);
        // The right letter brings the explanation, a wrong one its note, spoken after the box.
        if (right && session.explanationShown())
            ui->itemView->showExplanation();
        else if (!right)
            ui->itemView->showNote(session.teaching().note);
        paintNow(window());
    });
    if (!right)
        return;
    if (session.takeAnswersNotRemembered())
        ctx.services.messageBox(window(), ctx.text(TextId::AnswersNotRemembered), Exclamation, screenTitle);
}

void ReviewScreen::solution()
{
    session.showSolution();
    if (!session.solutionShown())
        return;
    ui->itemView->showSolution(session.explanationShown());
    ui->nextButton->setFocus();
}

void ReviewScreen::replayNext()
{
    bool more = true;
    guarded([this, &more] { more = session.next(); });
    if (!more)
        endOfReplay();
}

void ReviewScreen::endOfReplay()
{
    ctx.services.messageBox(window(), ctx.text(TextId::LastItemReached), Information, screenTitle);
    session.endReplay();
    ui->answerFrame->hide();
    ui->startButton->setText(ctx.text(TextId::RestartButton));
    ui->startButton->show();
    // The focus leaves the hidden Next for Restart, so that a further Enter never reaches Close.
    ui->startButton->setFocus();
    setDefaultButton(window(), nullptr);
    setShown({ui->firstButton, ui->previousButton, ui->nextButton, ui->browseNextButton, ui->lastButton,
              ui->solutionButton},
             false);
    setShown({ui->sentenceLabel, ui->rightBox, ui->wrongBox, ui->solutionLetterLabel, ui->solutionSentenceLabel,
              ui->guessCaptionLabel, ui->guessLabel, ui->itemDotLabel, ui->itemNumberLabel},
             false);
    setShown(ui->fillerLabels, false);
    setShown(ui->letterLabels, false);
    refresh();
}

// A failing step ends the handler there; a damaged or locked file says why.
void ReviewScreen::guarded(const std::function<void()>& steps)
{
    runStep(ctx, window(), screenTitle, steps);
    refresh();
}

void ReviewScreen::browse(ReviewSession::Browse step)
{
    guarded([this, step] {
        const int before = session.itemSerial();
        session.browse(step);
        if (session.itemSerial() != before)
            ui->nextButton->setFocus();
    });
}

void ReviewScreen::refresh()
{
    ui->itemNumberLabel->setText(QString::number(session.itemNumber()));
    ui->failedCountLabel->setText(QString::number(session.count()));
    const std::optional<int> place = session.position();
    ui->positionLabel->setText(place ? QString::number(*place) : QString());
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
    // A new item is shown and spoken once, however often the window is redrawn.
    shownItemSerial = session.itemSerial();
    const FailedItemRecord item = session.item().value_or(FailedItemRecord{});
    ui->sentenceLabel->setText(shownValue(item.sentence));
    for (std::size_t k = 0; k < ui->fillerLabels.size(); ++k)
        ui->fillerLabels[k]->setText(shownValue(k == 0 ? item.a : k == 1 ? item.b : k == 2 ? item.c : item.d));
    // "0" is how the log keeps a guess without a letter; the learner reads a word.
    ui->guessLabel->setText(session.noLetterInTest() ? ctx.text(TextId::NoLetterChosen) : shownValue(item.guess));
    ui->rightLetterLabel->setText(shownValue(item.answer));
    ui->solutionLetterLabel->setText(shownValue(item.answer));
    ui->solutionSentenceLabel->setText(shownValue(item.solution));
    ui->itemView->setExplanation(item.explanation);
    const TeachingLine teaching = session.teaching();
    ui->itemView->keepTeachingLine(teaching.explanation, teaching.note);
    ui->itemView->itemChanged();
}

// A table that does not open is named and one that opens but cannot be read
// says why; an empty one is not worth a word. True when something was said.
bool ReviewScreen::tellUnreadable(const DbError& error)
{
    if (!error.fileAtFault() && session.isOpen())
        return false;
    tellOpenFailure(ctx, window(), screenTitle, error, ctx.state.databasePath, Stop);
    return true;
}

void ReviewScreen::close()
{
    ui->startButton->setText(ctx.text(TextId::StartButton));
    // What cannot be deleted stays for the next review.
    runStep(ctx, window(), screenTitle, [this] { session.close(); });
    setShown({ui->rightBox, ui->wrongBox, ui->solutionLetterLabel, ui->solutionSentenceLabel, ui->explanationLabel},
             false);
    ctx.screens.keepOnTop(QStringLiteral("Test"), true);
    ctx.screens.unload(name());
}

} // namespace tq
