/*
 * Builds the main menu's window. It is a fixed-width main window holding a framed panel of
 * learner, database and task controls, a shuffle link under the panel, an item source bound to the
 * item table, and a menu bar. build() makes a fresh Ui and fills it in order: first
 * buildChoiceFrame, then buildMenus, which calls buildLearnerMenu between the Database and Help
 * menus so that the Learner menu sits between them on the bar. Apart from the window title and the
 * working-language names, every caption is left empty here. Each control gets an objectName, and
 * each is connected to a private handler, with the window or frame as the connection's context.
 */
#include "mainmenuscreen.h"

#include "mainmenurules.h"
#include "shell/common/accesskeys.h"
#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "shell/common/looks.h"
#include "toolkit/windowutil.h"
#include "toolkit/boundsource.h"
#include "data/questionstore.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace tq {

using namespace shell;

namespace {

// The four working-language captions, in the same order as workingLanguageActions and as the index
// passed to chooseWorkingLanguage. The & marks each item's access key.
const char* const kLanguageItems[] = {"&English", "&Magyar", "&Fran\u00e7ais", "E&spa\u00f1ol"};

} // namespace

QWidget* MainMenuScreen::build()
{
    // Replacing ui drops the previous set of control pointers, so every pointer filled below
    // belongs to this new window only.
    ui = std::make_unique<Ui>();
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("MainMenu"));
    removeControlBox(window);
    window->setWindowTitle(QStringLiteral("TETRAQUIZ ENGLISH"));
    paint(window, Shade::MenuScreen);

    auto* central = new QWidget(window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildChoiceFrame(central));

    auto* shuffleLink = ui->shuffleLink = new ClickLabel(central);
    shuffleLink->setObjectName(QStringLiteral("shuffleLink"));
    shuffleLink->setWordWrap(true);
    shuffleLink->setAlignment(Qt::AlignCenter);
    shuffleLink->setFrameStyle(QFrame::Box | QFrame::Plain);
    shuffleLink->setMargin(6);
    shuffleLink->setCursor(Qt::PointingHandCursor);
    paint(shuffleLink, Shade::LinkBox, Shade::LinkBoxText);
    // The window is the context object, so the connection ends when the window is destroyed,
    // together with its captured this.
    QObject::connect(shuffleLink, &ClickLabel::clicked, window, [this] { shuffleSentences(); });
    layout->addWidget(shuffleLink);
    window->setCentralWidget(central);

    // The item source is writable and parented to the window. becomeLearner later points it at the
    // learner's database with setDatabaseName.
    auto* itemSource = ui->itemSource = new BoundSource(window);
    itemSource->setObjectName(QStringLiteral("itemSource"));
    itemSource->useItemTable();
    itemSource->setReadOnly(false);

    buildMenus(window);
    // openTaskButton is only set inside buildChoiceFrame, so this call must come after that call.
    setDefaultButton(window, ui->openTaskButton);
    // The width is fixed before adjustSize, so the wrapped labels (learner, due count, shuffle
    // link) get their height for a 420-pixel width.
    window->setFixedWidth(420);
    window->adjustSize();
    followWrappedText(window);
    return window;
}

