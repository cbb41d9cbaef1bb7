#include "windowutil.h"

#include "text/texttable.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tq {

QString taskWindowCaption(const QString& screenTitle)
{
    return textEntry(81) + QStringLiteral("  ----  ") + screenTitle;
}

QString mainMenuItemCaption() { return QStringLiteral("Tetra&quiz"); }

QString appFolder() { return withTrailingSeparator(QCoreApplication::applicationDirPath()); }

QString withTrailingSeparator(const QString& folder)
{
    // An unknown folder stays empty: a bare separator would name the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QPoint centredPosition(const QSize& screen, const QSize& outer)
{
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2};
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the first show a window has its layout's size only once asked.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    window->move(centredPosition(screen->geometry().size(), window->frameGeometry().size()));
}

void keepOnTop(QWidget* window, bool on)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool visible = window->isVisible();
    const QPoint pos = window->pos();
    const QSize size = window->size();
    // Changing a window flag hides the window; the window system reads the
    // hint only when the window is shown again.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        window->move(pos);
        window->resize(size);
        window->show();
    }
}

void setMousePointer(QWidget* window, int pointer)
{
    if (pointer == 11)
        window->setCursor(Qt::WaitCursor);
    else
        window->unsetCursor();
}

} // namespace tq
