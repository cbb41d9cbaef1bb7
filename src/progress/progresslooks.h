#pragma once

#include <QAbstractItemView>
#include <QColor>
#include <QEvent>
#include <QObject>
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

// The selected row of a table without the focus: pale, with dark words.
inline const QColor restingSelectionColour{0xd6, 0xe0, 0xf0};

// A selected row reads at 4.5:1 or better, with the focus elsewhere too; it is
// dark while the table has the focus and pale without it, so the two differ.
inline void showSelection(QAbstractItemView* view, bool focused)
{
    QPalette palette = view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, focused ? scoreColour : restingSelectionColour);
        palette.setColor(group, QPalette::HighlightedText, focused ? QColor(Qt::white) : inkColour);
    }
    view->setPalette(palette);
}

class SelectionFollowsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            showSelection(static_cast<QAbstractItemView*>(watched), event->type() == QEvent::FocusIn);
        return QObject::eventFilter(watched, event);
    }
};

inline void useReadableSelection(QAbstractItemView* view)
{
    showSelection(view, view->hasFocus());
    view->installEventFilter(new SelectionFollowsFocus(view));
}

} // namespace tq::progress
