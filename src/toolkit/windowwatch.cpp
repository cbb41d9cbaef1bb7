/*
 * Runs an action once, when a widget is hidden by the program rather than by the window system,
 * through an event filter that `context` owns, so deleting the context ends the watch.
 */
#include "windowwatch.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tq {

namespace {

class HideWatch : public QObject {
public:
    HideWatch(QWidget* watched, QObject* context, std::function<void()> action)
        : QObject(context), watched_(watched), action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == watched_ && event->type() == QEvent::Hide && !event->spontaneous() && action_) {
            // The action is taken out and the filter removed before it runs, so a hide that the
            // action causes finds nothing to run.
            const std::function<void()> action = std::exchange(action_, nullptr);
            watched_->removeEventFilter(this);
            deleteLater();
            action();
        }
        return false;
    }

private:
    QPointer<QWidget> watched_;
    std::function<void()> action_;
};

} // namespace

void whenHidden(QWidget* watched, QObject* context, std::function<void()> action)
{
    new HideWatch(watched, context, std::move(action));
}

} // namespace tq
