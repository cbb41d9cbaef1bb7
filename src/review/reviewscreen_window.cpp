#include "reviewscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/controls.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"

#include <QButtonGroup>
#include <QColor>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tq {

namespace {

const char* const kLetters[] = {"A", "B", "C", "D"};

QLabel* box(const QString& name, const char* colour)
{
    QLabel* l = namedLabel(name);
    l->setFixedSize(48, 32);
    l->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(QLatin1String(colour)));
    return l;
}

} // namespace

QWidget* ReviewScreen::build()
{
    // No close box: the screen is left through Close.
    auto* window = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setObjectName(name());
    QPalette grey = window->palette();
    grey.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    window->setPalette(grey);
    window->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(buildTopStrip());
    layout->addWidget(buildItemArea());
    layout->addWidget(buildAnswerArea());
    layout->addWidget(buildButtonRow());
    // Room for a long sentence on one or two lines; the layout only sets a minimum.
    window->resize(760, 560);

    Data1 = new BoundSource(window);
    Data1->setObjectName(QStringLiteral("Data1"));
    Data1->setRecordSource(QStringLiteral("hiba1"));
    Data1->bind(Label13, QStringLiteral("mondat"));
    Data1->bind(Label14, QStringLiteral("a"));
    Data1->bind(Label12, QStringLiteral("b"));
    Data1->bind(Label15, QStringLiteral("c"));
    Data1->bind(Label16, QStringLiteral("d"));
    Data1->bind(Label23, QStringLiteral("hiba"));
    Data1->bind(Label10, QStringLiteral("felelet2"));
    Data1->bind(Label19, QStringLiteral("felelet2"));
    Data1->bind(Label20, QStringLiteral("felelet1"));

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

QWidget* ReviewScreen::buildTopStrip()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    Command2 = namedButton(QStringLiteral("Command2"));
    Command3 = namedButton(QStringLiteral("Command3"));
    Command5 = namedButton(QStringLiteral("Command5"));
    Command7 = namedButton(QStringLiteral("Command7"));
    for (QPushButton* b : {Command2, Command3, Command5, Command7})
        row->addWidget(b);
    row->addStretch(1);
    Label30 = namedLabel(QStringLiteral("Label30"));
    Label32 = namedLabel(QStringLiteral("Label32"));
    Label32->setText(QStringLiteral("/"));
    Label31 = namedLabel(QStringLiteral("Label31"));
    row->addWidget(Label30);
    row->addWidget(Label32);
    row->addWidget(Label31);
    QObject::connect(Command2, &QPushButton::clicked, area, [this] { first(); });
    QObject::connect(Command3, &QPushButton::clicked, area, [this] { previous(); });
    QObject::connect(Command5, &QPushButton::clicked, area, [this] { next(); });
    QObject::connect(Command7, &QPushButton::clicked, area, [this] { last(); });
    return area;
}

QWidget* ReviewScreen::buildItemArea()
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
    return area;
}

QWidget* ReviewScreen::buildAnswerArea()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);

    auto* guess = new QVBoxLayout;
    Label21 = namedLabel(QStringLiteral("Label21"));
    Label23 = namedLabel(QStringLiteral("Label23"));
    guess->addWidget(Label21);
    guess->addWidget(Label23);
    row->addLayout(guess);

    Frame3D1 = named(new QFrame, QStringLiteral("Frame3D1"));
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
        QLabel* letter = namedLabel(QStringLiteral("Label%1").arg(k + 5), true);
        letter->setText(QLatin1String(kLetters[k]));
        grid->addWidget(letter, k % 2, (k / 2) * 2 + 1);
        QObject::connect(option, &QRadioButton::clicked, Frame3D1, [this, k] { answer(k); });
    }
    row->addWidget(Frame3D1);

    // The green and the red box share one place.
    auto* boxes = new QGridLayout;
    Label17 = box(QStringLiteral("Label17"), "#00c000");
    Label18 = box(QStringLiteral("Label18"), "#ff0000");
    boxes->addWidget(Label17, 0, 0);
    boxes->addWidget(Label18, 0, 0);
    row->addLayout(boxes);

    auto* solutionArea = new QVBoxLayout;
    Label19 = namedLabel(QStringLiteral("Label19"));
    Label20 = namedLabel(QStringLiteral("Label20"), false, true);
    Label20->setStyleSheet(QStringLiteral("background-color: #ffffc0;"));
    solutionArea->addWidget(Label19);
    solutionArea->addWidget(Label20);
    row->addLayout(solutionArea, 1);

    Label9 = namedLabel(QStringLiteral("Label9"));
    Label10 = namedLabel(QStringLiteral("Label10"));
    row->addWidget(Label9);
    row->addWidget(Label10);
    return area;
}

QWidget* ReviewScreen::buildButtonRow()
{
    auto* area = new QWidget;
    auto* row = new QHBoxLayout(area);
    Command1 = namedButton(QStringLiteral("Command1"), true);
    Command4 = namedButton(QStringLiteral("Command4"));
    Command8 = namedButton(QStringLiteral("Command8"));
    Command6 = namedButton(QStringLiteral("Command6"), true);
    Command1->setMinimumHeight(48);
    Command4->setMinimumHeight(48);
    row->addWidget(Command1, 2);
    row->addWidget(Command4, 2);
    row->addWidget(Command8, 1);
    row->addWidget(Command6, 1);
    QObject::connect(Command1, &QPushButton::clicked, area, [this] { start(); });
    QObject::connect(Command4, &QPushButton::clicked, area, [this] { replayNext(); });
    QObject::connect(Command8, &QPushButton::clicked, area, [this] { solution(); });
    QObject::connect(Command6, &QPushButton::clicked, area, [this] { close(); });
    return area;
}

void ReviewScreen::applyReviewTexts()
{
    Command1->setText(ctx.text(2));
    Command2->setText(ctx.text(7));
    Command3->setText(ctx.text(8));
    Command4->setText(ctx.text(5));
    Command5->setText(ctx.text(9));
    Command6->setText(ctx.text(4));
    Command7->setText(ctx.text(10));
    Command8->setText(ctx.text(6));
    Label21->setText(ctx.text(67));

    // Fixed title words; text 66, which titles the end message, differs in two languages.
    switch (ctx.state.langBase) {
    case English: screenTitle = QStringLiteral("Failed items"); break;
    case Hungarian: screenTitle = QStringLiteral("Hibás feleletek"); break;
    case Spanish: screenTitle = QStringLiteral("Soluciones erróneas"); break;
    case French: screenTitle = QStringLiteral("Erreurs"); break;
    default: break;
    }
    window()->setWindowTitle(taskWindowCaption(screenTitle));
}

} // namespace tq
