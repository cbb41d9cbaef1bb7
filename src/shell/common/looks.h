#pragma once

#include "toolkit/colourscheme.h"

#include <QColor>

class QWidget;

namespace tq::shell {

// Greyed (disabled) text that stays readable: the text colour moved toward
// the background only as far as WCAG AA contrast (4.5:1) allows.
QColor greyedText(const QColor& text, const QColor& background);

// Fills the widget's background with `background` in the scheme in force, and
// in each later one; text takes `text`, greyed text a readable grey of it.
void paint(QWidget* widget, Shade background);
void paint(QWidget* widget, Shade background, Shade text);

// A top-level window without a control box: title bar only, no close,
// minimize or maximize button.
void removeControlBox(QWidget* window);

} // namespace tq::shell
