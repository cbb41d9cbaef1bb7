/*
 * Builds the Test screen's window and gives its controls their texts. build() makes a fresh Ui,
 * then the item area, the result area, the button row, two timers, the menus and a key preview,
 * all under one QMainWindow whose pointer it returns. Every control is kept in ui, so the rest of
 * the screen reaches it only through that struct. Signals lead back to TestScreen members such as
 * next, start, evaluation, chooseAnswer and leaveTo. applyTestTexts reads ui and sets screenTitle,
 * so build() must have run before it.
 */
#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/colourscheme.h"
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

// Makes a word-wrapped link with a pointing-hand cursor, underlined in the scheme's TaskLink
// shade.
ClickLabel* linkLabel(const QString& name)
{
    auto* link = named(new ClickLabel, name, false);
    link->setWordWrap(true);
    link->setCursor(Qt::PointingHandCursor);
    // The style is handed to followScheme as a callback rather than set once, so each run reads
    // currentScheme() afresh.
    followScheme(link, [](QWidget* w) {
        w->setStyleSheet(QStringLiteral("color: %1; text-decoration: underline;")
                             .arg(shade(Shade::TaskLink, currentScheme()).name()));
    });
    return link;
}

} // namespace

QWidget* TestScreen::build()
{
    // A new Ui replaces any earlier one, and every pointer it holds starts as nullptr until the
    // builders below fill it.
    ui = std::make_unique<Ui>();
    // No close box: the screen is left through Close or the Tasks menu.
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(name());
    auto* central = new QWidget;
    paintShaded(central, Shade::TaskScreen);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildItemArea());
    layout->addWidget(buildResultArea());
    layout->addStretch(1);
    layout->addWidget(buildButtonRow());
    window->setCentralWidget(central);

    // Both timers are children of the window and go with it. countdownTimer gets its interval only
    // from start(), as session.delayMs().
    ui->countdownTimer = new QTimer(window);
    ui->countdownTimer->setObjectName(QStringLiteral("countdownTimer"));
    // The window is the connection's context, so the handler stops firing once the window is
    // destroyed.
    QObject::connect(ui->countdownTimer, &QTimer::timeout, window, [this] { countdownTimeout(); });
    ui->gaugeTimer = new QTimer(window);
    ui->gaugeTimer->setObjectName(QStringLiteral("gaugeTimer"));
    // 200 ms matches the step that the session's gauge tick counts in, so one timeout is one tick.
    ui->gaugeTimer->setInterval(200);
    QObject::connect(ui->gaugeTimer, &QTimer::timeout, window, [this] { gaugeTimerTick(); });

    buildMenus(window);
    // A key that answerForKey maps to an answer index clicks that answer button, so typing takes
    // the same path as a mouse click; the lambda reports whether the key chose an answer.
    installKeyPreview(window, [this](QKeyEvent* event) {
        const auto option = answerForKey(event->text(), event->modifiers());
        if (option)
            ui->answerButtons[std::size_t(*option)]->click();
        return option.has_value();
    });
    sizeForReading(window);
    return window;
}

QWidget* TestScreen::buildItemArea()
{
    // No right or wrong box: a test judges silently.
    ui->itemView = named(new ItemView(ItemView::Feedback::Omitted), QStringLiteral("itemView"), true);
    // Copies the item view's control pointers into ui's ItemControls base, so answerFrame,
    // fillerLabels, letterLabels and answerButtons are reached as ui members. The view must exist
    // first, and this must run before anything uses those members.
    static_cast<ItemControls&>(*ui) = *ui->itemView;
    // The clicked answer's index goes to chooseAnswer, which records it in the session, updates
    // guessLabel and moves the focus to the visible Next button.
    QObject::connect(ui->itemView, &ItemView::answerClicked, ui->itemView, [this](int k) { chooseAnswer(k); });
    // Never shown: the guess and the correct letter that judging compares.
    ui->guessLabel = namedLabel(QStringLiteral("guessLabel"));
    ui->correctLetterLabel = namedLabel(QStringLiteral("correctLetterLabel"));
    // Parented but never laid out: both labels live and die with the item view without appearing.
    ui->guessLabel->setParent(ui->itemView);
    ui->correctLetterLabel->setParent(ui->itemView);
    return ui->itemView;
}

