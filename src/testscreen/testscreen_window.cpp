#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/clicklabel.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/selections.h"

#include <QButtonGroup>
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

const char* const kLetters[] = {"A", "B", "C", "D"};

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
    layout->addWidget(buildAnswerFrame(), 0, Qt::AlignHCenter);
    layout->addWidget(buildResultArea());
    layout->addWidget(buildButtonRow());
    window->setCentralWidget(central);
    // Room for a long sentence on one or two lines; the layout only sets a minimum.
    window->resize(760, 520);

    Timer1 = new QTimer(window);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    QObject::connect(Timer1, &QTimer::timeout, window, [this] { timer1Fired(); });
    Timer2 = new QTimer(window);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(200);
    QObject::connect(Timer2, &QTimer::timeout, window, [this] { timer2Tick(); });

    Data1 = new BoundSource(window);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setRecordSource(QStringLiteral("test1"));
    Data1->setReadOnly(true);
    Data1->bind(Label13, QStringLiteral("mondat"));
    Data1->bind(Label14, QStringLiteral("a"));
    Data1->bind(Label12, QStringLiteral("b"));
    Data1->bind(Label15, QStringLiteral("c"));
    Data1->bind(Label16, QStringLiteral("d"));
    Data1->bind(Label10, QStringLiteral("felelet2"));
    Data2 = new BoundSource(window);
    Data2->setObjectName(QStringLiteral("Data2"));
    Data2->setRecordSource(QStringLiteral("hiba1"));

    buildMenus(window);
    installKeyPreview(window, [this](QKeyEvent* event) {
        const QString key = event->text();
        if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)
            || key.size() != 1 || key[0] < QLatin1Char('a') || key[0] > QLatin1Char('d'))
            return false;
        Option3D[std::size_t(key[0].unicode() - 'a')]->click();
        return true;
    });
    return window;
}

QWidget* TestScreen::buildItemArea()
{
    ItemLabels item;
    QWidget* area = buildItemLabels(item);
    Label22 = item.number;
    Label11 = item.dot;
    Label13 = item.sentence;
    Label14 = item.fillers[0];
    Label12 = item.fillers[1];
    Label15 = item.fillers[2];
    Label16 = item.fillers[3];
    letterLabels = item.letters;
    // Never shown: the guess and the correct letter that judging compares.
    Label9 = namedLabel(QStringLiteral("Label9"));
    Label10 = namedLabel(QStringLiteral("Label10"));
    Label9->setParent(area);
    Label10->setParent(area);
    return area;
}

QWidget* TestScreen::buildAnswerFrame()
{
    Frame3D1 = named(new QFrame, QStringLiteral("Frame3D1"), false);
    Frame3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* grid = new QGridLayout(Frame3D1);
    auto* group = new QButtonGroup(Frame3D1);
    for (int k = 0; k < 5; ++k) {
        auto* option = named(new QRadioButton, QStringLiteral("Option3D%1").arg(k + 1), k < 4);
        Option3D[std::size_t(k)] = option;
        group->addButton(option, k);
        if (k == 4) {
            grid->addWidget(option, 2, 0);
            continue;
        }
        grid->addWidget(option, k % 2, (k / 2) * 2);
        auto* letter = namedLabel(QStringLiteral("Label%1").arg(k + 5), true);
        letter->setText(QLatin1String(kLetters[k]));
        grid->addWidget(letter, k % 2, (k / 2) * 2 + 1);
        QObject::connect(option, &QRadioButton::clicked, Frame3D1, [this, k] { chooseAnswer(k); });
    }
    return Frame3D1;
}

QWidget* TestScreen::buildResultArea()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    Frame3D2 = named(new QFrame, QStringLiteral("Frame3D2"), false);
    Frame3D2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* score = new QHBoxLayout(Frame3D2);
    Label18 = namedLabel(QStringLiteral("Label18"), true);
    Label21 = namedLabel(QStringLiteral("Label21"), true);
    QFont large = Label18->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    Label18->setFont(large);
    Label21->setFont(large);
    score->addWidget(Label18);
    score->addWidget(Label21);
    Label17 = named(new ClickLabel, QStringLiteral("Label17"), false);
    Label17->setWordWrap(true);
    Label17->setCursor(Qt::PointingHandCursor);
    Label17->setStyleSheet(QStringLiteral("color: #000080; text-decoration: underline;"));
    QObject::connect(Label17, &ClickLabel::clicked, Label17, [this] { openFailedItems(); });
    row->addWidget(Frame3D2);
    row->addWidget(Label17, 1);

    auto* settings = new QVBoxLayout;
    Label19 = namedLabel(QStringLiteral("Label19"));
    Label25 = namedLabel(QStringLiteral("Label25"));
    Label20 = namedLabel(QStringLiteral("Label20"));
    Label23 = namedLabel(QStringLiteral("Label23"));
    auto* number = new QHBoxLayout;
    number->addWidget(Label19);
    number->addWidget(Label25);
    auto* delay = new QHBoxLayout;
    delay->addWidget(Label20);
    delay->addWidget(Label23);
    settings->addLayout(number);
    settings->addLayout(delay);
    row->addLayout(settings);
    return area;
}

