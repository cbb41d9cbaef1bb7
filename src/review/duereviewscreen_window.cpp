#include "duereviewscreen.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"

#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq {

namespace {

constexpr int kReviewText = 321;

} // namespace

QWidget* DueReviewScreen::build()
{
    // No close box: the screen is left through Close.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(name());
    QPalette grey = window->palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    window->setPalette(grey);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(buildTopStrip());
    layout->addWidget(buildItemArea());
    layout->addStretch(1);
    layout->addWidget(buildButtonRow());

    installKeyPreview(window, [this](QKeyEvent* event) {
        const auto option = answerForKey(event->text(), event->modifiers());
        if (option)
            answerButtons[std::size_t(*option)]->click();
        return option.has_value();
    });
    sizeForReading(window);
    return window;
}

QWidget* DueReviewScreen::buildTopStrip()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    row->addStretch(1);
    positionLabel = namedLabel(QStringLiteral("positionLabel"));
    positionSeparatorLabel = namedLabel(QStringLiteral("positionSeparatorLabel"));
    positionSeparatorLabel->setText(QStringLiteral("/"));
    dueCountLabel = namedLabel(QStringLiteral("dueCountLabel"));
    row->addWidget(new LabelRow({positionLabel, positionSeparatorLabel, dueCountLabel}));
    return area;
}

QWidget* DueReviewScreen::buildItemArea()
{
    itemView = named(new ItemView(ItemView::Feedback::Included), QStringLiteral("itemView"), true);
    static_cast<ItemControls&>(*this) = *itemView;
    QObject::connect(itemView, &ItemView::answerClicked, itemView, [this](int k) { answer(k); });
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
