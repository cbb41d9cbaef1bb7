#pragma once

#include <QColor>

class QWidget;

namespace tq::shell {

// The shell's colours, shared so the screens look like one program.
namespace colours {
inline const QColor lightGrey{0xd4, 0xd4, 0xd4};
inline const QColor midGrey{0xa8, 0xa8, 0xa8};
inline const QColor darkGrey{0x40, 0x40, 0x40};
inline const QColor darkCyan{0x00, 0x80, 0x80};
inline const QColor paleYellow{0xff, 0xff, 0xd8};
} // namespace colours

// Greyed (disabled) text that stays readable: the text colour moved toward
// the background only as far as WCAG AA contrast (4.5:1) allows.
QColor greyedText(const QColor& text, const QColor& background);

// Fills the widget's background with `background`; text takes `text` when valid.
void paint(QWidget* widget, const QColor& background, const QColor& text = QColor());

// A top-level window without a control box: title bar only, no close,
// minimize or maximize button.
void removeControlBox(QWidget* window);

} // namespace tq::shell