// The grid puts the learner in row 0, the database heading in row 1 and the selected database in
// row 2, all spanning both columns. The tasks caption is in row 3, and the five task options fill
// rows 4 to 8 of column 0. OK sits at row 4 and exit at row 5 of column 1. The due count spans row
// 9.
QWidget* MainMenuScreen::buildChoiceFrame(QWidget* parent)
{
    auto* choiceFrame = new QFrame(parent);
    choiceFrame->setObjectName(QStringLiteral("choiceFrame"));
    choiceFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    choiceFrame->setLineWidth(2);
    auto* grid = new QGridLayout(choiceFrame);

    // Who is learning, above all else: what the menu shows and keeps is theirs.
    auto* learnerLabel = ui->learnerLabel = new QLabel(choiceFrame);
    learnerLabel->setObjectName(QStringLiteral("learnerLabel"));
    learnerLabel->setTextFormat(Qt::PlainText);
    learnerLabel->setWordWrap(true);
    grid->addWidget(learnerLabel, 0, 0, 1, 2);

    auto* databaseHeadingLabel = ui->databaseHeadingLabel = new QLabel(choiceFrame);
    databaseHeadingLabel->setObjectName(QStringLiteral("databaseHeadingLabel"));
    auto* selectedDatabaseLabel = ui->selectedDatabaseLabel = new QLabel(choiceFrame);
    selectedDatabaseLabel->setObjectName(QStringLiteral("selectedDatabaseLabel"));
    selectedDatabaseLabel->setAlignment(Qt::AlignCenter);
    selectedDatabaseLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
    // One text line plus 12 pixels, so the box keeps the height of a line even while its text is
    // empty.
    selectedDatabaseLabel->setMinimumHeight(selectedDatabaseLabel->fontMetrics().height() + 12);
    // The lightest grey on which white text keeps AA contrast.
    paint(selectedDatabaseLabel, Shade::StatusBox, Shade::StatusBoxText);
    auto* tasksLabel = ui->tasksLabel = new QLabel(choiceFrame);
    tasksLabel->setObjectName(QStringLiteral("tasksLabel"));

    // The group makes the five options exclusive. It gives them ids 0 to 4 in the order of
    // taskOptions, so Practice is 0 and the hidden database option is 4.
    auto* taskGroup = new QButtonGroup(choiceFrame);
    // Progress sits with the tasks: it is where a learner goes between them
    // to choose what to practise next.
    const std::pair<QRadioButton**, const char*> taskOptions[] = {
        {&ui->practiceOption, "practiceOption"}, {&ui->testOption, "testOption"},
        {&ui->reviewOption, "reviewOption"},     {&ui->progressOption, "progressOption"},
        {&ui->databaseOption, "databaseOption"}};
    // The count of 5 must match the length of taskOptions. Each entry writes its new button into
    // its Ui field through the stored pointer and places it at row 4 + i; for example, Review (i =
    // 2) goes to row 6.
    for (int i = 0; i < 5; ++i) {
        auto* taskOption = *taskOptions[i].first = new QRadioButton(choiceFrame);
        clickOnAccessKey(taskOption);
        taskOption->setObjectName(QString::fromLatin1(taskOptions[i].second));
        taskGroup->addButton(taskOption, i);
        grid->addWidget(taskOption, 4 + i, 0);
    }
    // The database option is still made, grouped as id 4 and placed at row 8, but it is hidden.
    ui->databaseOption->hide();
    // How many items the Review task has for the learner now; a link to it.
    auto* dueCountLabel = ui->dueCountLabel = new ClickLabel(choiceFrame);
    dueCountLabel->setObjectName(QStringLiteral("dueCountLabel"));
    dueCountLabel->setWordWrap(true);
    dueCountLabel->setCursor(Qt::PointingHandCursor);
    // Review is checked before openChosenTask runs, so the click opens Review whichever option was
    // checked before.
    QObject::connect(dueCountLabel, &ClickLabel::clicked, choiceFrame, [this] {
        ui->reviewOption->setChecked(true);
        openChosenTask();
    });
    grid->addWidget(dueCountLabel, 9, 0, 1, 2);

    auto* openTaskButton = ui->openTaskButton = new QPushButton(choiceFrame);
    openTaskButton->setObjectName(QStringLiteral("openTaskButton"));
    // Both buttons are auto-default, so whichever one has focus answers Enter.
    openTaskButton->setAutoDefault(true);
    clickOnAccessKey(openTaskButton);
    QObject::connect(openTaskButton, &QPushButton::clicked, choiceFrame,
                     [this] { openChosenTask(); });
    auto* exitButton = ui->exitButton = new QPushButton(choiceFrame);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    exitButton->setAutoDefault(true);
    clickOnAccessKey(exitButton);
    QObject::connect(exitButton, &QPushButton::clicked, choiceFrame, [this] { endProgram(); });

    grid->addWidget(databaseHeadingLabel, 1, 0, 1, 2);
    grid->addWidget(selectedDatabaseLabel, 2, 0, 1, 2);
    grid->addWidget(tasksLabel, 3, 0);
    grid->addWidget(openTaskButton, 4, 1);
    grid->addWidget(exitButton, 5, 1);
    // Only column 0 stretches, so the two buttons keep their natural width at the right.
    grid->setColumnStretch(0, 1);
    return choiceFrame;
}

