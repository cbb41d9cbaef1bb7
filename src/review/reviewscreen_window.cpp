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
    QWidget* topStrip = buildTopStrip();
    QWidget* itemArea = buildItemArea();
    return reviewWindow(name(), topStrip, itemArea, buildButtonRow(), *this);
}

QWidget* ReviewScreen::buildTopStrip()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    firstButton = namedButton(QStringLiteral("firstButton"));
    previousButton = namedButton(QStringLiteral("previousButton"));
    browseNextButton = namedButton(QStringLiteral("browseNextButton"));
    lastButton = namedButton(QStringLiteral("lastButton"));
    for (QPushButton* b : {firstButton, previousButton, browseNextButton, lastButton})
        row->addWidget(b);
    row->addStretch(1);
    PlaceLabels place;
    row->addWidget(placeRow(QStringLiteral("failedCountLabel"), place));
    positionLabel = place.position;
    positionSeparatorLabel = place.separator;
    failedCountLabel = place.count;
    const std::pair<QPushButton*, ReviewSession::Browse> browsing[] = {
        {firstButton, ReviewSession::Browse::First},
        {previousButton, ReviewSession::Browse::Previous},
        {browseNextButton, ReviewSession::Browse::Next},
        {lastButton, ReviewSession::Browse::Last}};
    for (const auto& [b, step] : browsing)
        QObject::connect(b, &QPushButton::clicked, area, [this, step = step] { browse(step); });
    return area;
}

QWidget* ReviewScreen::buildItemArea()
{
    itemView = reviewItemView(*this, [this](int k) { answer(k); });

    // The old letter beside its caption, ahead of the box that judges the new one.
    auto* guess = new QWidget;
    auto* guessRow = new QHBoxLayout(guess);
    guessRow->setContentsMargins(0, 0, 0, 0);
    guessCaptionLabel = namedLabel(QStringLiteral("guessCaptionLabel"));
    guessLabel = namedLabel(QStringLiteral("guessLabel"));
    useItemFont({guessLabel});
    guessRow->addWidget(guessCaptionLabel);
    guessRow->addWidget(guessLabel);
    itemView->prependToFeedbackRow(guess);
    // The place reads with the item ("3 / 9"), then the old letter.
    itemView->announceAlso({positionLabel, positionSeparatorLabel, failedCountLabel, guessCaptionLabel, guessLabel});

    // Never shown: the new letter and the correct one it is compared with.
    newAnswerLabel = namedLabel(QStringLiteral("newAnswerLabel"));
    rightLetterLabel = namedLabel(QStringLiteral("rightLetterLabel"));
    newAnswerLabel->setParent(itemView);
    rightLetterLabel->setParent(itemView);
    return itemView;
}

QWidget* ReviewScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    startButton = namedButton(QStringLiteral("startButton"), true);
    nextButton = namedButton(QStringLiteral("nextButton"));
    solutionButton = namedButton(QStringLiteral("solutionButton"));
    closeButton = namedButton(QStringLiteral("closeButton"), true);
    row->addWidget(startButton, 2);
    row->addWidget(nextButton, 2);
    row->addWidget(solutionButton, 1);
    row->addWidget(closeButton, 1);
    QObject::connect(startButton, &QPushButton::clicked, area, [this] { start(); });
    QObject::connect(nextButton, &QPushButton::clicked, area, [this] { replayNext(); });
    QObject::connect(solutionButton, &QPushButton::clicked, area, [this] { solution(); });
    QObject::connect(closeButton, &QPushButton::clicked, area, [this] { close(); });
    return area;
}

void ReviewScreen::applyReviewTexts()
{
    startButton->setText(ctx.text(2));
    firstButton->setText(ctx.text(7));
    previousButton->setText(ctx.text(8));
    nextButton->setText(ctx.text(5));
    browseNextButton->setText(ctx.text(9));
    closeButton->setText(ctx.text(4));
    lastButton->setText(ctx.text(10));
    solutionButton->setText(ctx.text(6));
    guessCaptionLabel->setText(ctx.text(67));
    itemView->applyTexts([this](int k) { return ctx.text(k); });

    // The window's title word; text 66, which titles the messages, differs in two languages.
    window()->setWindowTitle(taskWindowCaption(ctx.text(277)));
    screenTitle = ctx.text(66);
}

} // namespace tq
