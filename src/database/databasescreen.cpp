#include "databasescreen.h"

#include "databaselogic.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/selections.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

namespace {

template <class W, class... Args>
W* named(const char* name, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)...);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* framedLabel(const char* name, const QString& caption, QWidget* parent)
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

    Data1 = new BoundSource(window);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setRecordSource(QString::fromLatin1(kQuestionTable));

    createControls(central);
    createLayout(central);
    createMenus(window);
    connectHandlers();
    Command10->setFocus();
    return window;
}

void DatabaseScreen::createControls(QWidget* central)
{
    Text1 = named<QLineEdit>("Text1", central);
    Text1->setAlignment(Qt::AlignRight);
    Text2 = named<QLineEdit>("Text2", central);
    Text2->setAlignment(Qt::AlignCenter);
    Text3 = named<QPlainTextEdit>("Text3", central);
    Text4 = named<QLineEdit>("Text4", central);
    Text5 = named<QLineEdit>("Text5", central);
    Text6 = named<QLineEdit>("Text6", central);
    Text7 = named<QLineEdit>("Text7", central);
    Text8 = named<QLineEdit>("Text8", central);
    Text9 = named<QLineEdit>("Text9", central);
    Text10 = named<QLineEdit>("Text10", central);
    Text10->setAlignment(Qt::AlignCenter);
    Text11 = named<QLineEdit>("Text11", central);
    QWidget* const itemBoxes[] = {Text3, Text4, Text5, Text6, Text7, Text8};
    for (QWidget* box : itemBoxes)
        box->setFont(itemFont());
    for (QWidget* box : {Text1, Text2, Text10})
        whiteOnDark(box);

    Label1 = framedLabel("Label1", QStringLiteral("A"), central);
    Label2 = framedLabel("Label2", QStringLiteral("B"), central);
    Label3 = framedLabel("Label3", QStringLiteral("C"), central);
    Label4 = framedLabel("Label4", QStringLiteral("D"), central);
    Label5 = named<QLabel>("Label5", central);
    Label6 = named<QLabel>("Label6", central);
    Label7 = named<QLabel>("Label7", QStringLiteral("."), central);
    Label8 = named<QLabel>("Label8", QStringLiteral("Key 1:"), central);
    Label9 = named<QLabel>("Label9", QStringLiteral("Key 2:"), central);
    Label10 = framedLabel("Label10", QString(), central);
    Label11 = named<QLabel>("Label11", central);

    Command1 = named<QPushButton>("Command1", central);
    Command2 = named<QPushButton>("Command2", central);
    Command3 = named<QPushButton>("Command3", central);
    Command4 = named<QPushButton>("Command4", central);
    Command5 = named<QPushButton>("Command5", central);
    Command6 = named<QPushButton>("Command6", central);
    Command7 = named<QPushButton>("Command7", central);
    Command8 = named<QPushButton>("Command8", central);
    Command9 = named<QPushButton>("Command9", QStringLiteral("&Random"), central);
    Command10 = named<QPushButton>("Command10", central);
    Command11 = named<QPushButton>("Command11", central);
    Command13 = named<QPushButton>("Command13", QStringLiteral("&Cancel"), central);

    // Everything but Start waits for Start; the key boxes and the two
    // spare buttons never show.
    for (QWidget* w : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != Command10)
            w->hide();
    }

    Data1->bind(Text1, QStringLiteral("Sorszam"));
    Data1->bind(Text2, QStringLiteral("szint"));
    Data1->bind(Text3, QStringLiteral("mondat"));
    Data1->bind(Text4, QStringLiteral("a"));
    Data1->bind(Text5, QStringLiteral("b"));
    Data1->bind(Text6, QStringLiteral("c"));
    Data1->bind(Text7, QStringLiteral("d"));
    Data1->bind(Text8, QStringLiteral("felelet1"));
    Data1->bind(Text9, QStringLiteral("kulcs1"));
    Data1->bind(Text10, QStringLiteral("felelet2"));
    Data1->bind(Text11, QStringLiteral("kulcs2"));
}

void DatabaseScreen::createLayout(QWidget* central)
{
    auto* head = new QHBoxLayout;
    head->addWidget(Text1);
    head->addWidget(Label7);
    head->addSpacing(12);
    head->addWidget(Label6);
    head->addWidget(Text2);
    head->addSpacing(12);
    head->addWidget(Label11);
    head->addWidget(Label10, 1);

    auto* item = new QGridLayout;
    item->addWidget(Text3, 0, 0, 1, 3);
    const std::array<QLabel*, 4> letters{Label1, Label2, Label3, Label4};
    const std::array<QLineEdit*, 4> options{Text4, Text5, Text6, Text7};
    for (int i = 0; i < 4; ++i) {
        item->addWidget(letters[static_cast<size_t>(i)], i + 1, 0);
        item->addWidget(options[static_cast<size_t>(i)], i + 1, 1, 1, 2);
    }
    item->addWidget(Label5, 5, 0);
    item->addWidget(Text10, 5, 1);
    item->addWidget(Text8, 5, 2);
    item->addWidget(Label8, 6, 0);
    item->addWidget(Text9, 6, 1);
    item->addWidget(Label9, 7, 0);
    item->addWidget(Text11, 7, 1);
    item->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command6, Command3, Command7, Command8, Command5, Command11, Command1, Command4,
                           Command9, Command13, Command2, Command10})
        buttons->addWidget(b);

    auto* page = new QVBoxLayout(central);
    page->addLayout(head);
    page->addLayout(item, 1);
    page->addLayout(buttons);
}

