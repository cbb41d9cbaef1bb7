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

QLabel* label(const QString& name, const QString& text = {})
{
    return named(new QLabel(text), name);
}

QAction* markable(QMenu* menu, const QString& name, int k, const QString& caption)
{
    QAction* action = namedItem(menu, QStringLiteral("%1_%2").arg(name).arg(k), caption);
    action->setCheckable(true);
    return action;
}

} // namespace

QWidget* PracticeScreen::build()
{
    auto* win = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* central = new QWidget(win);
    auto* column = new QVBoxLayout(central);
    column->addWidget(buildTopRow());
    column->addWidget(buildItemArea());
    column->addWidget(buildRecordNumberRow());
    column->addStretch(1);
    column->addWidget(buildButtonArea());
    column->addWidget(buildBrowseBar());
    win->setCentralWidget(central);

    tasksMenu = win->menuBar()->addMenu(QString());
    tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    tasksMenu->menuAction()->setObjectName(QStringLiteral("tasksMenu"));
    settingsMenu = win->menuBar()->addMenu(QString());
    settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
    settingsMenu->menuAction()->setObjectName(QStringLiteral("settingsMenu"));
    buildMenus(tasksMenu, settingsMenu);
    connectHandlers();
    sizeForReading(win);
    return win;
}

void PracticeScreen::fillStartingPoints()
{
    startingPointMenu->clear();
    startingPointActions.clear();
    const std::vector<int>& points = session.startingPoints();
    for (int k = 0; k < int(points.size()); ++k) {
        QAction* action = markable(startingPointMenu, QStringLiteral("startingPointAction"), k,
                                   startingPointCaption(points[std::size_t(k)], k == 0));
        QObject::connect(action, &QAction::triggered, action, [this, k] { chooseStartingPoint(k); });
        startingPointActions.push_back(action);
    }
}

QWidget* PracticeScreen::buildTopRow()
{
    auto* area = new QWidget;
    auto* top = new QHBoxLayout(area);
    top->setContentsMargins(0, 0, 0, 0);
    topicCaptionLabel = label(QStringLiteral("topicCaptionLabel"));
    topicLabel = label(QStringLiteral("topicLabel"));
    levelCaptionLabel = named(new ClickLabel, QStringLiteral("levelCaptionLabel"));
    levelLabel = label(QStringLiteral("levelLabel"));
    positionLabel = label(QStringLiteral("positionLabel"));
    positionSeparatorLabel = label(QStringLiteral("positionSeparatorLabel"), QStringLiteral("/"));
    totalLabel = label(QStringLiteral("totalLabel"));
    for (QWidget* w : {static_cast<QWidget*>(topicCaptionLabel), static_cast<QWidget*>(topicLabel),
                       static_cast<QWidget*>(levelCaptionLabel), static_cast<QWidget*>(levelLabel)})
        top->addWidget(w);
    top->addStretch(1);
    top->addWidget(new LabelRow({positionLabel, positionSeparatorLabel, totalLabel}));
    return area;
}

QWidget* PracticeScreen::buildItemArea()
{
    itemView = named(new ItemView(ItemView::Feedback::Included), QStringLiteral("itemView"), true);
    static_cast<ItemControls&>(*this) = *itemView;
    // Never shown: the guess and the correct letter that the check compares.
    guessLabel = label(QStringLiteral("guessLabel"));
    rightLetterLabel = label(QStringLiteral("rightLetterLabel"));
    guessLabel->setParent(itemView);
    rightLetterLabel->setParent(itemView);
    return itemView;
}

// The record number appears where its link was.
QWidget* PracticeScreen::buildRecordNumberRow()
{
    auto* area = new QWidget;
    auto* cell = new QGridLayout(area);
    cell->setContentsMargins(0, 0, 0, 0);
    recordNumberLink = named(new ClickLabel, QStringLiteral("recordNumberLink"));
    recordNumberLink->setWordWrap(true);
    recordNumberLink->setCursor(Qt::PointingHandCursor);
    recordNumberCaptionLabel = label(QStringLiteral("recordNumberCaptionLabel"));
    recordNumberLabel = label(QStringLiteral("recordNumberLabel"));
    auto* number = new QHBoxLayout;
    number->addWidget(recordNumberCaptionLabel);
    number->addWidget(recordNumberLabel);
    number->addStretch(1);
    cell->addWidget(recordNumberLink, 0, 0);
    cell->addLayout(number, 0, 0);
    keepPlaceWhenHidden({recordNumberLink, recordNumberCaptionLabel, recordNumberLabel});
    return area;
}

