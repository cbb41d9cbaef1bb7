#include "windowutil.h"

#include "attached.h"

#include "text/texttable.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

namespace tq {

namespace {

QScreen* screenOf(const QWidget* window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Qt grows a shown window to the right and down from where it stands; a
// window that grows is centred again, wholly on the screen's free area when
// it fits there, else from the area's top left corner. A hidden window gets
// no resize events, and its texts may still change between its centring and
// its show: it is centred again when it appears.
class KeepCentredWhenGrown : public QObject {
public:
    explicit KeepCentredWhenGrown(QWidget* window) : QObject(window)
    {
        window->installEventFilter(this);
    }

    bool centreAtShow = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !event->spontaneous() && centreAtShow) {
            centreAtShow = false;
            centre(window);
            return false;
        }
        // A spontaneous resize is the learner's own, through the window system.
        if (event->type() != QEvent::Resize || event->spontaneous())
            return false;
        const auto* resize = static_cast<QResizeEvent*>(event);
        const bool grew = resize->size().width() > resize->oldSize().width()
                          || resize->size().height() > resize->oldSize().height();
        if (grew && resize->oldSize().isValid() && window->isVisible())
            centre(window);
        return false;
    }

private:
    static void centre(QWidget* window)
    {
        QScreen* screen = screenOf(window);
        if (!screen || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QRect area = screen->availableGeometry();
        const QPoint centred = centredPosition(area.size(), window->frameGeometry().size());
        window->move(area.topLeft() + QPoint(qMax(0, centred.x()), qMax(0, centred.y())));
    }
};

} // namespace

QString taskWindowCaption(const QString& screenTitle)
{
    // The program's name comes from the English block in every language.
    return loadText(TextId::ProgramName, English) + QStringLiteral("  ----  ") + screenTitle;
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
    auto* keeper = attachedHelper<KeepCentredWhenGrown>(window);
    if (!keeper)
        keeper = new KeepCentredWhenGrown(window);
    keeper->centreAtShow = !window->isVisible();
    QScreen* screen = screenOf(window);
    if (!screen)
        return;
    // Before the first show a window has its layout's size only once asked.
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    window->move(centredPosition(screen->geometry().size(), window->frameGeometry().size()));
}

void paintNow(QWidget* window)
{
    // Layouts first, as the event loop would run them before the paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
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
