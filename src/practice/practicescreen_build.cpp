// The Practice window: its controls at their design values, its menus and the
// localized captions.
#include "practicescreen.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/controls.h"
#include "toolkit/itemview.h"
#include "toolkit/windowutil.h"
#include "data/selections.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

namespace {

// Creates a QLabel with its object name set; the text defaults to empty and is usually filled by
// applyPracticeTexts.
QLabel* label(const QString& name, const QString& text = {})
{
    return named(new QLabel(text), name);
}

// Object names take the form "name_k", for example "levelAction_2"; the action is checkable so a
// menu can mark the current choice.
QAction* markable(QMenu* menu, const QString& name, int k, const QString& caption)
{
    QAction* action = namedItem(menu, QStringLiteral("%1_%2").arg(name).arg(k), caption);
    action->setCheckable(true);
    return action;
}

} // namespace

QWidget* PracticeScreen::build()
{
    // A fresh Ui replaces any earlier one, and it must exist before the build helpers below write
    // their pointers into it.
    ui = std::make_unique<Ui>();
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the default window
    // buttons, so leaving goes through Close or the Tasks menu.
    auto* win = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* central = new QWidget(win);
    auto* column = new QVBoxLayout(central);
    // The rows run top to bottom in this order; the stretch pushes the buttons and browsing bar to
    // the bottom.
    column->addWidget(buildTopRow());
    column->addWidget(buildItemArea());
    column->addWidget(buildRecordNumberRow());
    column->addStretch(1);
    column->addWidget(buildButtonArea());
    column->addWidget(buildBrowseBar());
    win->setCentralWidget(central);

    // The menus start untitled, and applyPracticeTexts gives them their localized titles. The menu
    // and its menu action share one object name.
    ui->tasksMenu = win->menuBar()->addMenu(QString());
    ui->tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    ui->tasksMenu->menuAction()->setObjectName(QStringLiteral("tasksMenu"));
    ui->settingsMenu = win->menuBar()->addMenu(QString());
    ui->settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    ui->settingsMenu->menuAction()->setObjectName(QStringLiteral("settingsMenu"));
    buildMenus(ui->tasksMenu, ui->settingsMenu);
    // Comes after the menus are built, because the handlers connect the level and topic actions
    // made in buildMenus.
    connectHandlers();
    sizeForReading(win);
    return win;
}

// Clearing both the menu and the list first means a second file does not add to the first file's
// starting points.
void PracticeScreen::fillStartingPoints()
{
    ui->startingPointMenu->clear();
    ui->startingPointActions.clear();
    const std::vector<int>& points = session.startingPoints();
    for (int k = 0; k < int(points.size()); ++k) {
        QAction* action = markable(ui->startingPointMenu, QStringLiteral("startingPointAction"), k,
                                   startingPointCaption(points[std::size_t(k)], k == 0));
        // k is captured by value, so each action chooses its own index.
        QObject::connect(action, &QAction::triggered, action, [this, k] { chooseStartingPoint(k); });
        ui->startingPointActions.push_back(action);
    }
}

QWidget* PracticeScreen::buildTopRow()
{
    auto* area = new QWidget;
    auto* top = new QHBoxLayout(area);
    top->setContentsMargins(0, 0, 0, 0);
    ui->topicCaptionLabel = label(QStringLiteral("topicCaptionLabel"));
    ui->topicLabel = label(QStringLiteral("topicLabel"));
    ui->levelCaptionLabel = named(new ClickLabel, QStringLiteral("levelCaptionLabel"));
    // Its click serves the bank's developers only (a file of theirs); no
    // learner's Tab should stop on a link that does nothing for them.
    ui->levelCaptionLabel->setFocusPolicy(Qt::NoFocus);
    ui->levelLabel = label(QStringLiteral("levelLabel"));
    ui->positionLabel = label(QStringLiteral("positionLabel"));
    ui->positionSeparatorLabel = label(QStringLiteral("positionSeparatorLabel"), QStringLiteral("/"));
    ui->totalLabel = label(QStringLiteral("totalLabel"));
    // The casts give the initializer list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(ui->topicCaptionLabel), static_cast<QWidget*>(ui->topicLabel),
                       static_cast<QWidget*>(ui->levelCaptionLabel), static_cast<QWidget*>(ui->levelLabel)})
        top->addWidget(w);
    top->addStretch(1);
    // Groups the counter as position, "/" and total, for example "3 / 262", on the right after the
    // stretch.
    top->addWidget(new LabelRow({ui->positionLabel, ui->positionSeparatorLabel, ui->totalLabel}));
    return area;
}

