// The Practice window: its controls at their design values, its menus and the
// localized captions.
#include "practicescreen.h"

#include "practicerules.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "data/selections.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq {

namespace {

QLabel* label(const QString& name, const QString& text = {})
{
    return named(new QLabel(text), name);
}

QLabel* colourBox(const QString& name, const char* colour)
{
    QLabel* box = label(name);
    box->setFixedSize(48, 48);
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;")
                           .arg(QLatin1String(colour)));
    return box;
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
    column->addWidget(buildItemArea());
    column->addWidget(buildAnswerArea());
    column->addStretch(1);
    column->addWidget(buildButtonArea());
    column->addWidget(buildBrowseBar());
    win->setCentralWidget(central);

    mnuTasks = win->menuBar()->addMenu(QString());
    mnuTasks->setObjectName(QStringLiteral("mnuTasks"));
    mnuTasks->menuAction()->setObjectName(QStringLiteral("mnuTasks"));
    mnuSettings = win->menuBar()->addMenu(QString());
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    mnuSettings->menuAction()->setObjectName(QStringLiteral("mnuSettings"));
    buildMenus(mnuTasks, mnuSettings);
    win->resize(760, 520);
    connectHandlers();
    return win;
}

QWidget* PracticeScreen::buildItemArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);

    Label29 = label(QStringLiteral("Label29"));
    Label21 = label(QStringLiteral("Label21"));
    Label28 = named(new ClickLabel, QStringLiteral("Label28"));
    Label27 = label(QStringLiteral("Label27"));
    Label30 = label(QStringLiteral("Label30"));
    Label32 = label(QStringLiteral("Label32"), QStringLiteral("/"));
    Label31 = label(QStringLiteral("Label31"));
    auto* top = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label29), static_cast<QWidget*>(Label21),
                       static_cast<QWidget*>(Label28), static_cast<QWidget*>(Label27)})
        top->addWidget(w);
    top->addStretch(1);
    for (QLabel* w : {Label30, Label32, Label31})
        top->addWidget(w);
    grid->addLayout(top, 0, 0, 1, 6);

    Label22 = label(QStringLiteral("Label22"));
    Label11 = label(QStringLiteral("Label11"), QStringLiteral("."));
    Label13 = label(QStringLiteral("Label13"));
    Label13->setWordWrap(true);
    grid->addWidget(Label22, 1, 0);
    grid->addWidget(Label11, 1, 1);
    grid->addWidget(Label13, 1, 2, 1, 4);

    // A and B on the left, C and D on the right.
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("A"));
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("B"));
    Label3 = label(QStringLiteral("Label3"), QStringLiteral("C"));
    Label4 = label(QStringLiteral("Label4"), QStringLiteral("D"));
    Label14 = label(QStringLiteral("Label14"));
    Label12 = label(QStringLiteral("Label12"));
    Label15 = label(QStringLiteral("Label15"));
    Label16 = label(QStringLiteral("Label16"));
    grid->addWidget(Label1, 2, 1);
    grid->addWidget(Label14, 2, 2);
    grid->addWidget(Label2, 3, 1);
    grid->addWidget(Label12, 3, 2);
    grid->addWidget(Label3, 2, 3);
    grid->addWidget(Label15, 2, 4);
    grid->addWidget(Label4, 3, 3);
    grid->addWidget(Label16, 3, 4);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);
    useItemFont({Label22, Label11, Label13, Label14, Label12, Label15, Label16});

    // Never shown: the guess and the correct letter that the check compares.
    Label9 = label(QStringLiteral("Label9"));
    Label10 = label(QStringLiteral("Label10"));
    grid->addWidget(Label9, 4, 0);
    grid->addWidget(Label10, 4, 1);
    return area;
}

QWidget* PracticeScreen::buildAnswerArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);

    Frame3D1 = named(new QFrame, QStringLiteral("Frame3D1"));
    Frame3D1->setFrameShape(QFrame::StyledPanel);
    auto* options = new QGridLayout(Frame3D1);
    answerGroup = new QButtonGroup(Frame3D1);
    Option3D1 = named(new QRadioButton, QStringLiteral("Option3D1"));
    answerGroup->addButton(Option3D1, -2);
    const QString letters = QStringLiteral("ABCD");
    QRadioButton** targets[] = {&Option3D2, &Option3D3, &Option3D4, &Option3D5};
    for (int k = 0; k < 4; ++k) {
        auto* option = named(new QRadioButton, QStringLiteral("Option3D%1").arg(k + 2), true);
        // Without a text of its own the button is only its round mark; a
        // wider widget would not take clicks beside the mark.
        option->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        answerGroup->addButton(option, k);
        *targets[k] = option;
        QLabel* letter = named(new QLabel(letters.at(k)), QStringLiteral("Label%1").arg(k + 5), true);
        // A, B in the left column, C, D in the right one.
        options->addWidget(option, k % 2, (k / 2) * 2);
        options->addWidget(letter, k % 2, (k / 2) * 2 + 1);
    }
    options->addWidget(Option3D1, 2, 0);
    Option3D1->setChecked(true);

    Label19 = colourBox(QStringLiteral("Label19"), "#00c000");
    Label20 = colourBox(QStringLiteral("Label20"), "#e00000");
    grid->addWidget(Frame3D1, 0, 0);
    grid->addWidget(Label19, 0, 1);
    grid->addWidget(Label20, 0, 1);

    Label17 = label(QStringLiteral("Label17"));
    Label17->setWordWrap(true);
    Label17->setAutoFillBackground(true);
    Label17->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    Label18 = label(QStringLiteral("Label18"));
    grid->addWidget(Label17, 1, 0, 1, 2);
    grid->addWidget(Label18, 1, 2);

    Label24 = named(new ClickLabel, QStringLiteral("Label24"));
    Label24->setWordWrap(true);
    Label24->setCursor(Qt::PointingHandCursor);
    Label25 = label(QStringLiteral("Label25"));
    Label26 = label(QStringLiteral("Label26"));
    grid->addWidget(Label24, 2, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(Label25);
    number->addWidget(Label26);
    number->addStretch(1);
    grid->addLayout(number, 2, 1, 1, 2);
    grid->setColumnStretch(0, 1);
    return area;
}