// The Database menu gets four checkable database-file actions, then a separator, then import,
// export and class results. The Help menu gets the working-language submenu, then the settings
// menus, How-to and About. A menu and its bar entry share one objectName.
void MainMenuScreen::buildMenus(QWidget* window)
{
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    QMenu* databaseMenu = ui->databaseMenu = bar->addMenu(QString());
    databaseMenu->setObjectName(QStringLiteral("databaseMenu"));
    databaseMenu->menuAction()->setObjectName(QStringLiteral("databaseMenu"));
    // At the start, item 0 is enabled and visible, items 1 and 2 are visible but disabled, and
    // item 3 is hidden. Capturing i by value gives each action its own index.
    for (int i = 0; i < 4; ++i) {
        QAction* databaseFileAction = ui->databaseFileActions[std::size_t(i)] =
            databaseMenu->addAction(QString());
        databaseFileAction->setObjectName(itemName(kDatabaseFileAction, i));
        databaseFileAction->setCheckable(true);
        databaseFileAction->setEnabled(i == 0);
        databaseFileAction->setVisible(i != 3);
        QObject::connect(databaseFileAction, &QAction::triggered, window,
                         [this, i] { chooseDatabase(i); });
    }
    databaseMenu->addSeparator();
    QAction* importItemsAction = ui->importItemsAction = databaseMenu->addAction(QString());
    importItemsAction->setObjectName(QStringLiteral("importItemsAction"));
    QObject::connect(importItemsAction, &QAction::triggered, window, [this] { importItems(); });
    QAction* exportItemsAction = ui->exportItemsAction = databaseMenu->addAction(QString());
    exportItemsAction->setObjectName(QStringLiteral("exportItemsAction"));
    QObject::connect(exportItemsAction, &QAction::triggered, window, [this] { exportItems(); });
    QAction* classResultsAction = ui->classResultsAction = databaseMenu->addAction(QString());
    classResultsAction->setObjectName(QStringLiteral("classResultsAction"));
    QObject::connect(classResultsAction, &QAction::triggered, window, [this] { openClassResults(); });

    buildLearnerMenu(window);

    QMenu* helpMenu = ui->helpMenu = bar->addMenu(QString());
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->menuAction()->setObjectName(QStringLiteral("helpMenu"));
    QMenu* workingLanguageMenu = ui->workingLanguageMenu = helpMenu->addMenu(QString());
    workingLanguageMenu->setObjectName(QStringLiteral("workingLanguageMenu"));
    workingLanguageMenu->menuAction()->setObjectName(QStringLiteral("workingLanguageMenu"));
    for (int i = 0; i < 4; ++i) {
        QAction* workingLanguageAction = ui->workingLanguageActions[std::size_t(i)] =
            workingLanguageMenu->addAction(QString::fromUtf8(kLanguageItems[i]));
        workingLanguageAction->setObjectName(itemName(kWorkingLanguageAction, i));
        workingLanguageAction->setCheckable(true);
        QObject::connect(workingLanguageAction, &QAction::triggered, window,
                         [this, i] { chooseWorkingLanguage(i); });
    }
    // The settings menus returned here are kept in ui. They are added to Help after the language
    // submenu and before How-to.
    ui->settingsMenus = addSettingsMenus(helpMenu, ctx);
    QAction* howToAction = ui->howToAction = helpMenu->addAction(QString());
    howToAction->setObjectName(QStringLiteral("howToAction"));
    QObject::connect(howToAction, &QAction::triggered, window, [this] { openHowTo(); });
    QAction* aboutAction = ui->aboutAction = helpMenu->addAction(QString());
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    QObject::connect(aboutAction, &QAction::triggered, window, [this] { openAbout(); });
}

// Adds the Learner menu to the bar, placed after the Database menu because of where buildMenus
// calls this. The six actions are written into their Ui fields through the pointer pairs, with a
// separator only before hand-in. They are connected after the loop, because the fields are only
// set inside it.
void MainMenuScreen::buildLearnerMenu(QWidget* window)
{
    QMenu* learnerMenu = ui->learnerMenu = static_cast<QMainWindow*>(window)->menuBar()->addMenu(QString());
    learnerMenu->setObjectName(QStringLiteral("learnerMenu"));
    learnerMenu->menuAction()->setObjectName(QStringLiteral("learnerMenu"));
    const std::pair<QAction**, const char*> actions[] = {
        {&ui->switchLearnerAction, "switchLearnerAction"}, {&ui->addLearnerAction, "addLearnerAction"},
        {&ui->renameLearnerAction, "renameLearnerAction"}, {&ui->removeLearnerAction, "removeLearnerAction"},
        {&ui->restoreLearnerAction, "restoreLearnerAction"}, {&ui->handInAction, "handInAction"}};
    for (const auto& [member, name] : actions) {
        if (member == &ui->handInAction)
            learnerMenu->addSeparator();
        QAction* action = *member = learnerMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
    }
    QObject::connect(ui->switchLearnerAction, &QAction::triggered, window, [this] { switchLearner(); });
    QObject::connect(ui->addLearnerAction, &QAction::triggered, window, [this] { addLearner(); });
    QObject::connect(ui->renameLearnerAction, &QAction::triggered, window, [this] { renameLearner(); });
    QObject::connect(ui->removeLearnerAction, &QAction::triggered, window, [this] { removeLearner(); });
    QObject::connect(ui->restoreLearnerAction, &QAction::triggered, window, [this] { restoreLearner(); });
    QObject::connect(ui->handInAction, &QAction::triggered, window, [this] { handIn(); });
}

} // namespace tq
