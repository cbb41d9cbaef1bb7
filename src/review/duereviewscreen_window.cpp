/*
 * Builds the due review's window: the place row on top, the item view with the summary label over
 * it, and a row with Next, Solution and Close. build must run before the other builders, since
 * they fill the Ui it makes, and applyDueReviewTexts then reads the buttons and item view they
 * stored.
 */
#include "duereviewscreen.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "reviewwindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tq {

QWidget* DueReviewScreen::build()
{
    ui = std::make_unique<Ui>();
    // The top strip is built before the item area, because announceAlso there reads the place
    // labels the strip stores.
    QWidget* topStrip = buildTopStrip();
    QWidget* itemArea = buildItemArea();
    return reviewWindow(name(), topStrip, itemArea, buildButtonRow(), *ui);
}

QWidget* DueReviewScreen::buildTopStrip()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->addStretch(1);
    PlaceLabels place;
    row->addWidget(placeRow(QStringLiteral("dueCountLabel"), place));
    ui->positionLabel = place.position;
    ui->positionSeparatorLabel = place.separator;
    ui->dueCountLabel = place.count;
    return area;
}

QWidget* DueReviewScreen::buildItemArea()
{
    // Each letter chosen in the item view goes to answer with its index k.
    ui->itemView = reviewItemView(*ui, [this](int k) { answer(k); });
    ui->itemView->enableSpeech(ctx.services.speech(), ctx.state.settings);
    // The place reads with the item ("3 / 9").
    ui->itemView->announceAlso({ui->positionLabel, ui->positionSeparatorLabel, ui->dueCountLabel});
    ui->summaryLabel = named(new NoticeLabel, QStringLiteral("summaryLabel"), false);
    ui->summaryLabel->setWordWrap(true);
    ui->summaryLabel->setTextFormat(Qt::PlainText);
    useItemFont({ui->summaryLabel});
    auto* area = new QWidget;
    auto* place = new QGridLayout(area);
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(ui->itemView, 0, 0);
    // The summary shares grid cell 0,0 with the item view, aligned to the top, so it stands in the
    // item's place once endOfReview hides the item.
    place->addWidget(ui->summaryLabel, 0, 0, Qt::AlignTop);
    return area;
}

QWidget* DueReviewScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    ui->nextButton = namedButton(QStringLiteral("nextButton"), true);
    ui->solutionButton = namedButton(QStringLiteral("solutionButton"), true);
    ui->closeButton = namedButton(QStringLiteral("closeButton"), true);
    // Next gets twice the stretch of each other button and a height of at least 48 pixels.
    ui->nextButton->setMinimumHeight(48);
    row->addWidget(ui->nextButton, 2);
    row->addWidget(ui->solutionButton, 1);
    row->addWidget(ui->closeButton, 1);
    QObject::connect(ui->nextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(ui->solutionButton, &QPushButton::clicked, area, [this] { solution(); });
    QObject::connect(ui->closeButton, &QPushButton::clicked, area, [this] { close(); });
    return area;
}

void DueReviewScreen::applyDueReviewTexts()
{
    ui->nextButton->setText(ctx.text(TextId::NextButton));
    ui->solutionButton->setText(ctx.text(TextId::SolutionButton));
    ui->closeButton->setText(ctx.text(TextId::CloseButton));
    ui->itemView->applyTexts([this](TextId id) { return ctx.text(id); });
    window()->setWindowTitle(taskWindowCaption(ctx.text(TextId::ReviewTitle)));
    // screenTitle keeps the bare title for message boxes; only the window caption goes through
    // taskWindowCaption.
    screenTitle = ctx.text(TextId::ReviewTitle);
}

} // namespace tq
