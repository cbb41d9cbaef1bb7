#include "reviewscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/storednames.h"

#include <QButtonGroup>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

QLabel* box(const QString& name, const char* colour)
{
    QLabel* l = namedLabel(name);
    l->setFixedSize(48, 32);
    l->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(QLatin1String(colour)));
    return l;
}

} // namespace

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
    layout->addWidget(buildAnswerArea());
    layout->addWidget(buildButtonRow());
    // Room for a long sentence on one or two lines; the layout only sets a minimum.
    window->resize(760, 560);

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

    installKeyPreview(window, [this](QKeyEvent* event) {
        const QString key = event->text();
        if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)
            || key.size() != 1 || key[0] < QLatin1Char('a') || key[0] > QLatin1Char('d'))
            return false;
        answerButtons[std::size_t(key[0].unicode() - 'a')]->click();
        return true;
    });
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
    row->addWidget(positionLabel);
    row->addWidget(positionSeparatorLabel);
    row->addWidget(failedCountLabel);
    QObject::connect(firstButton, &QPushButton::clicked, area, [this] { first(); });
    QObject::connect(previousButton, &QPushButton::clicked, area, [this] { previous(); });
    QObject::connect(browseNextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(lastButton, &QPushButton::clicked, area, [this] { last(); });
    return area;
}

QWidget* ReviewScreen::buildItemArea()
{
    ItemLabels item;
    QWidget* area = buildItemLabels(item);
    itemNumberLabel = item.number;
    itemDotLabel = item.dot;
    sentenceLabel = item.sentence;
    fillerLabels = item.fillers;
    letterLabels = item.letters;
    return area;
}

QWidget* ReviewScreen::buildAnswerArea()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);

    auto* guess = new QVBoxLayout;
    guessCaptionLabel = namedLabel(QStringLiteral("guessCaptionLabel"));
    guessLabel = namedLabel(QStringLiteral("guessLabel"));
    guess->addWidget(guessCaptionLabel);
    guess->addWidget(guessLabel);
    row->addLayout(guess);

    answerFrame = named(new QFrame, QStringLiteral("answerFrame"));
    answerFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(answerFrame);
    auto* answerGroup = new QButtonGroup(answerFrame);
    for (int k = 0; k < 4; ++k) {
        const QLatin1String letter(kLetters[k]);
        auto* button = named(new QRadioButton, QStringLiteral("answerButton") + letter, true);
        answerButtons[std::size_t(k)] = button;
        answerGroup->addButton(button, k);
        grid->addWidget(button, k % 2, (k / 2) * 2);
        QLabel* letterLabel = namedLabel(QStringLiteral("answerLetterLabel") + letter, true);
        letterLabel->setText(letter);
        grid->addWidget(letterLabel, k % 2, (k / 2) * 2 + 1);
        QObject::connect(button, &QRadioButton::clicked, answerFrame, [this, k] { answer(k); });
    }
    noAnswerButton = named(new QRadioButton, QStringLiteral("noAnswerButton"));
    answerGroup->addButton(noAnswerButton, 4);
    grid->addWidget(noAnswerButton, 2, 0);
    row->addWidget(answerFrame);

    // The green and the red box share one place.
    auto* boxes = new QGridLayout;
    rightBox = box(QStringLiteral("rightBox"), "#00c000");
    wrongBox = box(QStringLiteral("wrongBox"), "#ff0000");
    boxes->addWidget(rightBox, 0, 0);
    boxes->addWidget(wrongBox, 0, 0);
    row->addLayout(boxes);

    auto* solutionArea = new QVBoxLayout;
    solutionLetterLabel = namedLabel(QStringLiteral("solutionLetterLabel"));
    solutionSentenceLabel = namedLabel(QStringLiteral("solutionSentenceLabel"), false, true);
    solutionSentenceLabel->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    solutionArea->addWidget(solutionLetterLabel);
    solutionArea->addWidget(solutionSentenceLabel);
    row->addLayout(solutionArea, 1);

    newAnswerLabel = namedLabel(QStringLiteral("newAnswerLabel"));
    rightLetterLabel = namedLabel(QStringLiteral("rightLetterLabel"));
    row->addWidget(newAnswerLabel);
    row->addWidget(rightLetterLabel);
    return area;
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
