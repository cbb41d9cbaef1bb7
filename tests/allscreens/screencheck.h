#pragma once

#include <QStringList>

class QWidget;

namespace tq::test {

// Lays out what the last handler changed, as the event loop would.
void settle();

// Captions of the window's shown controls whose text does not fit the
// control: labels measured with their font metrics against their contents,
// buttons and frames against the size their text asks, menu titles against
// the menu bar. One line per caption, naming `where`.
QStringList clippedCaptions(QWidget* window, const QString& where);

// Texts of the window's shown labels, buttons and frames whose colour falls
// below WCAG AA against the background behind them: 4.5:1, or 3:1 for large
// text (18 pt, or 14 pt bold).
QStringList lowContrastTexts(QWidget* window, const QString& where);

} // namespace tq::test
