#pragma once

#include "toolkit/colourscheme.h"

#include <QAbstractItemView>
#include <QColor>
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

// A selected row reads at 4.5:1 or better, with the focus elsewhere too.
inline void useReadableSelection(QAbstractItemView* view)
{
    followScheme(view, [](QWidget* w) {
        QPalette palette = w->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, shade(Shade::TableSelection, currentScheme()));
            palette.setColor(group, QPalette::HighlightedText, shade(Shade::TableSelectionText, currentScheme()));
        }
        w->setPalette(palette);
    });
}

} // namespace tq::progress
