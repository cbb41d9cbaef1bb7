#include "databasescreen.h"

#include "databaselogic.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "toolkit/boundsource.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/itemfields.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tq {

namespace {

template <class W, class... Args>
W* named(const QString& name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(name);
    return w;
}

QLabel* framedLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = named<QLabel>(name, caption, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFont itemFont()
{
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    return font;
}

void whiteOnDark(QWidget* box)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, Qt::white);
    box->setPalette(palette);
}

} // namespace

DatabaseScreen::DatabaseScreen(AppContext& ctx)
    : Screen(ctx, QStringLiteral("Database"))
{
}

DatabaseScreen::~DatabaseScreen() = default;

QWidget* DatabaseScreen::build()
{
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowMinimizeButtonHint);
    window->setObjectName(QStringLiteral("Database"));
    auto* central = new QWidget(window);
    window->setCentralWidget(central);

    itemSource = named<BoundSource>("itemSource", window);
    itemSource->useItemTable();

    createControls(central);
    createLayout(central);
    createMenus(window);
    connectHandlers();
    startButton->setFocus();
    return window;
}

// The order of creation is the tab order.
void DatabaseScreen::createControls(QWidget* central)
{
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    numberBox = named<QLineEdit>("numberBox", central);
    numberBox->setAlignment(Qt::AlignRight);
    levelBox = named<QLineEdit>("levelBox", central);
    levelBox->setAlignment(Qt::AlignCenter);
    sentenceBox = named<QPlainTextEdit>("sentenceBox", central);
    for (size_t k = 0; k < fillerBoxes.size(); ++k)
        fillerBoxes[k] = named<QLineEdit>(QStringLiteral("fillerBox") + letters[k], central);
    solutionBox = named<QLineEdit>("solutionBox", central);
    explanationBox = named<QPlainTextEdit>("explanationBox", central);
    explanationBox->setTabChangesFocus(true);
    // Room for three lines: the longest explanation, wrapped.
    explanationBox->setFixedHeight(3 * explanationBox->fontMetrics().lineSpacing()
                                   + int(2 * explanationBox->document()->documentMargin())
                                   + 2 * explanationBox->frameWidth());
    topicGroupBox = named<QLineEdit>("topicGroupBox", central);
    answerBox = named<QLineEdit>("answerBox", central);
    answerBox->setAlignment(Qt::AlignCenter);
    topicKeyBox = named<QLineEdit>("topicKeyBox", central);
    sentenceBox->setFont(itemFont());
    for (QLineEdit* box : fillerBoxes)
        box->setFont(itemFont());
    solutionBox->setFont(itemFont());
    for (QWidget* box : {numberBox, levelBox, answerBox})
        whiteOnDark(box);

    for (size_t k = 0; k < letterLabels.size(); ++k)
        letterLabels[k] = framedLabel(QStringLiteral("letterLabel") + letters[k], letters[k], central);
    solutionCaptionLabel = named<QLabel>("solutionCaptionLabel", central);
    explanationCaptionLabel = named<QLabel>("explanationCaptionLabel", central);
    levelCaptionLabel = named<QLabel>("levelCaptionLabel", central);
    numberDotLabel = named<QLabel>("numberDotLabel", QStringLiteral("."), central);
    topicGroupCaptionLabel = named<QLabel>("topicGroupCaptionLabel", QStringLiteral("Key 1:"), central);
    topicKeyCaptionLabel = named<QLabel>("topicKeyCaptionLabel", QStringLiteral("Key 2:"), central);
    topicLabel = framedLabel("topicLabel", QString(), central);
    topicCaptionLabel = named<QLabel>("topicCaptionLabel", central);

    newButton = named<QPushButton>("newButton", central);
    closeButton = named<QPushButton>("closeButton", central);
    previousButton = named<QPushButton>("previousButton", central);
    deleteButton = named<QPushButton>("deleteButton", central);
    findFirstButton = named<QPushButton>("findFirstButton", central);
    firstButton = named<QPushButton>("firstButton", central);
    nextButton = named<QPushButton>("nextButton", central);
    lastButton = named<QPushButton>("lastButton", central);
    randomButton = named<QPushButton>("randomButton", QStringLiteral("&Random"), central);
    startButton = named<QPushButton>("startButton", central);
    findNextButton = named<QPushButton>("findNextButton", central);
    cancelButton = named<QPushButton>("cancelButton", QStringLiteral("&Cancel"), central);

    // Everything but Start waits for Start; the key boxes and the two
    // spare buttons never show.
    for (QWidget* w : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != startButton)
            w->hide();
    }

    itemSource->bind(numberBox, ItemField::Number);
    itemSource->bind(levelBox, ItemField::Level);
    itemSource->bind(sentenceBox, ItemField::Sentence);
    for (size_t k = 0; k < fillerBoxes.size(); ++k)
        itemSource->bind(fillerBoxes[k], fillerField(int(k)));
    itemSource->bind(solutionBox, ItemField::Solution);
    itemSource->bind(explanationBox, ItemField::Explanation);
    itemSource->bind(topicGroupBox, ItemField::TopicGroup);
    itemSource->bind(answerBox, ItemField::Answer);
    itemSource->bind(topicKeyBox, ItemField::TopicKey);
}

