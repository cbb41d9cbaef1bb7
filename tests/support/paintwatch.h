#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace tq::testing {

// Runs `seen` at every paint of the watched widgets: what the learner sees
// at that moment can be checked against what is stored then.
class PaintWatch : public QObject {
public:
    PaintWatch(std::initializer_list<QWidget*> widgets, std::function<void()> seen) : seen_(std::move(seen))
    {
        for (QWidget* w : widgets)
            w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen_();
        return false;
    }

private:
    std::function<void()> seen_;
};

} // namespace tq::testing
