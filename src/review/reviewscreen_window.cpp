#include "reviewscreen.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/storednames.h"

#include <QColor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq {

QWidget* ReviewScreen::build()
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

    failedItemsSource = new BoundSource(window);
    failedItemsSource->setObjectName(QStringLiteral("failedItemsSource"));
    failedItemsSource->setRecordSource(QLatin1String(stored::failedTable));
    failedItemsSource->bind(sentenceLabel, QLatin1String(stored::sentence));
    for (std::size_t k = 0; k < fillerLabels.size(); ++k)
        failedItemsSource->bind(fillerLabels[k], QLatin1String(stored::fillers[k]));
    failedItemsSource->bind(guessLabel, QLatin1String(stored::guess));
    failedItemsSource->bind(rightLetterLabel, QLatin1String(stored::answer));
    failedItemsSource->bind(solutionLetterLabel, QLatin1String(stored::answer));
    failedItemsSource->bind(solutionSentenceLabel, QLatin1String(stored::solution));
    QObject::connect(failedItemsSource, &BoundSource::currentChanged, itemView, [this] { itemView->itemChanged(); });

    installKeyPreview(window, [this](QKeyEvent* event) {
        const QString key = event->text();
        if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)
            || key.size() != 1 || key[0] < QLatin1Char('a') || key[0] > QLatin1Char('d'))
            return false;
        answerButtons[std::size_t(key[0].unicode() - 'a')]->click();
        return true;
    });
    sizeForReading(window);
    return window;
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
    positionLabel = namedLabel(QStringLiteral("positionLabel"));
    positionSeparatorLabel = namedLabel(QStringLiteral("positionSeparatorLabel"));
    positionSeparatorLabel->setText(QStringLiteral("/"));
    failedCountLabel = namedLabel(QStringLiteral("failedCountLabel"));
    row->addWidget(new LabelRow({positionLabel, positionSeparatorLabel, failedCountLabel}));
    QObject::connect(firstButton, &QPushButton::clicked, area, [this] { first(); });
    QObject::connect(previousButton, &QPushButton::clicked, area, [this] { previous(); });
    QObject::connect(browseNextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(lastButton, &QPushButton::clicked, area, [this] { last(); });
    return area;
}

QWidget* ReviewScreen::buildItemArea()
{
    itemView = named(new ItemView(ItemView::Feedback::Included), QStringLiteral("itemView"), true);
    static_cast<ItemControls&>(*this) = *itemView;
    QObject::connect(itemView, &ItemView::answerClicked, itemView, [this](int k) { answer(k); });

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
    itemView->announceAlso({guessCaptionLabel, guessLabel});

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
    startButton->setMinimumHeight(48);
    nextButton->setMinimumHeight(48);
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

    // Fixed title words; text 66, which titles the end message, differs in two languages.
    switch (ctx.state.langBase) {
    case English: screenTitle = QStringLiteral("Failed items"); break;
    case Hungarian: screenTitle = QStringLiteral("Hibás feleletek"); break;
    case Spanish: screenTitle = QStringLiteral("Soluciones erróneas"); break;
    case French: screenTitle = QStringLiteral("Erreurs"); break;
    default: break;
    }
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