QWidget* TestScreen::buildResultArea()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    ui->scoreFrame = named(new QFrame, QStringLiteral("scoreFrame"), false);
    ui->scoreFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* score = new QHBoxLayout(ui->scoreFrame);
    ui->scoreLabel = namedLabel(QStringLiteral("scoreLabel"), true);
    ui->percentLabel = namedLabel(QStringLiteral("percentLabel"), true);
    // Score and percent share one enlarged bold font, 1.6 times the label's size: 10 pt becomes 16
    // pt.
    QFont large = ui->scoreLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    ui->scoreLabel->setFont(large);
    ui->percentLabel->setFont(large);
    score->addWidget(ui->scoreLabel);
    score->addWidget(ui->percentLabel);
    // openFailedItems hides the score and both links while Review is open, and showScoreAgain
    // brings them back.
    ui->failedItemsLink = linkLabel(QStringLiteral("failedItemsLink"));
    QObject::connect(ui->failedItemsLink, &ClickLabel::clicked, ui->failedItemsLink, [this] { openFailedItems(); });
    // leaveTo shows Progress first and then unloads this screen.
    ui->progressLink = linkLabel(QStringLiteral("progressLink"));
    QObject::connect(ui->progressLink, &ClickLabel::clicked, ui->progressLink,
                     [this] { leaveTo(QStringLiteral("Progress")); });
    auto* links = new QVBoxLayout;
    links->addWidget(ui->failedItemsLink);
    links->addWidget(ui->progressLink);
    row->addWidget(ui->scoreFrame);
    // Stretch 1 gives the links the row's spare width, so the score frame keeps its natural size.
    row->addLayout(links, 1);

    // Caption and value pairs for the count and the delay. chooseNumber and chooseDelay fill and
    // show them; showScore clears and hides them.
    auto* settings = new QVBoxLayout;
    ui->sentenceCountCaptionLabel = namedLabel(QStringLiteral("sentenceCountCaptionLabel"));
    ui->sentenceCountLabel = namedLabel(QStringLiteral("sentenceCountLabel"));
    ui->delayCaptionLabel = namedLabel(QStringLiteral("delayCaptionLabel"));
    ui->delayLabel = namedLabel(QStringLiteral("delayLabel"));
    auto* number = new QHBoxLayout;
    number->addWidget(ui->sentenceCountCaptionLabel);
    number->addWidget(ui->sentenceCountLabel);
    auto* delay = new QHBoxLayout;
    delay->addWidget(ui->delayCaptionLabel);
    delay->addWidget(ui->delayLabel);
    settings->addLayout(number);
    settings->addLayout(delay);
    row->addLayout(settings);
    return area;
}

