#include "aboutscreen.h"

#include "abouttexts.h"
#include "shell/common/accesskeys.h"
#include "toolkit/clicklabel.h"
#include "shell/common/looks.h"
#include "shell/common/pictures.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tq {

using namespace shell;

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QTimer* timer(QWidget* parent, const char* name, int intervalMs)
{
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(intervalMs);
    return t;
}

} // namespace

AboutScreen::AboutScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("About")) {}

QWidget* AboutScreen::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("About"));
    removeControlBox(window);
    paint(window, colours::darkCyan, Qt::white);

    auto* panel = new QFrame(window);
    panel->setObjectName(QStringLiteral("Panel3D1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);

    QLabel* title = label(panel, "Label1");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title->setFont(big);
    QLabel* author = label(panel, "Label2", authorCredit());
    QLabel* origin = label(panel, "Label4", originCredit());
    QLabel* reviewer = label(panel, "Label5", reviewerCredit());
    QLabel* more = label(panel, "Label3");
    more->setWordWrap(true);
    more->setEnabled(false);

    auto* disc = new ClickLabel(panel);
    disc->setObjectName(QStringLiteral("Image2"));
    disc->setPixmap(discPicture());
    disc->setCursor(Qt::PointingHandCursor);
    QObject::connect(disc, &ClickLabel::clicked, window, [this] { onImage2(); });

    QLabel* logo = label(panel, "Image1");
    logo->setFixedSize(112, 112);
    logo->setScaledContents(true);
    const char* frameNames[] = {"Image3", "Image4", "Image5"};
    for (int i = 0; i < 3; ++i) {
        QLabel* store = label(panel, frameNames[i]);
        store->setPixmap(logoFrame(i));
        store->hide();
    }

    auto* grid = new QGridLayout(panel);
    grid->addWidget(logo, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1, 1, 2);
    grid->addWidget(author, 1, 1, 1, 2);
    grid->addWidget(origin, 2, 1, 1, 2);
    grid->addWidget(reviewer, 3, 1, 1, 2);
    grid->addWidget(more, 4, 0, 1, 2);
    grid->addWidget(disc, 4, 2, Qt::AlignCenter);
    grid->setColumnStretch(1, 1);

    auto* ok = new QPushButton(window);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setAutoDefault(true);
    clickOnAccessKey(ok);
    ok->hide();
    QObject::connect(ok, &QPushButton::clicked, window, [this] { onCommand1(); });
    setDefaultButton(window, ok);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(panel);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    QTimer* handOver = timer(window, "Timer1", 30);
    QObject::connect(handOver, &QTimer::timeout, window, [this] { onTimer1(); });
    QTimer* animation = timer(window, "Timer2", 300);
    QObject::connect(animation, &QTimer::timeout, window, [this] { onTimer2(); });
    window->adjustSize();
    return window;
}

void AboutScreen::load()
{
    QWidget* w = window();
    centreOnScreen(w);
    keepOnTop(w, true);
    setMousePointer(w, ctx.state.aboutShown ? 0 : 11);
    applyAboutTexts();
    w->findChild<QLabel*>(QStringLiteral("Image1"))
        ->setPixmap(w->findChild<QLabel*>(QStringLiteral("Image3"))->pixmap());
    w->findChild<QTimer*>(QStringLiteral("Timer1"))->start();
    w->findChild<QTimer*>(QStringLiteral("Timer2"))->start();
}

void AboutScreen::applyAboutTexts()
{
    QWidget* w = window();
    w->setWindowTitle(ctx.text(89));
    w->findChild<QPushButton*>(QStringLiteral("Command1"))->setText(ctx.text(0));
    w->findChild<QLabel*>(QStringLiteral("Label1"))->setText(ctx.text(65));
    w->findChild<QLabel*>(QStringLiteral("Label3"))->setText(ctx.text(88));
}

void AboutScreen::unload()
{
    window()->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
}

void AboutScreen::onTimer1()
{
    ctx.screens.show(QStringLiteral("MainMenu"));
    window()->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    ctx.state.aboutShown = true;
    ctx.screens.unload(name());
}

void AboutScreen::onTimer2()
{
    QWidget* w = window();
    auto* shown = w->findChild<QLabel*>(QStringLiteral("Image1"));
    const char* cycle[] = {"Image3", "Image4", "Image5"};
    const qint64 current = shown->pixmap().cacheKey();
    for (int i = 0; i < 3; ++i) {
        const QPixmap frame = w->findChild<QLabel*>(QString::fromLatin1(cycle[i]))->pixmap();
        if (frame.cacheKey() == current) {
            shown->setPixmap(w->findChild<QLabel*>(QString::fromLatin1(cycle[(i + 1) % 3]))->pixmap());
            return;
        }
    }
}

void AboutScreen::onCommand1()
{
    ctx.screens.show(QStringLiteral("MainMenu"));
    ctx.screens.unload(name());
}

void AboutScreen::onImage2()
{
    ctx.services.messageBox(window(), infoMessage(), Information, infoTitle());
}

} // namespace tq