QWidget* PracticeScreen::buildItemArea()
{
    ui->itemView = named(new ItemView(ItemView::Feedback::Included), QStringLiteral("itemView"), true);
    ui->itemView->enableSpeech(ctx.services.speech(), ctx.state.settings);
    // Copies the item view's control pointers into the Ui's ItemControls base, so the screen
    // reaches those controls through ui directly.
    static_cast<ItemControls&>(*ui) = *ui->itemView;
    // The place reads with the item ("3 / 262") where it shows, as in the reviews.
    ui->itemView->announceAlso({ui->positionLabel, ui->positionSeparatorLabel, ui->totalLabel});
    // Never shown: the guess and the correct letter that the check compares.
    ui->guessLabel = label(QStringLiteral("guessLabel"));
    ui->rightLetterLabel = label(QStringLiteral("rightLetterLabel"));
    // These labels are parented but never laid out, so the item view owns and destroys them
    // without showing them.
    ui->guessLabel->setParent(ui->itemView);
    ui->rightLetterLabel->setParent(ui->itemView);
    return ui->itemView;
}

// The record number appears where its link was.
QWidget* PracticeScreen::buildRecordNumberRow()
{
    auto* area = new QWidget;
    auto* cell = new QGridLayout(area);
    cell->setContentsMargins(0, 0, 0, 0);
    ui->recordNumberLink = named(new ClickLabel, QStringLiteral("recordNumberLink"));
    ui->recordNumberLink->setWordWrap(true);
    ui->recordNumberLink->setCursor(Qt::PointingHandCursor);
    ui->recordNumberCaptionLabel = label(QStringLiteral("recordNumberCaptionLabel"));
    ui->recordNumberLabel = label(QStringLiteral("recordNumberLabel"));
    auto* number = new QHBoxLayout;
    number->addWidget(ui->recordNumberCaptionLabel);
    number->addWidget(ui->recordNumberLabel);
    number->addStretch(1);
    // The link and the caption with its number share cell 0,0; showRecordNumber hides the link and
    // shows the other two in its place.
    cell->addWidget(ui->recordNumberLink, 0, 0);
    cell->addLayout(number, 0, 0);
    // Hidden widgets keep their space, so the row's height stays the same when the link gives way
    // to the number.
    keepPlaceWhenHidden({ui->recordNumberLink, ui->recordNumberCaptionLabel, ui->recordNumberLabel});
    return area;
}

QWidget* PracticeScreen::buildButtonArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    ui->startButton = namedButton(QStringLiteral("startButton"), true);
    ui->solutionButton = namedButton(QStringLiteral("solutionButton"));
    ui->sequentialNextButton = namedButton(QStringLiteral("sequentialNextButton"));
    ui->randomNextButton = namedButton(QStringLiteral("randomNextButton"));
    ui->closeButton = namedButton(QStringLiteral("closeButton"), true);
    grid->addWidget(ui->startButton, 0, 0);
    grid->addWidget(ui->solutionButton, 0, 1);
    // The random-mode Next lies over the sequential one.
    grid->addWidget(ui->sequentialNextButton, 0, 2);
    // Both Next buttons share one cell; start() shows only the one that fits the mode.
    grid->addWidget(ui->randomNextButton, 0, 2);
    grid->addWidget(ui->closeButton, 0, 3);
    return area;
}

QWidget* PracticeScreen::buildBrowseBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    ui->browseCaptionLabel = label(QStringLiteral("browseCaptionLabel"));
    ui->browseCaptionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->firstButton = namedButton(QStringLiteral("firstButton"));
    ui->previousButton = namedButton(QStringLiteral("previousButton"));
    ui->browseNextButton = namedButton(QStringLiteral("browseNextButton"));
    ui->lastButton = namedButton(QStringLiteral("lastButton"));
    // The caption takes the spare width and is right-aligned, so it sits beside the four buttons.
    row->addWidget(ui->browseCaptionLabel, 1);
    for (QPushButton* b : {ui->firstButton, ui->previousButton, ui->browseNextButton, ui->lastButton})
        row->addWidget(b);
    return bar;
}

