#include "mainmenuscreen.h"

#include "mainmenurules.h"
#include "shell/common/accesskeys.h"
#include "toolkit/clicklabel.h"
#include "shell/common/looks.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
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

namespace tq {

using namespace shell;

namespace {

const char* const kLanguageItems[] = {"&English", "&Magyar", "&Fran\u00e7ais", "E&spa\u00f1ol"};

} // namespace

QWidget* MainMenuScreen::build()
{
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("MainMenu"));
    removeControlBox(window);
    window->setWindowTitle(QStringLiteral("TETRAQUIZ ENGLISH"));
    paint(window, colours::midGrey);

    auto* central = new QWidget(window);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildFrame(central));

    auto* change = new ClickLabel(central);
    change->setObjectName(QStringLiteral("change"));
    change->setWordWrap(true);
    change->setAlignment(Qt::AlignCenter);
    change->setFrameStyle(QFrame::Box | QFrame::Plain);
    change->setMargin(6);
    change->setCursor(Qt::PointingHandCursor);
    paint(change, colours::darkGrey, Qt::white);
    QObject::connect(change, &ClickLabel::clicked, window, [this] { onChange(); });
    layout->addWidget(change);
    window->setCentralWidget(central);

    auto* data = new BoundSource(window);
    data->setObjectName(QStringLiteral("Data1"));
    data->setRecordSource(QString::fromLatin1(kQuestionTable));
    data->setReadOnly(false);

    buildMenus(window);
    setDefaultButton(window, window->findChild<QPushButton*>(QStringLiteral("ok")));
    window->setFixedWidth(420);
    window->adjustSize();
    return window;
}

QWidget* MainMenuScreen::buildFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    auto* grid = new QGridLayout(frame);

    auto* heading = new QLabel(QStringLiteral("Selected database:"), frame);
    heading->setObjectName(QStringLiteral("Label1"));
    auto* chosen = new QLabel(frame);
    chosen->setObjectName(QStringLiteral("Label2"));
    chosen->setAlignment(Qt::AlignCenter);
    chosen->setFrameStyle(QFrame::Box | QFrame::Plain);
    chosen->setMinimumHeight(chosen->fontMetrics().height() + 12);
    paint(chosen, QColor(0x80, 0x80, 0x80), Qt::white);
    auto* activities = new QLabel(frame);
    activities->setObjectName(QStringLiteral("activities"));

    auto* tasks = new QButtonGroup(frame);
    const char* taskNames[] = {"practice", "test", "database"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(frame);
        clickOnAccessKey(option);
        option->setObjectName(QString::fromLatin1(taskNames[i]));
        tasks->addButton(option, i);
        grid->addWidget(option, 3 + i, 0);
    }
    tasks->button(2)->hide();

    auto* ok = new QPushButton(frame);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAutoDefault(true);
    clickOnAccessKey(ok);
    QObject::connect(ok, &QPushButton::clicked, frame, [this] { onOk(); });
    auto* exi = new QPushButton(frame);
    exi->setObjectName(QStringLiteral("Exi"));
    exi->setAutoDefault(true);
    clickOnAccessKey(exi);
    QObject::connect(exi, &QPushButton::clicked, frame, [this] { onExi(); });

    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(chosen, 1, 0, 1, 2);
    grid->addWidget(activities, 2, 0);
    grid->addWidget(ok, 3, 1);
    grid->addWidget(exi, 4, 1);
    grid->setColumnStretch(0, 1);
    return frame;
}

void MainMenuScreen::buildMenus(QWidget* window)
{
    QMenuBar* bar = static_cast<QMainWindow*>(window)->menuBar();
    QMenu* databases = bar->addMenu(QString());
    databases->setObjectName(QStringLiteral("mnudatabases"));
    databases->menuAction()->setObjectName(QStringLiteral("mnudatabases"));
    for (int i = 0; i < 4; ++i) {
        QAction* item = databases->addAction(databaseList()[i].menuCaption);
        item->setObjectName(itemName("data", i));
        item->setCheckable(true);
        item->setEnabled(i == 0);
        item->setVisible(i != 3);
        QObject::connect(item, &QAction::triggered, window, [this, i] { onData(i); });
    }

    QMenu* help = bar->addMenu(QString());
    help->setObjectName(QStringLiteral("mnuhelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuhelp"));
    QMenu* worklang = help->addMenu(QString());
    worklang->setObjectName(QStringLiteral("mnuworklang"));
    worklang->menuAction()->setObjectName(QStringLiteral("mnuworklang"));
    for (int i = 0; i < 4; ++i) {
        QAction* item = worklang->addAction(QString::fromUtf8(kLanguageItems[i]));
        item->setObjectName(itemName("worklang", i));
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, window, [this, i] { onWorklang(i); });
    }
    QAction* how = help->addAction(QString());
    how->setObjectName(QStringLiteral("mnuhow"));
    QObject::connect(how, &QAction::triggered, window, [this] { onHow(); });
    QAction* about = help->addAction(QString());
    about->setObjectName(QStringLiteral("mnuabout"));
    QObject::connect(about, &QAction::triggered, window, [this] { onAbout(); });
}

} // namespace tq
