#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QPalette>

namespace tq::progress {

// Chart marks that stand out at least 3:1 against the white plot, as WCAG
// asks of graphics; the two lines also differ in pattern.
inline const QColor scoreColour{0x1f, 0x4e, 0x9c};     // dark blue, 8:1
inline const QColor averageColour{0x9a, 0x4a, 0x00};   // dark amber, 6:1
// The plot and its words: a white plot whatever the desktop's colours, so
// the words on it are dark always.
inline const QColor plotColour{Qt::white};
inline const QColor inkColour{0x20, 0x20, 0x20};       // 16:1
inline const QColor axisColour{0x6e, 0x6e, 0x6e};      // 5:1
inline const QColor gridColour{0xdd, 0xdd, 0xdd};      // faint, behind the marks

// A selected row reads at 4.5:1 or better, with the focus elsewhere too.
inline void useReadableSelection(QAbstractItemView* view)
{
    QPalette palette = view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, scoreColour);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    view->setPalette(palette);
}

} // namespace tq::progress