QWidget* PracticeScreen::buildButtonArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    startButton = namedButton(QStringLiteral("startButton"), true);
    solutionButton = namedButton(QStringLiteral("solutionButton"));
    sequentialNextButton = namedButton(QStringLiteral("sequentialNextButton"));
    randomNextButton = namedButton(QStringLiteral("randomNextButton"));
    closeButton = namedButton(QStringLiteral("closeButton"), true);
    grid->addWidget(startButton, 0, 0);
    grid->addWidget(solutionButton, 0, 1);
    // The random-mode Next lies over the sequential one.
    grid->addWidget(sequentialNextButton, 0, 2);
    grid->addWidget(randomNextButton, 0, 2);
    grid->addWidget(closeButton, 0, 3);
    return area;
}

QWidget* PracticeScreen::buildBrowseBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    browseCaptionLabel = label(QStringLiteral("browseCaptionLabel"));
    browseCaptionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    firstButton = namedButton(QStringLiteral("firstButton"));
    previousButton = namedButton(QStringLiteral("previousButton"));
    browseNextButton = namedButton(QStringLiteral("browseNextButton"));
    lastButton = namedButton(QStringLiteral("lastButton"));
    row->addWidget(browseCaptionLabel, 1);
    for (QPushButton* b : {firstButton, previousButton, browseNextButton, lastButton})
        row->addWidget(b);
    return bar;
}

void PracticeScreen::buildMenus(QMenu* tasks, QMenu* settings)
{
    mainMenuAction = namedItem(tasks, QStringLiteral("mainMenuAction"), mainMenuItemCaption());
    databaseAction = namedItem(tasks, QStringLiteral("databaseAction"), QString());
    databaseAction->setEnabled(false);
    practiceAction = namedItem(tasks, QStringLiteral("practiceAction"), QString());
    practiceAction->setEnabled(false);
    testAction = namedItem(tasks, QStringLiteral("testAction"), QString());

    // Number and delay belong to the Test screen: unreachable here.
    parametersMenu = namedSubmenu(settings, QStringLiteral("parametersMenu"));
    parametersMenu->menuAction()->setEnabled(false);
    sentenceCountMenu = namedSubmenu(parametersMenu, QStringLiteral("sentenceCountMenu"));
    const QStringList counts {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                              QStringLiteral("50")};
    for (int k = 0; k < counts.size(); ++k)
        markable(sentenceCountMenu, QStringLiteral("sentenceCountAction"), k, counts[k])->setChecked(k == 0);
    delayMenu = namedSubmenu(parametersMenu, QStringLiteral("delayMenu"));
    const QStringList delays {QStringLiteral("&10 s"), QStringLiteral("&20 s"),
                              QStringLiteral("&30 s")};
    for (int k = 0; k < delays.size(); ++k)
        markable(delayMenu, QStringLiteral("delayAction"), k, delays[k])->setChecked(k == 0);

    levelMenu = namedSubmenu(settings, QStringLiteral("levelMenu"));
    for (int k = 0; k < int(levelActions.size()); ++k)
        levelActions[k] = markable(levelMenu, QStringLiteral("levelAction"), k, levelTable()[k].caption);
    levelActions[3]->setVisible(false);
    levelActions[3]->setEnabled(false);

    topicMenu = namedSubmenu(settings, QStringLiteral("topicMenu"));
    for (int k = 0; k < int(topicActions.size()); ++k)
        topicActions[k] = markable(topicMenu, QStringLiteral("topicAction"), k, QString());

    startingPointMenu = namedSubmenu(settings, QStringLiteral("startingPointMenu"));
}

void PracticeScreen::applyPracticeTexts()
{
    const std::pair<QPushButton*, int> buttons[] = {
        {solutionButton, 6}, {sequentialNextButton, 5}, {randomNextButton, 5},
        {startButton, 2},    {firstButton, 7},          {closeButton, 4},
        {previousButton, 8}, {browseNextButton, 9},     {lastButton, 10}};
    for (const auto& [b, k] : buttons)
        b->setText(ctx.text(k));
    const std::pair<QMenu*, int> menus[] = {
        {tasksMenu, 26}, {settingsMenu, 27}, {parametersMenu, 34}, {sentenceCountMenu, 35},
        {delayMenu, 36}, {levelMenu, 37}, {startingPointMenu, 38}, {topicMenu, 41}};
    for (const auto& [m, k] : menus)
        m->setTitle(ctx.text(k));
    practiceAction->setText(ctx.text(31));
    testAction->setText(ctx.text(32));
    databaseAction->setText(ctx.text(33));
    for (int k = 0; k < int(topicActions.size()); ++k)
        topicActions[k]->setText(ctx.text(topicTable()[k].textNumber));
    levelCaptionLabel->setText(ctx.text(61));
    topicCaptionLabel->setText(ctx.text(62));
    browseCaptionLabel->setText(ctx.text(68));
    recordNumberLink->setText(ctx.text(76));
    itemView->applyTexts([this](int k) { return ctx.text(k); });

    screenTitle = ctx.text(275);
    // The program title comes from the English block in every language.
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