void PracticeScreen::buildMenus(QMenu* tasks, QMenu* settings)
{
    ui->mainMenuAction = namedItem(tasks, QStringLiteral("mainMenuAction"), mainMenuItemCaption());
    // The database and practice tasks are disabled, and their captions come later from
    // applyPracticeTexts.
    ui->databaseAction = namedItem(tasks, QStringLiteral("databaseAction"), QString());
    ui->databaseAction->setEnabled(false);
    ui->practiceAction = namedItem(tasks, QStringLiteral("practiceAction"), QString());
    ui->practiceAction->setEnabled(false);
    ui->testAction = namedItem(tasks, QStringLiteral("testAction"), QString());

    // Number and delay belong to the Test screen: unreachable here.
    ui->parametersMenu = namedSubmenu(settings, QStringLiteral("parametersMenu"));
    ui->parametersMenu->menuAction()->setEnabled(false);
    ui->sentenceCountMenu = namedSubmenu(ui->parametersMenu, QStringLiteral("sentenceCountMenu"));
    const QStringList counts {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                              QStringLiteral("50")};
    // The first entry of each list starts checked, which gives 20 sentences and a 10 s delay.
    for (int k = 0; k < counts.size(); ++k)
        markable(ui->sentenceCountMenu, QStringLiteral("sentenceCountAction"), k, counts[k])->setChecked(k == 0);
    ui->delayMenu = namedSubmenu(ui->parametersMenu, QStringLiteral("delayMenu"));
    const QStringList delays {QStringLiteral("&10 s"), QStringLiteral("&20 s"),
                              QStringLiteral("&30 s")};
    for (int k = 0; k < delays.size(); ++k)
        markable(ui->delayMenu, QStringLiteral("delayAction"), k, delays[k])->setChecked(k == 0);

    ui->levelMenu = namedSubmenu(settings, QStringLiteral("levelMenu"));
    // Four level actions are made, but connectHandlers connects only the first three; the fourth
    // is hidden and disabled just below.
    for (int k = 0; k < int(ui->levelActions.size()); ++k)
        ui->levelActions[k] = markable(ui->levelMenu, QStringLiteral("levelAction"), k, levelTable()[k].caption);
    ui->levelActions[3]->setVisible(false);
    ui->levelActions[3]->setEnabled(false);

    ui->topicMenu = namedSubmenu(settings, QStringLiteral("topicMenu"));
    // The 23 topic actions start without captions; applyPracticeTexts takes each caption from
    // topicTable()[k], so that table needs at least 23 entries.
    for (int k = 0; k < int(ui->topicActions.size()); ++k)
        ui->topicActions[k] = markable(ui->topicMenu, QStringLiteral("topicAction"), k, QString());

    // Left empty here; fillStartingPoints fills it once a file has opened.
    ui->startingPointMenu = namedSubmenu(settings, QStringLiteral("startingPointMenu"));
}

void PracticeScreen::applyPracticeTexts()
{
    // Both Next buttons get the same NextButton text.
    const std::pair<QPushButton*, TextId> buttons[] = {
        {ui->solutionButton, TextId::SolutionButton}, {ui->sequentialNextButton, TextId::NextButton},
        {ui->randomNextButton, TextId::NextButton},   {ui->startButton, TextId::StartButton},
        {ui->firstButton, TextId::FirstButton},       {ui->closeButton, TextId::CloseButton},
        {ui->previousButton, TextId::PreviousButton}, {ui->browseNextButton, TextId::BrowseNextButton},
        {ui->lastButton, TextId::LastButton}};
    for (const auto& [b, id] : buttons)
        b->setText(ctx.text(id));
    const std::pair<QMenu*, TextId> menus[] = {
        {ui->tasksMenu, TextId::TasksMenu},           {ui->settingsMenu, TextId::SettingsMenu},
        {ui->parametersMenu, TextId::ParametersMenu}, {ui->sentenceCountMenu, TextId::SentenceCountMenu},
        {ui->delayMenu, TextId::DelayMenu},           {ui->levelMenu, TextId::LevelMenu},
        {ui->startingPointMenu, TextId::StartingPointMenu}, {ui->topicMenu, TextId::TopicsMenu}};
    for (const auto& [m, id] : menus)
        m->setTitle(ctx.text(id));
    ui->practiceAction->setText(ctx.text(TextId::PracticeTask));
    ui->testAction->setText(ctx.text(TextId::TestTask));
    ui->databaseAction->setText(ctx.text(TextId::DatabaseTask));
    for (int k = 0; k < int(ui->topicActions.size()); ++k)
        ui->topicActions[k]->setText(ctx.text(topicTable()[k].caption));
    ui->levelCaptionLabel->setText(ctx.text(TextId::LevelCaption));
    ui->topicCaptionLabel->setText(ctx.text(TextId::TopicCaption));
    ui->browseCaptionLabel->setText(ctx.text(TextId::RecordCaption));
    ui->recordNumberLink->setText(ctx.text(TextId::RecordNumberLink));
    // Two buttons read "Next": the one that browses says so to a screen reader.
    ui->browseNextButton->setAccessibleName(ctx.text(TextId::BrowseNextName));
    // The item view takes its own captions through the same lookup as the screen.
    ui->itemView->applyTexts([this](TextId id) { return ctx.text(id); });

    // screenTitle titles the message boxes and file-problem reports, so it is refreshed along with
    // the captions.
    screenTitle = ctx.text(TextId::PracticeTitle);
    // The program title comes from the English block in every language.
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
