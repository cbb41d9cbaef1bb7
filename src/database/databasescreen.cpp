/*
 * Builds the database screen: a main window whose item boxes are bound through a BoundSource to
 * the item table's fields, laid out as a head row, the item grid and a button row, with three
 * menus. build() makes the source first, then the controls, layout, menus and connections, and
 * gives Start the focus. Only Start shows until start() reveals the item controls. load() clears
 * the screen state, points the source at the current database path, places the window and sets
 * every caption. unload() closes the source and drops the control pointers.
 */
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

// Builds any widget kind from its constructor arguments and names it; every call here passes a
// parent, which takes ownership.
template <class W, class... Args>
W* named(const QString& name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(name);
    return w;
}

QLabel* framedLabel(const QString& name, const QString& caption, QWidget* parent)
{
    // A sunken, centred panel, used for the letter labels and the topic label.
    auto* label = named<QLabel>(name, caption, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QFont itemFont()
{
    // The serif style hint lets Qt fall back to another serif face where this one is missing.
    QFont font(QStringLiteral("Times New Roman"), 12);
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    return font;
}

void whiteOnDark(QWidget* box)
{
    // Base is the box's background and Text its typing colour; applied to the number, level and
    // answer boxes.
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
    // CustomizeWindowHint with only the title and minimize hints leaves no close or maximize
    // button in the title bar; leaving goes through Close or the Tasks menu.
    auto* window = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowMinimizeButtonHint);
    window->setObjectName(QStringLiteral("Database"));
    // The Ui struct is made afresh for each window, so handlers reach only this window's controls.
    ui = std::make_unique<Ui>();
    auto* central = new QWidget(window);
    window->setCentralWidget(central);

    // The source must exist before createControls, which binds every item box to it.
    ui->itemSource = named<BoundSource>("itemSource", window);
    ui->itemSource->useItemTable();

    createControls(central);
    createLayout(central);
    createMenus(window);
    connectHandlers();
    ui->startButton->setFocus();
    return window;
}

// The order of creation is the tab order.
void DatabaseScreen::createControls(QWidget* central)
{
    // The letters name the filler boxes and letter labels, from fillerBoxA to fillerBoxD and from
    // letterLabelA to letterLabelD.
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    ui->numberBox = named<QLineEdit>("numberBox", central);
    ui->numberBox->setAlignment(Qt::AlignRight);
    ui->levelBox = named<QLineEdit>("levelBox", central);
    ui->levelBox->setAlignment(Qt::AlignCenter);
    ui->sentenceBox = named<QPlainTextEdit>("sentenceBox", central);
    for (size_t k = 0; k < ui->fillerBoxes.size(); ++k)
        ui->fillerBoxes[k] = named<QLineEdit>(QStringLiteral("fillerBox") + letters[k], central);
    ui->solutionBox = named<QLineEdit>("solutionBox", central);
    ui->explanationBox = named<QPlainTextEdit>("explanationBox", central);
    // Tab then moves to the next control instead of typing a tab into the explanation.
    ui->explanationBox->setTabChangesFocus(true);
    // Room for three lines: the longest explanation, wrapped.
    ui->explanationBox->setFixedHeight(3 * ui->explanationBox->fontMetrics().lineSpacing()
                                       + int(2 * ui->explanationBox->document()->documentMargin())
                                       + 2 * ui->explanationBox->frameWidth());
    ui->topicGroupBox = named<QLineEdit>("topicGroupBox", central);
    ui->answerBox = named<QLineEdit>("answerBox", central);
    ui->answerBox->setAlignment(Qt::AlignCenter);
    ui->topicKeyBox = named<QLineEdit>("topicKeyBox", central);
    ui->sentenceBox->setFont(itemFont());
    for (QLineEdit* box : ui->fillerBoxes)
        box->setFont(itemFont());
    ui->solutionBox->setFont(itemFont());
    for (QWidget* box : {ui->numberBox, ui->levelBox, ui->answerBox})
        whiteOnDark(box);

    for (size_t k = 0; k < ui->letterLabels.size(); ++k)
        ui->letterLabels[k] = framedLabel(QStringLiteral("letterLabel") + letters[k], letters[k], central);
    ui->solutionCaptionLabel = named<QLabel>("solutionCaptionLabel", central);
    ui->explanationCaptionLabel = named<QLabel>("explanationCaptionLabel", central);
    ui->levelCaptionLabel = named<QLabel>("levelCaptionLabel", central);
    ui->numberDotLabel = named<QLabel>("numberDotLabel", QStringLiteral("."), central);
    // These two captions stay untranslated; they belong to the key boxes, which showItemControls
    // never shows.
    ui->topicGroupCaptionLabel = named<QLabel>("topicGroupCaptionLabel", QStringLiteral("Key 1:"), central);
    ui->topicKeyCaptionLabel = named<QLabel>("topicKeyCaptionLabel", QStringLiteral("Key 2:"), central);
    ui->topicLabel = framedLabel("topicLabel", QString(), central);
    ui->topicCaptionLabel = named<QLabel>("topicCaptionLabel", central);

    ui->newButton = named<QPushButton>("newButton", central);
    ui->closeButton = named<QPushButton>("closeButton", central);
    ui->previousButton = named<QPushButton>("previousButton", central);
    ui->deleteButton = named<QPushButton>("deleteButton", central);
    ui->findFirstButton = named<QPushButton>("findFirstButton", central);
    ui->firstButton = named<QPushButton>("firstButton", central);
    ui->nextButton = named<QPushButton>("nextButton", central);
    ui->lastButton = named<QPushButton>("lastButton", central);
    ui->randomButton = named<QPushButton>("randomButton", QStringLiteral("&Random"), central);
    ui->startButton = named<QPushButton>("startButton", central);
    ui->findNextButton = named<QPushButton>("findNextButton", central);
    ui->cancelButton = named<QPushButton>("cancelButton", QStringLiteral("&Cancel"), central);

    // Everything but Start waits for Start; the key boxes and the two
    // spare buttons never show.
    for (QWidget* w : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only direct children are searched; each control above has central as its parent and none
        // sits in a layout yet, so this reaches all of them.
        if (w != ui->startButton)
            w->hide();
    }

    // Binding ties each box to one field of the current item; the filler boxes bind in letter
    // order through fillerField.
    ui->itemSource->bind(ui->numberBox, ItemField::Number);
    ui->itemSource->bind(ui->levelBox, ItemField::Level);
    ui->itemSource->bind(ui->sentenceBox, ItemField::Sentence);
    for (size_t k = 0; k < ui->fillerBoxes.size(); ++k)
        ui->itemSource->bind(ui->fillerBoxes[k], fillerField(int(k)));
    ui->itemSource->bind(ui->solutionBox, ItemField::Solution);
    ui->itemSource->bind(ui->explanationBox, ItemField::Explanation);
    ui->itemSource->bind(ui->topicGroupBox, ItemField::TopicGroup);
    ui->itemSource->bind(ui->answerBox, ItemField::Answer);
    ui->itemSource->bind(ui->topicKeyBox, ItemField::TopicKey);
}

void DatabaseScreen::createLayout(QWidget* central)
{
    // The head row holds the number and dot, the level caption and box, then the topic caption and
    // label, which takes the spare width.
    auto* head = new QHBoxLayout;
    head->addWidget(ui->numberBox);
    head->addWidget(ui->numberDotLabel);
    head->addSpacing(12);
    head->addWidget(ui->levelCaptionLabel);
    head->addWidget(ui->levelBox);
    head->addSpacing(12);
    head->addWidget(ui->topicCaptionLabel);
    head->addWidget(ui->topicLabel, 1);

    auto* item = new QGridLayout;
    // Row 0 holds the sentence across all three columns; rows 1 to 4 hold a letter and its filler
    // across columns 1 and 2; row 5 puts the answer letter beside the solution; row 6 holds the
    // explanation; rows 7 and 8 hold the hidden key boxes.
    item->addWidget(ui->sentenceBox, 0, 0, 1, 3);
    for (int i = 0; i < 4; ++i) {
        item->addWidget(ui->letterLabels[static_cast<size_t>(i)], i + 1, 0);
        item->addWidget(ui->fillerBoxes[static_cast<size_t>(i)], i + 1, 1, 1, 2);
    }
    item->addWidget(ui->solutionCaptionLabel, 5, 0);
    item->addWidget(ui->answerBox, 5, 1);
    item->addWidget(ui->solutionBox, 5, 2);
    item->addWidget(ui->explanationCaptionLabel, 6, 0, Qt::AlignTop);
    item->addWidget(ui->explanationBox, 6, 1, 1, 2);
    item->addWidget(ui->topicGroupCaptionLabel, 7, 0);
    item->addWidget(ui->topicGroupBox, 7, 1);
    item->addWidget(ui->topicKeyCaptionLabel, 8, 0);
    item->addWidget(ui->topicKeyBox, 8, 1);
    // Column 2 takes the spare width, so the solution box stretches while the answer box stays
    // narrow.
    item->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    // The on-screen order differs from the creation order, which is what sets the tab order.
    for (QPushButton* b : {ui->firstButton, ui->previousButton, ui->nextButton, ui->lastButton, ui->findFirstButton, ui->findNextButton,
                           ui->newButton, ui->deleteButton, ui->randomButton, ui->cancelButton, ui->closeButton, ui->startButton})
        buttons->addWidget(b);

    auto* page = new QVBoxLayout(central);
    page->addLayout(head);
    // The item grid takes the spare height; the head and button rows keep their natural height.
    page->addLayout(item, 1);
    page->addLayout(buttons);
}

void DatabaseScreen::createMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    // Adds a named action; captions left empty here are filled in by applyDatabaseTexts.
    auto action = [](QMenu* menu, const QString& name, const QString& caption = QString()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    ui->tasksMenu = bar->addMenu(QString());
    ui->tasksMenu->setObjectName(QStringLiteral("tasksMenu"));
    ui->mainMenuAction = action(ui->tasksMenu, QStringLiteral("mainMenuAction"), mainMenuItemCaption());
    ui->databaseAction = action(ui->tasksMenu, QStringLiteral("databaseAction"));
    // This screen's own task entry is disabled, since it is the screen already showing.
    ui->databaseAction->setEnabled(false);
    ui->practiceAction = action(ui->tasksMenu, QStringLiteral("practiceAction"));
    ui->testAction = action(ui->tasksMenu, QStringLiteral("testAction"));

    ui->optionsMenu = bar->addMenu(QString());
    ui->optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    ui->fontsAction = action(ui->optionsMenu, QStringLiteral("fontsAction"));

    ui->topicMenu = bar->addMenu(QString());
    ui->topicMenu->setObjectName(QStringLiteral("topicMenu"));
    // One action per topic table row, 23 in all; only the first carries a check mark, and it is
    // set once here.
    for (size_t k = 0; k < ui->topicActions.size(); ++k)
        ui->topicActions[k] = action(ui->topicMenu, QStringLiteral("topicAction_%1").arg(k));
    ui->topicActions[0]->setCheckable(true);
    ui->topicActions[0]->setChecked(true);
}

void DatabaseScreen::connectHandlers()
{
    // Each control calls one handler. Close and the main-menu item both return to MainMenu, and
    // only the Test item passes true, to hide Review first.
    QObject::connect(ui->startButton, &QPushButton::clicked, [this] { start(); });
    QObject::connect(ui->firstButton, &QPushButton::clicked, [this] { stepFirst(); });
    QObject::connect(ui->previousButton, &QPushButton::clicked, [this] { stepPrevious(); });
    QObject::connect(ui->nextButton, &QPushButton::clicked, [this] { stepNext(); });
    QObject::connect(ui->lastButton, &QPushButton::clicked, [this] { stepLast(); });
    QObject::connect(ui->findFirstButton, &QPushButton::clicked, [this] { findFirst(); });
    QObject::connect(ui->findNextButton, &QPushButton::clicked, [this] { findNext(); });
    QObject::connect(ui->newButton, &QPushButton::clicked, [this] { newItem(); });
    QObject::connect(ui->deleteButton, &QPushButton::clicked, [this] { deleteItem(); });
    QObject::connect(ui->closeButton, &QPushButton::clicked, [this] { leaveTo(QStringLiteral("MainMenu"), false); });
    QObject::connect(ui->mainMenuAction, &QAction::triggered, [this] { leaveTo(QStringLiteral("MainMenu"), false); });
    QObject::connect(ui->practiceAction, &QAction::triggered, [this] { leaveTo(QStringLiteral("Practice"), false); });
    QObject::connect(ui->testAction, &QAction::triggered, [this] { leaveTo(QStringLiteral("Test"), true); });
    QObject::connect(ui->fontsAction, &QAction::triggered, [this] { chooseFont(); });
    for (size_t k = 0; k < ui->topicActions.size(); ++k) {
        // Choosing a topic never moves a check mark: undo Qt's toggle.
        QAction* item = ui->topicActions[k];
        // The state captured here is the one restored on each trigger: checked for the first topic
        // and unchecked for the others.
        const bool checked = item->isChecked();
        QObject::connect(item, &QAction::triggered, [this, item, checked, k] {
            item->setChecked(checked);
            chooseTopic(static_cast<int>(k));
        });
    }
}

void DatabaseScreen::applyDatabaseTexts()
{
    // Every caption comes from ctx.text, so this relabels the whole window in one pass.
    const auto t = [this](TextId id) { return ctx.text(id); };
    ui->startButton->setText(t(TextId::StartButton));
    ui->levelCaptionLabel->setText(t(TextId::LevelCaption));
    ui->topicCaptionLabel->setText(t(TextId::TopicCaption));
    ui->solutionCaptionLabel->setText(t(TextId::SolutionCaption));
    ui->explanationCaptionLabel->setText(t(TextId::ExplanationCaption));
    ui->firstButton->setText(t(TextId::FirstButton));
    ui->previousButton->setText(t(TextId::PreviousButton));
    ui->nextButton->setText(t(TextId::BrowseNextButton));
    ui->lastButton->setText(t(TextId::LastButton));
    ui->findFirstButton->setText(t(TextId::FindFirstButton));
    ui->findNextButton->setText(t(TextId::FindNextButton));
    ui->newButton->setText(t(TextId::NewButton));
    ui->deleteButton->setText(t(TextId::DeleteButton));
    ui->closeButton->setText(t(TextId::CloseButton));
    ui->tasksMenu->setTitle(t(TextId::TasksMenu));
    ui->databaseAction->setText(t(TextId::DatabaseTask));
    ui->practiceAction->setText(t(TextId::PracticeTask));
    ui->testAction->setText(t(TextId::TestTask));
    ui->optionsMenu->setTitle(t(TextId::OptionsMenu));
    ui->fontsAction->setText(t(TextId::FontsAction));
    ui->topicMenu->setTitle(t(TextId::TopicsMenu));
    // Topic action k takes the caption of topic table row k, so the menu follows the table's
    // order.
    for (size_t k = 0; k < ui->topicActions.size(); ++k)
        ui->topicActions[k]->setText(t(topicTable()[k].caption));
    // screenTitle becomes the title of the message and input boxes this screen shows.
    screenTitle = databaseScreenTitle(ctx.state.langBase);
    window()->setWindowTitle(databaseWindowCaption(ctx.state.langBase));
}

void DatabaseScreen::load()
{
    // The state goes back to its starting values on every load, so nothing carries over from an
    // earlier visit: the item table is reopened at Start, and no search criterion or pending new
    // item remains.
    itemTable.reset();
    searchCriterion.clear();
    newRecordPending = false;

    // The path is set before refresh, which opens that file.
    ui->itemSource->setDatabaseName(ctx.state.databasePath);
    centreOnScreen(window());
    // The window is centred and kept above other windows.
    keepOnTop(window(), true);
    applyDatabaseTexts();
    // A file that cannot be opened shows up at Start, which reports it.
    try {
        ui->itemSource->refresh();
    } catch (const DbError&) {
    }
}

void DatabaseScreen::unload()
{
    // A failure to close is ignored, so unload always goes on to drop the table and the controls.
    try {
        ui->itemSource->close();
    } catch (const DbError&) {
    }
    // Resetting ui clears every control pointer, so none is used after the window goes.
    itemTable.reset();
    ui.reset();
}

} // namespace tq
