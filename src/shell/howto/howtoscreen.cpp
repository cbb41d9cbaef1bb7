#include "howtoscreen.h"

#include "howtotext.h"
#include "shell/common/looks.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq {

using namespace shell;

HowToScreen::HowToScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("HowTo")) {}

QWidget* HowToScreen::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("HowTo"));
    removeControlBox(window);
    window->setWindowTitle(QStringLiteral("How to ..."));
    paint(window, colours::darkCyan);

    auto* layout = new QVBoxLayout(window);
    const char* names[] = {"Label1", "Label2"};
    for (int i = 0; i < 2; ++i) {
        auto* text = new QLabel(window);
        text->setObjectName(QString::fromLatin1(names[i]));
        text->setTextFormat(Qt::PlainText);
        text->setText(howToLabelText(i));
        text->setWordWrap(true);
        text->setFrameStyle(QFrame::Box | QFrame::Plain);
        text->setMargin(6);
        text->setFixedWidth(560);
        paint(text, colours::paleYellow, Qt::black);
        layout->addWidget(text);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), window);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setAutoDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window,
                     [this] { ctx.screens.unload(name()); });
    setDefaultButton(window, ok);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window->adjustSize();
    return window;
}

void HowToScreen::load()
{
    centreOnScreen(window());
    keepOnTop(window(), true);
}

} // namespace tq
