#pragma once

#include <QColor>

namespace tq {

// Every focus indicator stands out at least 3:1 from what it is drawn on, as
// WCAG 2.2 asks (focus appearance): the application's style draws the focus
// frame of options, links and table cells, and a frame inside a focused push
// button, solid and two pixels wide, black or white, whichever stands out more.
// Installed once, before the first window is built.
void useVisibleFocus();

// Black or white, whichever stands out more against `background`: at least 4.5:1.
QColor focusInkOn(const QColor& background);

} // namespace tq