void DatabaseScreen::createLayout(QWidget* central)
{
    auto* head = new QHBoxLayout;
    head->addWidget(numberBox);
    head->addWidget(numberDotLabel);
    head->addSpacing(12);
    head->addWidget(levelCaptionLabel);
    head->addWidget(levelBox);
    head->addSpacing(12);
    head->addWidget(topicCaptionLabel);
    head->addWidget(topicLabel, 1);

    auto* item = new QGridLayout;
    item->addWidget(sentenceBox, 0, 0, 1, 3);
    for (int i = 0; i < 4; ++i) {
        item->addWidget(letterLabels[static_cast<size_t>(i)], i + 1, 0);
        item->addWidget(fillerBoxes[static_cast<size_t>(i)], i + 1, 1, 1, 2);
    }
    item->addWidget(solutionCaptionLabel, 5, 0);
    item->addWidget(answerBox, 5, 1);
    item->addWidget(solutionBox, 5, 2);
    item->addWidget(explanationCaptionLabel, 6, 0, Qt::AlignTop);
    item->addWidget(explanationBox, 6, 1, 1, 2);
    item->addWidget(topicGroupCaptionLabel, 7, 0);
    item->addWidget(topicGroupBox, 7, 1);
    item->addWidget(topicKeyCaptionLabel, 8, 0);
    item->addWidget(topicKeyBox, 8, 1);
    item->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {firstButton, previousButton, nextButton, lastButton, findFirstButton, findNextButton,
                           newButton, deleteButton, randomButton, cancelButton, closeButton, startButton})
        buttons->addWidget(b);

    auto* page = new QVBoxLayout(central);
    page->addLayout(head);
    page->addLayout(item, 1);
    page->addLayout(buttons);
}

void DatabaseScreen::createMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    auto action = [](QMenu* menu, const QString& name, const QString& caption = QString()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    tasksMenu = bar->addMenu(QString());
    tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    mainMenuAction = action(tasksMenu, QStringLiteral("mainMenuAction"), mainMenuItemCaption());
    databaseAction = action(tasksMenu, QStringLiteral("databaseAction"));
    databaseAction->setEnabled(false);
    practiceAction = action(tasksMenu, QStringLiteral("practiceAction"));
    testAction = action(tasksMenu, QStringLiteral("testAction"));

    optionsMenu = bar->addMenu(QString());
    optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    fontsAction = action(optionsMenu, QStringLiteral("fontsAction"));

    topicMenu = bar->addMenu(QString());
    topicMenu->setObjectName(QStringLiteral("topicMenu"));
    for (size_t k = 0; k < topicActions.size(); ++k)
        topicActions[k] = action(topicMenu, QStringLiteral("topicAction_%1").arg(k));
    topicActions[0]->setCheckable(true);
    topicActions[0]->setChecked(true);
}

