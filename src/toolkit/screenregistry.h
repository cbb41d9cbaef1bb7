#pragma once

#include "screen.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace tq {

// Show, hide, unload and end, by screen name ("MainMenu", "Practice", ...).
// A name that no screen has stops the program with a message: a test gives
// the screens it does not build a stand-in (tests/support/standinscreen.h).
class ScreenRegistry {
public:
    ScreenRegistry() = default;
    ~ScreenRegistry();

    Screen& add(std::unique_ptr<Screen> screen);
    Screen* find(const QString& name) const;
    template <class T> T* get(const QString& name) const { return dynamic_cast<T*>(find(name)); }

    // Loads the screen if needed (build + load handler) without showing it.
    void load(const QString& name);
    // Loads if needed, then shows it (not modal) and brings it to the front.
    void show(const QString& name);
    // Hides the window; the screen stays loaded.
    void hide(const QString& name);
    // Keeps a loaded screen's window in front of the others, or lets it go
    // behind them; a screen that is not loaded or not built is left alone.
    void keepOnTop(const QString& name, bool on);
    // Runs `action` once, when the loaded screen's window is next hidden by
    // the program; the watch ends with `context`. Nothing while not loaded.
    void whenHidden(const QString& name, QObject* context, std::function<void()> action);
    // Runs the unload handler, then closes and destroys the window.
    // Unloading a screen that is not loaded does nothing.
    void unload(const QString& name);
    // Ends the program at once: no unload handler runs. Tests replace the
    // action with setEndAction to observe it.
    void end();
    void setEndAction(std::function<void()> action);
    // F1 in any window shows this screen: loads it if needed, or brings it
    // to the front when it is open already.
    void setHelpScreen(const QString& name);
    // The full-screen window behind all others. Every window shown while it
    // is up belongs to it, so the window system keeps them in front of it and
    // the task bar lists the program once, under the backdrop's title.
    void setBackdropScreen(const QString& name);

private:
    void attachToBackdrop(QWidget* window) const;
    Screen* require(const QString& name) const;

    QString backdropName_;
    std::map<QString, std::unique_ptr<Screen>> screens_;
    std::function<void()> endAction_;
    std::set<Screen*> unloading_;     // unload handlers running now
    // Unloaded windows waiting for deleteLater: their controls may still
    // reach their screen, so they must go before the screens do.
    std::vector<QPointer<QWidget>> leaving_;
};

} // namespace tq
