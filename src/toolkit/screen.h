#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace tq {

struct AppContext;

// One screen of the program. The object and its member variables live for the
// whole run; its window and controls are built afresh at every load and
// destroyed at unload. Screens reach each other only by name through
// ScreenRegistry, never by including each other's headers.
class Screen {
public:
    Screen(AppContext& ctx, QString name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& name() const { return name_; }
    QWidget* window() const { return window_; }      // null while unloaded
    bool isLoaded() const { return !window_.isNull(); }

protected:
    // Builds the window with every control at its design values (captions,
    // visibility, colours). Ownership passes to the registry.
    virtual QWidget* build() = 0;
    // Load handler: runs after build(), before the window is first shown.
    virtual void load() {}
    // Runs each time the registry has shown the window and brought it to the
    // front: a notice told from here stands above the window, not under it.
    virtual void shown() {}
    // Unload handler: runs before the window is destroyed.
    virtual void unload() {}

    AppContext& ctx;

private:
    friend class ScreenRegistry;
    QString name_;
    QPointer<QWidget> window_;
};

} // namespace tq
