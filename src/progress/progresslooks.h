#pragma once

#include "toolkit/colourscheme.h"

#include <QAbstractItemView>
#include <QColor>
#include <QEvent>
#include <QObject>
#include <QPalette>

namespace tq::progress {

// Chart marks that stand out at least 3:1 against the plot, as WCAG asks of
// graphics; the two lines also differ in pattern. Read at each paint, so a
// change of scheme repaints the charts in the new one.
inline QColor scoreColour() { return shade(Shade::ChartScore, currentScheme()); }
inline QColor averageColour() { return shade(Shade::ChartAverage, currentScheme()); }
// The plot and its words: white and dark in the light scheme, the other way
// round in the dark one, whatever else the desktop's colours are.
inline QColor plotColour() { return shade(Shade::ChartPlot, currentScheme()); }
inline QColor inkColour() { return shade(Shade::ChartInk, currentScheme()); }
inline QColor axisColour() { return shade(Shade::ChartAxis, currentScheme()); }
inline QColor gridColour() { return shade(Shade::ChartGrid, currentScheme()); }   // faint, behind the marks

// The selected row of a table without the focus: pale, with dark words.
inline const QColor restingSelectionColour{0xd6, 0xe0, 0xf0};

// A selected row reads at 4.5:1 or better, with the focus elsewhere too; it is
// dark while the table has the focus and pale without it, so the two differ.
inline void showSelection(QAbstractItemView* view, bool focused)
{
    const Scheme scheme = currentScheme();
    // Without the focus: pale with dark words, or dim with light ones in the dark scheme.
    const QColor resting = scheme == Scheme::Dark ? QColor(0x3a, 0x44, 0x55) : restingSelectionColour;
    QPalette palette = view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, focused ? shade(Shade::TableSelection, scheme) : resting);
        palette.setColor(group, QPalette::HighlightedText, focused ? shade(Shade::TableSelectionText, scheme) : inkColour());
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
    // Again at each change of scheme, in the focus state of that moment.
    followScheme(view, [](QWidget* w) { showSelection(static_cast<QAbstractItemView*>(w), w->hasFocus()); });
    view->installEventFilter(new SelectionFollowsFocus(view));
}

} // namespace tq::progress
