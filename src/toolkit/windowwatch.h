#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tq {

// Runs `action` once, when `watched` is next hidden by the program (its
// screen unloaded, say), not when the window system hides it. The watch
// ends with `context`, so an action never reaches a screen that is gone.
void whenHidden(QWidget* watched, QObject* context, std::function<void()> action);

} // namespace tq
