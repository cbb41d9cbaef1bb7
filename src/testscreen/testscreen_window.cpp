#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "data/selections.h"
#include "text/accesskey.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tq {

namespace {

ClickLabel* linkLabel(const QString& name)
{
    auto* link = named(new ClickLabel, name, false);
    link->setWordWrap(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("color: #000080; text-decoration: underline;"));
    return link;
}

} // namespace

QWidget* TestScreen::build()
{
    // No close box: the screen is left through Close or the Tasks menu.
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(name());
    auto* central = new QWidget;
    QPalette grey = central->palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    central->setPalette(grey);
    central->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildItemArea());
    layout->addWidget(buildResultArea());
    layout->addStretch(1);
    layout->addWidget(buildButtonRow());
    window->setCentralWidget(central);

    countdownTimer = new QTimer(window);
    countdownTimer->setObjectName(QStringLiteral("countdownTimer"));
    QObject::connect(countdownTimer, &QTimer::timeout, window, [this] { countdownTimeout(); });
    gaugeTimer = new QTimer(window);
    gaugeTimer->setObjectName(QStringLiteral("gaugeTimer"));
    gaugeTimer->setInterval(200);
    QObject::connect(gaugeTimer, &QTimer::timeout, window, [this] { gaugeTimerTick(); });

    buildMenus(window);
    installKeyPreview(window, [this](QKeyEvent* event) {
        const auto option = answerForKey(event->text(), event->modifiers());
        if (option)
            answerButtons[std::size_t(*option)]->click();
        return option.has_value();
    });
    sizeForReading(window);
    return window;
}

QWidget* TestScreen::buildItemArea()
{
    // No right or wrong box: a test judges silently.
    itemView = named(new ItemView(ItemView::Feedback::Omitted), QStringLiteral("itemView"), true);
    static_cast<ItemControls&>(*this) = *itemView;
    QObject::connect(itemView, &ItemView::answerClicked, itemView, [this](int k) { chooseAnswer(k); });
    // Never shown: the guess and the correct letter that judging compares.
    guessLabel = namedLabel(QStringLiteral("guessLabel"));
    correctLetterLabel = namedLabel(QStringLiteral("correctLetterLabel"));
    guessLabel->setParent(itemView);
    correctLetterLabel->setParent(itemView);
    return itemView;
}

QWidget* TestScreen::buildResultArea()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    scoreFrame = named(new QFrame, QStringLiteral("scoreFrame"), false);
    scoreFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* score = new QHBoxLayout(scoreFrame);
    scoreLabel = namedLabel(QStringLiteral("scoreLabel"), true);
    percentLabel = namedLabel(QStringLiteral("percentLabel"), true);
    QFont large = scoreLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    scoreLabel->setFont(large);
    percentLabel->setFont(large);
    score->addWidget(scoreLabel);
    score->addWidget(percentLabel);
    failedItemsLink = linkLabel(QStringLiteral("failedItemsLink"));
    QObject::connect(failedItemsLink, &ClickLabel::clicked, failedItemsLink, [this] { openFailedItems(); });
    progressLink = linkLabel(QStringLiteral("progressLink"));
    QObject::connect(progressLink, &ClickLabel::clicked, progressLink, [this] { leaveTo(QStringLiteral("Progress")); });
    auto* links = new QVBoxLayout;
    links->addWidget(failedItemsLink);
    links->addWidget(progressLink);
    row->addWidget(scoreFrame);
    row->addLayout(links, 1);

    auto* settings = new QVBoxLayout;
    sentenceCountCaptionLabel = namedLabel(QStringLiteral("sentenceCountCaptionLabel"));
    sentenceCountLabel = namedLabel(QStringLiteral("sentenceCountLabel"));
    delayCaptionLabel = namedLabel(QStringLiteral("delayCaptionLabel"));
    delayLabel = namedLabel(QStringLiteral("delayLabel"));
    auto* number = new QHBoxLayout;
    number->addWidget(sentenceCountCaptionLabel);
    number->addWidget(sentenceCountLabel);
    auto* delay = new QHBoxLayout;
    delay->addWidget(delayCaptionLabel);
    delay->addWidget(delayLabel);
    settings->addLayout(number);
    settings->addLayout(delay);
    row->addLayout(settings);
    return area;
}