QWidget* PracticeScreen::buildButtonArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    Command3 = namedButton(QStringLiteral("Command3"), true);
    Command1 = namedButton(QStringLiteral("Command1"));
    Command2 = namedButton(QStringLiteral("Command2"));
    Command10 = namedButton(QStringLiteral("Command10"));
    Command6 = namedButton(QStringLiteral("Command6"), true);
    grid->addWidget(Command3, 0, 0);
    grid->addWidget(Command1, 0, 1);
    // The random-mode Next lies over the sequential one.
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(Command10, 0, 2);
    grid->addWidget(Command6, 0, 3);
    return area;
}

QWidget* PracticeScreen::buildBrowseBar()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    Label23 = label(QStringLiteral("Label23"));
    Label23->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Command5 = namedButton(QStringLiteral("Command5"));
    Command7 = namedButton(QStringLiteral("Command7"));
    Command8 = namedButton(QStringLiteral("Command8"));
    Command9 = namedButton(QStringLiteral("Command9"));
    row->addWidget(Label23, 1);
    for (QPushButton* b : {Command5, Command7, Command8, Command9})
        row->addWidget(b);
    return bar;
}

void PracticeScreen::buildMenus(QMenu* tasks, QMenu* settings)
{
    mnuTetraquiz = namedItem(tasks, QStringLiteral("mnuTetraquiz"), QStringLiteral("&Tetraquiz"));
    mnuDatabase = namedItem(tasks, QStringLiteral("mnuDatabase"), QString());
    mnuDatabase->setEnabled(false);
    mnuPractice = namedItem(tasks, QStringLiteral("mnuPractice"), QString());
    mnuPractice->setEnabled(false);
    mnuTest = namedItem(tasks, QStringLiteral("mnuTest"), QString());

    // Number and delay belong to the Test screen: unreachable here.
    mnuParameters = namedSubmenu(settings, QStringLiteral("mnuParameters"));
    mnuParameters->menuAction()->setEnabled(false);
    mnuNumber = namedSubmenu(mnuParameters, QStringLiteral("mnuNumber"));
    const QStringList counts {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                              QStringLiteral("50")};
    for (int k = 0; k < counts.size(); ++k)
        markable(mnuNumber, QString::fromUtf8("mnuNúmeroItem"), k, counts[k])->setChecked(k == 0);
    mnuDelay = namedSubmenu(mnuParameters, QStringLiteral("mnuDelay"));
    const QStringList delays {QStringLiteral("&10sec"), QStringLiteral("&20sec"),
                              QStringLiteral("&30sec")};
    for (int k = 0; k < delays.size(); ++k)
        markable(mnuDelay, QStringLiteral("mnuTiempoItem"), k, delays[k])->setChecked(k == 0);

    mnuLevel = namedSubmenu(settings, QStringLiteral("mnuLevel"));
    for (int k = 0; k < int(mnuNivelItem.size()); ++k)
        mnuNivelItem[k] = markable(mnuLevel, QStringLiteral("mnuNivelItem"), k, levelTable()[k].caption);
    mnuNivelItem[3]->setVisible(false);
    mnuNivelItem[3]->setEnabled(false);

    mnuTopic = namedSubmenu(settings, QStringLiteral("mnuTopic"));
    for (int k = 0; k < int(mnuTopicItem.size()); ++k)
        mnuTopicItem[k] = markable(mnuTopic, QStringLiteral("mnuTopicItem"), k, QString());

    mnustart = namedSubmenu(settings, QStringLiteral("mnustart"));
    for (int k = 0; k < int(beg.size()); ++k)
        beg[k] = markable(mnustart, QStringLiteral("beg"), k, practiceStartTable()[k].caption);
}

void PracticeScreen::applyPracticeTexts()
{
    const std::pair<QPushButton*, int> buttons[] = {
        {Command1, 6}, {Command2, 5}, {Command10, 5}, {Command3, 2}, {Command5, 7},
        {Command6, 4}, {Command7, 8}, {Command8, 9}, {Command9, 10}};
    for (const auto& [b, k] : buttons)
        b->setText(ctx.text(k));
    const std::pair<QMenu*, int> menus[] = {
        {mnuTasks, 26}, {mnuSettings, 27}, {mnuParameters, 34}, {mnuNumber, 35},
        {mnuDelay, 36}, {mnuLevel, 37}, {mnustart, 38}, {mnuTopic, 41}};
    for (const auto& [m, k] : menus)
        m->setTitle(ctx.text(k));
    mnuPractice->setText(ctx.text(31));
    mnuTest->setText(ctx.text(32));
    mnuDatabase->setText(ctx.text(33));
    for (int k = 0; k < int(mnuTopicItem.size()); ++k)
        mnuTopicItem[k]->setText(ctx.text(topicTable()[k].textNumber));
    Label28->setText(ctx.text(61));
    Label29->setText(ctx.text(62));
    Label23->setText(ctx.text(68));
    Label24->setText(ctx.text(76));

    if (const auto title = practiceTitle(ctx.state.langBase))
        screenTitle = *title;
    // The program title comes from the English block in every language.
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
