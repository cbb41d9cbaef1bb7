// Default button, key preview and the help key. One application-wide filter
// sees every key press before the control it is meant for; each window keeps
// its own default button and preview handler in a small child object.
#include "windowutil.h"

#include "attached.h"

#include "clicklabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tq {

namespace {

class WindowKeys : public QObject {
public:
    explicit WindowKeys(QWidget* window) : QObject(window) {}
    QPointer<QAbstractButton> defaultButton;
    std::function<bool(QKeyEvent*)> preview;
};

WindowKeys* keysOf(QWidget* window, bool create)
{
    auto* keys = attachedHelper<WindowKeys>(window);
    if (!keys && create)
        keys = new WindowKeys(window);
    return keys;
}

bool isEnter(const QKeyEvent* key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

bool pressable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}

struct HelpKey {
    const void* owner = nullptr;
    std::function<void()> action;
};

HelpKey& helpKey()
{
    static HelpKey key;
    return key;
}

// A modal dialog or an open menu would leave the help window unusable behind it.
bool runHelpAction(const QKeyEvent* key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || mods != Qt::NoModifier || !helpKey().action
        || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // The action may replace itself; run a copy.
    const std::function<void()> action = helpKey().action;
    action();
    return true;
}

class KeyRouter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            last_ = {};
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A key the focused control ignores travels up to its parents and
        // passes here again; act on its first arrival only.
        const bool travelling = last_.event == event && last_.receiver
                                && !last_.receiver->isWindow()
                                && last_.receiver->parentWidget() == widget;
        last_ = {event, widget};
        if (travelling)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (runHelpAction(key))
            return true;
        WindowKeys* keys = keysOf(widget->window(), false);
        if (!keys)
            return false;
        const bool consumed = (keys->preview && keys->preview(key))
                              || (isEnter(key) && pressDefault(widget, keys));
        // A handler may have opened a dialog whose own keys passed here.
        last_ = {event, widget};
        return consumed;
    }

private:
    static bool pressDefault(QWidget* receiver, WindowKeys* keys)
    {
        // A focused link takes Enter itself.
        if (!keys->defaultButton || qobject_cast<ClickLabel*>(receiver))
            return false;
        auto* focused = qobject_cast<QPushButton*>(receiver);
        QAbstractButton* target = pressable(focused) ? focused : keys->defaultButton.data();
        if (!pressable(target))
            return false;
        target->click();
        return true;
    }

    struct Seen {
        const QEvent* event = nullptr;
        QPointer<QWidget> receiver;
    } last_;
};

void ensureRouter()
{
    static QPointer<KeyRouter> router;
    if (!router && qApp) {
        router = new KeyRouter(qApp);
        qApp->installEventFilter(router);
    }
}

} // namespace

void setDefaultButton(QWidget* window, QAbstractButton* button)
{
    ensureRouter();
    if (WindowKeys* keys = keysOf(window, button != nullptr))
        keys->defaultButton = button;
}

QAbstractButton* defaultButton(QWidget* window)
{
    WindowKeys* keys = keysOf(window, false);
    return keys ? keys->defaultButton.data() : nullptr;
}

void installKeyPreview(QWidget* window, std::function<bool(QKeyEvent*)> handler)
{
    ensureRouter();
    keysOf(window, true)->preview = std::move(handler);
}

namespace {

class FocusFrameFromStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            auto* window = static_cast<QWidget*>(watched);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget* focused = window->focusWidget())
                focused->update();
        }
        return false;
    }
};

} // namespace

void showFocusFrameFromStart(QWidget* window)
{
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusFrameFromStart(window));
}

void setHelpKeyAction(const void* owner, std::function<void()> action)
{
    ensureRouter();
    helpKey() = {owner, std::move(action)};
}

void clearHelpKeyAction(const void* owner)
{
    if (helpKey().owner == owner)
        helpKey() = {};
}

} // namespace tq