QWidget* TestScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    ui->countdownGauge = named(new Gauge, QStringLiteral("countdownGauge"), false);
    ui->sequentialNextButton = namedButton(QStringLiteral("sequentialNextButton"));
    ui->randomNextButton = namedButton(QStringLiteral("randomNextButton"));
    ui->evaluationButton = namedButton(QStringLiteral("evaluationButton"));
    ui->startButton = namedButton(QStringLiteral("startButton"), true);
    ui->closeButton = namedButton(QStringLiteral("closeButton"), true);
    // The gauge takes the row's spare width and pushes the buttons to the right.
    row->addWidget(ui->countdownGauge, 1);
    // randomNextButton sits where sequentialNextButton does; at most one of them is visible.
    row->addWidget(ui->sequentialNextButton);
    row->addWidget(ui->randomNextButton);
    row->addWidget(ui->evaluationButton);
    row->addWidget(ui->startButton);
    row->addWidget(ui->closeButton);
    // Both Next buttons call next(); start() makes visible only the one that matches the session's
    // order.
    QObject::connect(ui->sequentialNextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(ui->startButton, &QPushButton::clicked, area, [this] { start(); });
    QObject::connect(ui->randomNextButton, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(ui->evaluationButton, &QPushButton::clicked, area, [this] { evaluation(); });
    QObject::connect(ui->closeButton, &QPushButton::clicked, area, [this] { closeScreen(); });
    return area;
}

void TestScreen::buildMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    // The menus are made without titles; applyTestTexts sets them later.
    ui->tasksMenu = bar->addMenu(QString());
    ui->tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    // The menu and the bar action that opens it carry the same object name.
    ui->tasksMenu->menuAction()->setObjectName(QStringLiteral("tasksMenu"));
    ui->mainMenuAction = namedItem(ui->tasksMenu, QStringLiteral("mainMenuAction"), mainMenuItemCaption());
    ui->databaseAction = namedItem(ui->tasksMenu, QStringLiteral("databaseAction"));
    // databaseAction has a handler but starts disabled; testAction gets no handler at all.
    ui->databaseAction->setEnabled(false);
    ui->practiceAction = namedItem(ui->tasksMenu, QStringLiteral("practiceAction"));
    ui->testAction = namedItem(ui->tasksMenu, QStringLiteral("testAction"));
    ui->testAction->setEnabled(false);
    ui->progressAction = namedItem(ui->tasksMenu, QStringLiteral("progressAction"));
    // Every task item leaves through leaveTo: the target is shown before this screen is unloaded.
    QObject::connect(ui->progressAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Progress")); });
    QObject::connect(ui->mainMenuAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(ui->databaseAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Database")); });
    QObject::connect(ui->practiceAction, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Practice")); });

    ui->settingsMenu = bar->addMenu(QString());
    ui->settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    ui->settingsMenu->menuAction()->setObjectName(QStringLiteral("settingsMenu"));
    ui->parametersMenu = namedSubmenu(ui->settingsMenu, QStringLiteral("parametersMenu"));
    ui->sentenceCountMenu = namedSubmenu(ui->parametersMenu, QStringLiteral("sentenceCountMenu"));
    ui->delayMenu = namedSubmenu(ui->parametersMenu, QStringLiteral("delayMenu"));
    ui->startingPointMenu = namedSubmenu(ui->settingsMenu, QStringLiteral("startingPointMenu"));
    // Counts 20, 30, 40 and 50. showCheckMarks ticks action k when sentenceCount equals 20 + 10k,
    // so k = 2 is ticked at 40.
    for (int k = 0; k < 4; ++k) {
        QAction* a = namedItem(ui->sentenceCountMenu, QStringLiteral("sentenceCountAction_%1").arg(k),
                               QString::number(20 + 10 * k));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseNumber(k); });
        ui->sentenceCountActions[std::size_t(k)] = a;
    }
    // Delays of 10, 20 and 30 s, with the digit as access key. showCheckMarks ticks action k at
    // 10000 × (k + 1) ms, so k = 1 is ticked at 20000. The starting points are filled by
    // fillStartingPoints at load, not here.
    for (int k = 0; k < 3; ++k) {
        QAction* a = namedItem(ui->delayMenu, QStringLiteral("delayAction_%1").arg(k),
                               QStringLiteral("&%1 s").arg(10 * (k + 1)));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseDelay(k); });
        ui->delayActions[std::size_t(k)] = a;
    }
}

void TestScreen::applyTestTexts()
{
    // Both Next buttons get the same caption, since only one of them is ever visible.
    ui->sequentialNextButton->setText(ctx.text(TextId::NextButton));
    ui->randomNextButton->setText(ctx.text(TextId::NextButton));
    ui->startButton->setText(ctx.text(TextId::StartButton));
    ui->evaluationButton->setText(ctx.text(TextId::EvaluationButton));
    ui->closeButton->setText(ctx.text(TextId::CloseButton));
    ui->tasksMenu->setTitle(ctx.text(TextId::TasksMenu));
    ui->settingsMenu->setTitle(ctx.text(TextId::SettingsMenu));
    ui->practiceAction->setText(ctx.text(TextId::PracticeTask));
    ui->testAction->setText(ctx.text(TextId::TestTask));
    ui->databaseAction->setText(ctx.text(TextId::DatabaseTask));
    ui->parametersMenu->setTitle(ctx.text(TextId::ParametersMenu));
    ui->sentenceCountMenu->setTitle(ctx.text(TextId::SentenceCountMenu));
    ui->delayMenu->setTitle(ctx.text(TextId::DelayMenu));
    ui->startingPointMenu->setTitle(ctx.text(TextId::StartingPointMenu));
    // The menus' captions, shown as plain labels: without their access-key marker.
    ui->sentenceCountCaptionLabel->setText(asValueLabel(ctx.text(TextId::SentenceCountMenu)));
    ui->delayCaptionLabel->setText(asValueLabel(ctx.text(TextId::DelayMenu)));
    ui->failedItemsLink->setText(ctx.text(TextId::FailedItemsLink));
    ui->progressAction->setText(ctx.text(TextId::ProgressTask));
    ui->progressLink->setText(ctx.text(TextId::ProgressLink));
    ui->countdownGauge->setAccessibleName(ctx.text(TextId::SecondsLeft));
    // The item view sets its own controls' texts through this lookup.
    ui->itemView->applyTexts([this](TextId id) { return ctx.text(id); });

    // screenTitle is the caption of every message box this screen raises; the window title wraps
    // it through taskWindowCaption.
    screenTitle = ctx.text(TextId::TestTitle);
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
