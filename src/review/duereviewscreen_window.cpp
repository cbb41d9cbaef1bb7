#include "duereviewscreen.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "reviewwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tq {

namespace {

constexpr int kReviewText = 321;

} // namespace

QWidget* DueReviewScreen::build()
{
    QWidget* topStrip = buildTopStrip();
    QWidget* itemArea = buildItemArea();
    return reviewWindow(name(), topStrip, itemArea, buildButtonRow(), *this);
}

QWidget* DueReviewScreen::buildTopStrip()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->addStretch(1);
    PlaceLabels place;
    row->addWidget(placeRow(QStringLiteral("dueCountLabel"), place));
    positionLabel = place.position;
    positionSeparatorLabel = place.separator;
    dueCountLabel = place.count;
    return area;
}

QWidget* DueReviewScreen::buildItemArea()
{
    itemView = reviewItemView(*this, [this](int k) { answer(k); });
    // The place reads with the item ("3 / 9").
    itemView->announceAlso({positionLabel, positionSeparatorLabel, dueCountLabel});
    return itemView;
}

QWidget* DueReviewScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    nextButton = namedButton(QStringLiteral("nextButton"), true);
    solutionButton = namedButton(QStringLiteral("solutionButton"), true);
    closeButton = namedButton(QStringLiteral("closeButton"), true);
    nextButton->setMinimumHeight(48);
    row->addWidget(nextButton, 2);
    row->addWidget(solutionButton, 1);
    row->addWidget(closeButton, 1);
    QObject::connect(nextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(solutionButton, &QPushButton::clicked, area, [this] { solution(); });
    QObject::connect(closeButton, &QPushButton::clicked, area, [this] { close(); });
    return area;
}

void DueReviewScreen::applyDueReviewTexts()
{
    nextButton->setText(ctx.text(5));
    solutionButton->setText(ctx.text(6));
    closeButton->setText(ctx.text(4));
    itemView->applyTexts([this](int k) { return ctx.text(k); });
    window()->setWindowTitle(taskWindowCaption(ctx.text(kReviewText)));
    screenTitle = ctx.text(kReviewText);
}

} // namespace tq
