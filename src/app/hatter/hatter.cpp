#include "hatter.h"

#include "../common/looks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tq {

using namespace shell;

const char* const Hatter::kCaption = "T E T R A Q U I Z    E N G L I S H ";

Hatter::Hatter(AppContext& ctx) : Screen(ctx, QStringLiteral("hatter")) {}

QWidget* Hatter::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("hatter"));
    removeControlBox(window);
    window->setWindowTitle(QString::fromLatin1(kCaption));
    paint(window, colours::lightGrey);
    // Without a window manager the maximized state is only a hint: cover the
    // screen by size as well.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(Qt::WindowMaximized);
    return window;
}

} // namespace tq