QWidget* TestScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    Gauge1 = named(new Gauge, QStringLiteral("Gauge1"), false);
    Command2 = namedButton(QStringLiteral("Command2"));
    Command4 = namedButton(QStringLiteral("Command4"));
    Command5 = namedButton(QStringLiteral("Command5"));
    Command3 = namedButton(QStringLiteral("Command3"), true);
    Command6 = namedButton(QStringLiteral("Command6"), true);
    row->addWidget(Gauge1, 1);
    // Command4 sits where Command2 does; at most one of them is visible.
    row->addWidget(Command2);
    row->addWidget(Command4);
    row->addWidget(Command5);
    row->addWidget(Command3);
    row->addWidget(Command6);
    QObject::connect(Command2, &QPushButton::clicked, area, [this] { nextSequential(); });
    QObject::connect(Command3, &QPushButton::clicked, area, [this] { start(); });
    QObject::connect(Command4, &QPushButton::clicked, area, [this] { nextRandom(); });
    QObject::connect(Command5, &QPushButton::clicked, area, [this] { evaluation(); });
    QObject::connect(Command6, &QPushButton::clicked, area, [this] { closeScreen(); });
    return area;
}

void TestScreen::buildMenus(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    mnuTasks = bar->addMenu(QString());
    mnuTasks->setObjectName(QStringLiteral("mnuTasks"));
    mnuTasks->menuAction()->setObjectName(QStringLiteral("mnuTasks"));
    mnuTetraquiz = namedItem(mnuTasks, QStringLiteral("mnuTetraquiz"), QStringLiteral("&Tetraquiz"));
    mnuDatabase = namedItem(mnuTasks, QStringLiteral("mnuDatabase"));
    mnuDatabase->setEnabled(false);
    mnuPractice = namedItem(mnuTasks, QStringLiteral("mnuPractice"));
    mnuTest = namedItem(mnuTasks, QStringLiteral("mnuTest"));
    mnuTest->setEnabled(false);
    QObject::connect(mnuTetraquiz, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("MainMenu")); });
    QObject::connect(mnuDatabase, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Database")); });
    QObject::connect(mnuPractice, &QAction::triggered, window, [this] { leaveTo(QStringLiteral("Practice")); });

    mnuSettings = bar->addMenu(QString());
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    mnuSettings->menuAction()->setObjectName(QStringLiteral("mnuSettings"));
    mnuParameters = namedSubmenu(mnuSettings, QStringLiteral("mnuParameters"));
    mnuNumber = namedSubmenu(mnuParameters, QStringLiteral("mnuNumber"));
    mnuDelay = namedSubmenu(mnuParameters, QStringLiteral("mnuDelay"));
    mnuStart = namedSubmenu(mnuSettings, QStringLiteral("mnuStart"));
    for (int k = 0; k < 4; ++k) {
        QAction* a = namedItem(mnuNumber, QStringLiteral("mnuNúmeroItem_%1").arg(k), QString::number(20 + 10 * k));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseNumber(k); });
        mnuNumeroItem[std::size_t(k)] = a;
    }
    for (int k = 0; k < 3; ++k) {
        QAction* a = namedItem(mnuDelay, QStringLiteral("mnuTiempoItem_%1").arg(k),
                          QStringLiteral("%1sec").arg(10 * (k + 1)));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseDelay(k); });
        mnuTiempoItem[std::size_t(k)] = a;
    }
    const auto& rows = testStartTable();
    for (int k = 0; k < int(rows.size()); ++k) {
        QAction* a = namedItem(mnuStart, QStringLiteral("beg_%1").arg(k), rows[std::size_t(k)].caption);
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, window, [this, k] { chooseStartingPoint(k); });
        beg[std::size_t(k)] = a;
    }
}

void TestScreen::applyTestTexts()
{
    Command2->setText(ctx.text(5));
    Command4->setText(ctx.text(5));
    Command3->setText(ctx.text(2));
    Command5->setText(ctx.text(11));
    Command6->setText(ctx.text(4));
    mnuTasks->setTitle(ctx.text(26));
    mnuSettings->setTitle(ctx.text(27));
    mnuPractice->setText(ctx.text(31));
    mnuTest->setText(ctx.text(32));
    mnuDatabase->setText(ctx.text(33));
    mnuParameters->setTitle(ctx.text(34));
    mnuNumber->setTitle(ctx.text(35));
    mnuDelay->setTitle(ctx.text(36));
    mnuStart->setTitle(ctx.text(38));
    Label19->setText(ctx.text(35));
    Label20->setText(ctx.text(36));
    Label17->setText(ctx.text(83));

    switch (ctx.state.langBase) {
    case English: screenTitle = QStringLiteral("Test"); break;
    case Hungarian: screenTitle = QStringLiteral("Teszt"); break;
    case Spanish: screenTitle = QStringLiteral("Test"); break;
    case French: screenTitle = QStringLiteral("Test"); break;
    default: break;
    }
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
