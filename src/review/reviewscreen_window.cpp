/*
 * Builds the review screen's window and gives it its texts. build() makes a fresh Ui, then the
 * strip of browsing buttons and place labels, the item view with the old guess and two hidden
 * letter labels, and the bottom button row, and hands all of them to reviewWindow. Each button's
 * click is wired to one flow method, and an answer from the item view goes to answer(k). The
 * builders fill ui as they go, so the order of the steps matters, and applyReviewTexts needs every
 * control already made.
 */
#include "reviewscreen.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "reviewwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tq {

QWidget* ReviewScreen::build()
{
    // A new Ui on each build replaces any left from an earlier window, and every builder below
    // writes its pointers into it.
    ui = std::make_unique<Ui>();
    // Built into locals first because function arguments are evaluated in no fixed order, and
    // buildItemArea reads the place labels that buildTopStrip stores. buildButtonRow depends on
    // neither, so it can run inside the call.
    QWidget* topStrip = buildTopStrip();
    QWidget* itemArea = buildItemArea();
    // By the time *ui is passed, buildItemArea has copied the item view's controls into it, so the
    // typed a to d keys find the answer buttons.
    return reviewWindow(name(), topStrip, itemArea, buildButtonRow(), *ui);
}

QWidget* ReviewScreen::buildTopStrip()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    ui->firstButton = namedButton(QStringLiteral("firstButton"));
    ui->previousButton = namedButton(QStringLiteral("previousButton"));
    ui->browseNextButton = namedButton(QStringLiteral("browseNextButton"));
    ui->lastButton = namedButton(QStringLiteral("lastButton"));
    // Laid out left to right as First, Previous, Next and Last, ahead of the stretch that pushes
    // the place to the right edge.
    for (QPushButton* b : {ui->firstButton, ui->previousButton, ui->browseNextButton, ui->lastButton})
        row->addWidget(b);
    row->addStretch(1);
    // placeRow fills place with the three labels it makes. They are copied into ui so that refresh
    // and the item view's announcing can reach them.
    PlaceLabels place;
    row->addWidget(placeRow(QStringLiteral("failedCountLabel"), place));
    ui->positionLabel = place.position;
    ui->positionSeparatorLabel = place.separator;
    ui->failedCountLabel = place.count;
    // Pairs each browsing button with the step it asks of the session, so that one loop wires all
    // four.
    const std::pair<QPushButton*, ReviewSession::Browse> browsing[] = {
        {ui->firstButton, ReviewSession::Browse::First},
        {ui->previousButton, ReviewSession::Browse::Previous},
        {ui->browseNextButton, ReviewSession::Browse::Next},
        {ui->lastButton, ReviewSession::Browse::Last}};
    for (const auto& [b, step] : browsing)
        QObject::connect(b, &QPushButton::clicked, area, [this, step = step] { browse(step); });
    return area;
}

QWidget* ReviewScreen::buildItemArea()
{
    // reviewItemView copies the view's controls into *ui through its ItemControls base and sends
    // each chosen answer to answer(k).
    ui->itemView = reviewItemView(*ui, [this](int k) { answer(k); });
    ui->itemView->enableSpeech(ctx.services.speech(), ctx.state.settings);

    // The old letter beside its caption, on a line above the box that judges the
    // new one, so that a long "none" leaves the solution its width.
    auto* guess = new QWidget;
    auto* guessRow = new QHBoxLayout(guess);
    // No margins, so the guess row adds no inset of its own inside the item view.
    guessRow->setContentsMargins(0, 0, 0, 0);
    ui->guessCaptionLabel = namedLabel(QStringLiteral("guessCaptionLabel"));
    ui->guessLabel = namedLabel(QStringLiteral("guessLabel"));
    // Only the letter takes the item's font, because it is one of the item's answer letters. The
    // caption keeps the window's font.
    useItemFont({ui->guessLabel});
    guessRow->addWidget(ui->guessCaptionLabel);
    guessRow->addWidget(ui->guessLabel);
    // The stretch keeps the caption and the letter together at the left.
    guessRow->addStretch(1);
    ui->itemView->putAboveFeedbackRow(guess);
    // The place reads with the item ("3 / 9"), then the old letter.
    ui->itemView->announceAlso(
        {ui->positionLabel, ui->positionSeparatorLabel, ui->failedCountLabel, ui->guessCaptionLabel, ui->guessLabel});

    // Never shown: the new letter and the correct one it is compared with.
    ui->newAnswerLabel = namedLabel(QStringLiteral("newAnswerLabel"));
    ui->rightLetterLabel = namedLabel(QStringLiteral("rightLetterLabel"));
    // A reparented widget stays hidden until it is shown, and no layout places these two, so they
    // are never seen. As children of the item view they are deleted with it.
    ui->newAnswerLabel->setParent(ui->itemView);
    ui->rightLetterLabel->setParent(ui->itemView);
    return ui->itemView;
}

QWidget* ReviewScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    ui->startButton = namedButton(QStringLiteral("startButton"), true);
    ui->nextButton = namedButton(QStringLiteral("nextButton"));
    ui->solutionButton = namedButton(QStringLiteral("solutionButton"));
    ui->closeButton = namedButton(QStringLiteral("closeButton"), true);
    // The stretch factors 2, 2, 1 and 1 give Start and Next twice the share of spare width that
    // Solution and Close get.
    row->addWidget(ui->startButton, 2);
    row->addWidget(ui->nextButton, 2);
    row->addWidget(ui->solutionButton, 1);
    row->addWidget(ui->closeButton, 1);
    // The row is the context of these connections, so they end when the row goes.
    QObject::connect(ui->startButton, &QPushButton::clicked, area, [this] { start(); });
    QObject::connect(ui->nextButton, &QPushButton::clicked, area, [this] { replayNext(); });
    QObject::connect(ui->solutionButton, &QPushButton::clicked, area, [this] { solution(); });
    QObject::connect(ui->closeButton, &QPushButton::clicked, area, [this] { close(); });
    return area;
}

void ReviewScreen::applyReviewTexts()
{
    ui->startButton->setText(ctx.text(TextId::StartButton));
    ui->firstButton->setText(ctx.text(TextId::FirstButton));
    ui->previousButton->setText(ctx.text(TextId::PreviousButton));
    ui->nextButton->setText(ctx.text(TextId::NextButton));
    ui->browseNextButton->setText(ctx.text(TextId::BrowseNextButton));
    ui->closeButton->setText(ctx.text(TextId::CloseButton));
    ui->lastButton->setText(ctx.text(TextId::LastButton));
    ui->solutionButton->setText(ctx.text(TextId::SolutionButton));
    ui->guessCaptionLabel->setText(ctx.text(TextId::GuessCaption));
    // The item view looks up its own captions by TextId through this screen's ctx.text.
    ui->itemView->applyTexts([this](TextId id) { return ctx.text(id); });

    // The window's title word; FailedItems, which titles the messages, differs in two languages.
    window()->setWindowTitle(taskWindowCaption(ctx.text(TextId::FailedItemsTitle)));
    screenTitle = ctx.text(TextId::FailedItems);
}

} // namespace tq
