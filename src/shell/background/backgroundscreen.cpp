#include "backgroundscreen.h"

#include "shell/common/looks.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tq {

using namespace shell;

// Read as the program's name by screen readers and task lists, so written plainly.
const char* const BackgroundScreen::kCaption = "Tetraquiz English";

BackgroundScreen::BackgroundScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("Background")) {}

QWidget* BackgroundScreen::build()
{
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("Background"));
    // A backdrop, not a window to switch to: no place on the task bar or in
    // Alt+Tab, and never the keyboard's (the program's windows stand over it).
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    window->setWindowTitle(QString::fromLatin1(kCaption));
    paint(window, Shade::SplashScreen);
    // Without a window manager the maximized state is only a hint: cover the
    // screen by size as well.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState(Qt::WindowMaximized);
    return window;
}

} // namespace tq