void DatabaseScreen::connectHandlers()
{
    QObject::connect(startButton, &QPushButton::clicked, [this] { start(); });
    QObject::connect(firstButton, &QPushButton::clicked, [this] { stepFirst(); });
    QObject::connect(previousButton, &QPushButton::clicked, [this] { stepPrevious(); });
    QObject::connect(nextButton, &QPushButton::clicked, [this] { stepNext(); });
    QObject::connect(lastButton, &QPushButton::clicked, [this] { stepLast(); });
    QObject::connect(findFirstButton, &QPushButton::clicked, [this] { findFirst(); });
    QObject::connect(findNextButton, &QPushButton::clicked, [this] { findNext(); });
    QObject::connect(newButton, &QPushButton::clicked, [this] { newItem(); });
    QObject::connect(deleteButton, &QPushButton::clicked, [this] { deleteItem(); });
    QObject::connect(closeButton, &QPushButton::clicked, [this] { leaveTo(QStringLiteral("MainMenu"), false); });
    QObject::connect(mainMenuAction, &QAction::triggered, [this] { leaveTo(QStringLiteral("MainMenu"), false); });
    QObject::connect(practiceAction, &QAction::triggered, [this] { leaveTo(QStringLiteral("Practice"), false); });
    QObject::connect(testAction, &QAction::triggered, [this] { leaveTo(QStringLiteral("Test"), true); });
    QObject::connect(fontsAction, &QAction::triggered, [this] { chooseFont(); });
    for (size_t k = 0; k < topicActions.size(); ++k) {
        // Choosing a topic never moves a check mark: undo Qt's toggle.
        QAction* item = topicActions[k];
        const bool checked = item->isChecked();
        QObject::connect(item, &QAction::triggered, [this, item, checked, k] {
            item->setChecked(checked);
            chooseTopic(static_cast<int>(k));
        });
    }
}

void DatabaseScreen::applyDatabaseTexts()
{
    const auto t = [this](TextId id) { return ctx.text(id); };
    startButton->setText(t(TextId::StartButton));
    levelCaptionLabel->setText(t(TextId::LevelCaption));
    topicCaptionLabel->setText(t(TextId::TopicCaption));
    solutionCaptionLabel->setText(t(TextId::SolutionCaption));
    explanationCaptionLabel->setText(t(TextId::ExplanationCaption));
    firstButton->setText(t(TextId::FirstButton));
    previousButton->setText(t(TextId::PreviousButton));
    nextButton->setText(t(TextId::BrowseNextButton));
    lastButton->setText(t(TextId::LastButton));
    findFirstButton->setText(t(TextId::FindFirstButton));
    findNextButton->setText(t(TextId::FindNextButton));
    newButton->setText(t(TextId::NewButton));
    deleteButton->setText(t(TextId::DeleteButton));
    closeButton->setText(t(TextId::CloseButton));
    tasksMenu->setTitle(t(TextId::TasksMenu));
    databaseAction->setText(t(TextId::DatabaseTask));
    practiceAction->setText(t(TextId::PracticeTask));
    testAction->setText(t(TextId::TestTask));
    optionsMenu->setTitle(t(TextId::OptionsMenu));
    fontsAction->setText(t(TextId::FontsAction));
    topicMenu->setTitle(t(TextId::TopicsMenu));
    for (size_t k = 0; k < topicActions.size(); ++k)
        topicActions[k]->setText(t(topicTable()[k].caption));
    screenTitle = databaseScreenTitle(ctx.state.langBase);
    window()->setWindowTitle(databaseWindowCaption(ctx.state.langBase));
}

void DatabaseScreen::load()
{
    itemTable.reset();
    searchCriterion.clear();
    newRecordPending = false;

    itemSource->setDatabaseName(ctx.state.databasePath);
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyDatabaseTexts();
    // A file that cannot be opened shows up at Start, which reports it.
    try {
        itemSource->refresh();
    } catch (const DbError&) {
    }
}

void DatabaseScreen::unload()
{
    try {
        itemSource->close();
    } catch (const DbError&) {
    }
    itemTable.reset();
}

} // namespace tq
