#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QWidget;

class QFontMetrics;
class QPainter;

namespace tq::progress {

// A value axis up the left of a plot: from `low` at the bottom to `high` at
// the top, a label and a grid line at each tick.
struct ValueAxis {
    double low = 0;
    double high = 1;
    std::vector<double> ticks;

    double yOf(const QRectF& plot, double value) const
    {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    }
};

// The ticks from 0 to `top` in `steps` equal steps, fewer when the plot
// is too short for a label at each: every label a line and a bit apart.
std::vector<double> valueTicks(double top, int steps, double plotHeight, const QFontMetrics& metrics);

// The white plot's ground, the grid, the axis line and the labels left of
// the plot (whole numbers), in the chart's ink.
void paintValueAxis(QPainter& painter, const QRectF& plot, const ValueAxis& axis);

// The room a chart keeps around its parts, from its font.
int chartMargin(const QFontMetrics& metrics);
// A chart with the focus shows it by a dark frame along its edge, 16:1 on the white plot.
void paintFocusFrame(QPainter& painter, const QWidget& chart);
int tickLength(const QFontMetrics& metrics);

} // namespace tq::progress