QWidget* TestScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    countdownGauge = named(new Gauge, QStringLiteral("countdownGauge"), false);
    sequentialNextButton = namedButton(QStringLiteral("sequentialNextButton"));
    randomNextButton = namedButton(QStringLiteral("randomNextButton"));
    evaluationButton = namedButton(QStringLiteral("evaluationButton"));
    startButton = namedButton(QStringLiteral("startButton"), true);
    closeButton = namedButton(QStringLiteral("closeButton"), true);
    row->addWidget(countdownGauge, 1);
    // randomNextButton sits where sequentialNextButton does; at most one of them is visible.
    row->addWidget(sequentialNextButton);
    row->addWidget(randomNextButton);
    row->addWidget(evaluationButton);
    row->addWidget(startButton);
    row->addWidget(closeButton);
    QObject::connect(sequentialNextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(startButton, &QPushButton::clicked, area, [this] { start(); });
    QObject::connect(randomNextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(evaluationButton, &QPushButton::clicked, area, [this] { evaluation(); });
    QObject::connect(closeButton, &QPushButton::clicked, area, [this] { closeScreen(); });
    return area;
}

void TestScreen::buildMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    tasksMenu = bar->addMenu(QString());
    tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    tasksMenu->menuAction()->setObjectName(QStringLiteral("tasksMenu"));
    mainMenuAction = namedItem(tasksMenu, QStringLiteral("mainMenuAction"), mainMenuItemCaption());
    databaseAction = namedItem(tasksMenu, QStringLiteral("databaseAction"));
    databaseAction->setEnabled(false);
    practiceAction = namedItem(tasksMenu, QStringLiteral("practiceAction"));
    testAction = namedItem(tasksMenu, QStringLiteral("testAction"));
    testAction->setEnabled(false);
    progressAction = namedItem(tasksMenu, QStringLiteral("progressAction"));
    QObject::connect(progressAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Progress")); });
    QObject::connect(mainMenuAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(databaseAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Database")); });
    QObject::connect(practiceAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Practice")); });

    settingsMenu = bar->addMenu(QString());
    settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    settingsMenu->menuAction()->setObjectName(QStringLiteral("settingsMenu"));
    parametersMenu = namedSubmenu(settingsMenu, QStringLiteral("parametersMenu"));
    sentenceCountMenu = namedSubmenu(parametersMenu, QStringLiteral("sentenceCountMenu"));
    delayMenu = namedSubmenu(parametersMenu, QStringLiteral("delayMenu"));
    startingPointMenu = namedSubmenu(settingsMenu, QStringLiteral("startingPointMenu"));
    for (int k = 0; k < 4; ++k) {
        QAction* a = namedItem(sentenceCountMenu, QStringLiteral("sentenceCountAction_%1").arg(k),
                               QString::number(20 + 10 * k));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseNumber(k); });
        sentenceCountActions[std::size_t(k)] = a;
    }
    for (int k = 0; k < 3; ++k) {
        QAction* a = namedItem(delayMenu, QStringLiteral("delayAction_%1").arg(k),
                               QStringLiteral("&%1 s").arg(10 * (k + 1)));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseDelay(k); });
        delayActions[std::size_t(k)] = a;
    }
}

void TestScreen::applyTestTexts()
{
    sequentialNextButton->setText(ctx.text(5));
    randomNextButton->setText(ctx.text(5));
    startButton->setText(ctx.text(2));
    evaluationButton->setText(ctx.text(11));
    closeButton->setText(ctx.text(4));
    tasksMenu->setTitle(ctx.text(26));
    settingsMenu->setTitle(ctx.text(27));
    practiceAction->setText(ctx.text(31));
    testAction->setText(ctx.text(32));
    databaseAction->setText(ctx.text(33));
    parametersMenu->setTitle(ctx.text(34));
    sentenceCountMenu->setTitle(ctx.text(35));
    delayMenu->setTitle(ctx.text(36));
    startingPointMenu->setTitle(ctx.text(38));
    // The menus' captions, shown as plain labels: without their access-key marker.
    sentenceCountCaptionLabel->setText(asValueLabel(ctx.text(35)));
    delayCaptionLabel->setText(asValueLabel(ctx.text(36)));
    failedItemsLink->setText(ctx.text(83));
    progressAction->setText(ctx.text(235));
    progressLink->setText(ctx.text(237));
    countdownGauge->setAccessibleName(ctx.text(272));
    itemView->applyTexts([this](int k) { return ctx.text(k); });

    screenTitle = ctx.text(276);
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