void DatabaseScreen::createMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    auto action = [](QMenu* menu, const char* name, const QString& caption = QString()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuTasks = bar->addMenu(QString());
    mnuTasks->setObjectName(QStringLiteral("mnuTasks"));
    mnuTetraquiz = action(mnuTasks, "mnuTetraquiz", QStringLiteral("&Tetraquiz"));
    mnuDatabase = action(mnuTasks, "mnuDatabase");
    mnuDatabase->setEnabled(false);
    mnuPractice = action(mnuTasks, "mnuPractice");
    mnuTest = action(mnuTasks, "mnuTest");

    mnuOptions = bar->addMenu(QString());
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuFonts = action(mnuOptions, "mnuFonts");

    mnutopic = bar->addMenu(QString());
    mnutopic->setObjectName(QStringLiteral("mnutopic"));
    for (size_t k = 0; k < mnutopicItem.size(); ++k) {
        mnutopicItem[k] = mnutopic->addAction(QString());
        mnutopicItem[k]->setObjectName(QStringLiteral("mnutopicItem_%1").arg(k));
    }
    mnutopicItem[0]->setCheckable(true);
    mnutopicItem[0]->setChecked(true);
}

void DatabaseScreen::connectHandlers()
{
    QObject::connect(Command10, &QPushButton::clicked, [this] { start(); });
    QObject::connect(Command6, &QPushButton::clicked, [this] { stepFirst(); });
    QObject::connect(Command3, &QPushButton::clicked, [this] { stepPrevious(); });
    QObject::connect(Command7, &QPushButton::clicked, [this] { stepNext(); });
    QObject::connect(Command8, &QPushButton::clicked, [this] { stepLast(); });
    QObject::connect(Command5, &QPushButton::clicked, [this] { findFirst(); });
    QObject::connect(Command11, &QPushButton::clicked, [this] { findNext(); });
    QObject::connect(Command1, &QPushButton::clicked, [this] { newItem(); });
    QObject::connect(Command4, &QPushButton::clicked, [this] { deleteItem(); });
    QObject::connect(Command2, &QPushButton::clicked, [this] { leaveTo(QStringLiteral("MainMenu"), false); });
    QObject::connect(mnuTetraquiz, &QAction::triggered, [this] { leaveTo(QStringLiteral("MainMenu"), false); });
    QObject::connect(mnuPractice, &QAction::triggered, [this] { leaveTo(QStringLiteral("Practice"), false); });
    QObject::connect(mnuTest, &QAction::triggered, [this] { leaveTo(QStringLiteral("Test"), true); });
    QObject::connect(mnuFonts, &QAction::triggered, [this] { chooseFont(); });
    for (size_t k = 0; k < mnutopicItem.size(); ++k) {
        // Choosing a topic never moves a check mark: undo Qt's toggle.
        QAction* item = mnutopicItem[k];
        const bool checked = item->isChecked();
        QObject::connect(item, &QAction::triggered, [this, item, checked, k] {
            item->setChecked(checked);
            chooseTopic(static_cast<int>(k));
        });
    }
}

void DatabaseScreen::applyDatabaseTexts()
{
    const auto t = [this](int k) { return ctx.text(k); };
    Command10->setText(t(2));
    Label6->setText(t(61));
    Label11->setText(t(62));
    Label5->setText(t(63));
    Command6->setText(t(7));
    Command3->setText(t(8));
    Command7->setText(t(9));
    Command8->setText(t(10));
    Command5->setText(t(13));
    Command11->setText(t(14));
    Command1->setText(t(12));
    Command4->setText(t(15));
    Command2->setText(t(4));
    mnuTasks->setTitle(t(26));
    mnuDatabase->setText(t(33));
    mnuPractice->setText(t(31));
    mnuTest->setText(t(32));
    mnuOptions->setTitle(t(39));
    mnuFonts->setText(t(40));
    mnutopic->setTitle(t(41));
    for (size_t k = 0; k < mnutopicItem.size(); ++k)
        mnutopicItem[k]->setText(t(topicTable()[k].textNumber));
    screenTitle = databaseScreenTitle(ctx.state.langBase);
    window()->setWindowTitle(databaseWindowCaption(ctx.state.langBase));
}

void DatabaseScreen::load()
{
    itemTable.reset();
    searchCriterion.clear();
    newRecordPending = false;

    Data1->setDatabaseName(ctx.state.databasePath);
    centreOnScreen(window());
    keepOnTop(window(), true);
    applyDatabaseTexts();
    // A file that cannot be opened shows up at Start, which reports it.
    try {
        Data1->refresh();
    } catch (const DbError&) {
    }
}

void DatabaseScreen::unload()
{
    try {
        Data1->close();
    } catch (const DbError&) {
    }
    itemTable.reset();
}

} // namespace tq
