#include "screenregistry.h"

#include "focusstyle.h"

#include "windowutil.h"
#include "windowwatch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWindow>
#include <algorithm>

namespace tq {

namespace {

// No window has a close box: the program ends only through the main menu's
// exit button. A close that comes from the window system (Alt+F4) is refused
// so no screen can vanish while it stays loaded; closes from code pass.
class CloseGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Windows go first, while every screen object is still whole: a control
// that signals on its way out (a text box losing the focus) may still reach
// its screen's members. That holds for unloaded windows whose deferred
// deletion has not come yet as much as for loaded ones.
ScreenRegistry::~ScreenRegistry()
{
    clearHelpKeyAction(this);
    for (const QPointer<QWidget>& window : leaving_)
        delete window.data();
    for (auto& entry : screens_) {
        QWidget* window = entry.second->window_.data();
        entry.second->window_ = nullptr;
        delete window;
    }
}

Screen& ScreenRegistry::add(std::unique_ptr<Screen> screen)
{
    Screen& added = *screen;
    screens_[added.name()] = std::move(screen);
    return added;
}

Screen* ScreenRegistry::find(const QString& name) const
{
    const auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

Screen* ScreenRegistry::require(const QString& name) const
{
    Screen* screen = find(name);
    // A name no screen has is a slip in the code: stop at once, where it shows.
    if (!screen)
        qFatal("No screen is named \"%s\"", qPrintable(name));
    return screen;
}

void ScreenRegistry::load(const QString& name)
{
    Screen* screen = require(name);
    if (screen->isLoaded())
        return;
    useVisibleFocus();
    QWidget* window = screen->build();
    if (window->objectName().isEmpty())
        window->setObjectName(name);
    window->installEventFilter(new CloseGuard(window));
    screen->window_ = window;
    screen->load();
}

void ScreenRegistry::show(const QString& name)
{
    load(name);
    Screen* screen = require(name);
    // The load handler may have unloaded the screen again.
    if (!screen->isLoaded())
        return;
    QWidget* window = screen->window();
    if (name != backdropName_)
        attachToBackdrop(window);
    window->show();
    window->raise();
    // The backdrop takes no focus: the window system would refuse it.
    if (!window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        window->activateWindow();
    screen->shown();
}

void ScreenRegistry::hide(const QString& name)
{
    if (Screen* screen = require(name); screen->isLoaded())
        screen->window()->hide();
}

void ScreenRegistry::keepOnTop(const QString& name, bool on)
{
    if (const Screen* screen = find(name); screen && screen->isLoaded())
        tq::keepOnTop(screen->window(), on);
}

void ScreenRegistry::whenHidden(const QString& name, QObject* context, std::function<void()> action)
{
    if (const Screen* screen = find(name); screen && screen->isLoaded())
        tq::whenHidden(screen->window(), context, std::move(action));
}

void ScreenRegistry::unload(const QString& name)
{
    Screen* screen = require(name);
    if (!screen->isLoaded() || unloading_.count(screen))
        return;
    unloading_.insert(screen);
    screen->unload();
    unloading_.erase(screen);
    QWidget* window = screen->window_.data();
    if (!window)
        return;
    screen->window_ = nullptr;
    window->hide();
    // The caller may be one of this window's own handlers, still on the stack.
    window->deleteLater();
    leaving_.erase(std::remove_if(leaving_.begin(), leaving_.end(), [](const auto& w) { return w.isNull(); }),
                   leaving_.end());
    leaving_.emplace_back(window);
}

void ScreenRegistry::end()
{
    if (endAction_)
        endAction_();
    else
        QCoreApplication::exit(0);
}

void ScreenRegistry::setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

void ScreenRegistry::setBackdropScreen(const QString& name) { backdropName_ = name; }

void ScreenRegistry::attachToBackdrop(QWidget* window) const
{
    const Screen* backdrop = backdropName_.isEmpty() ? nullptr : find(backdropName_);
    if (!backdrop || !backdrop->isLoaded() || !window->isWindow())
        return;
    // The native windows exist from here on.
    window->winId();
    backdrop->window()->winId();
    window->windowHandle()->setTransientParent(backdrop->window()->windowHandle());
}

void ScreenRegistry::setHelpScreen(const QString& name)
{
    setHelpKeyAction(this, [this, name] { show(name); });
}

} // namespace tq
