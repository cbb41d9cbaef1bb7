// What the Progress window's two charts share: the plot's ground and the
// value axis up its left side.
#include "chartaxis.h"

#include "progresslooks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace tq::progress {

std::vector<double> valueTicks(double top, int steps, double plotHeight, const QFontMetrics& metrics)
{
    int every = 1;
    // Labels are thinned by doubling the stride until two labelled ticks lie at least 1.2 line
    // spacings apart, or the stride reaches steps. For example, with steps 4, a plot 40 high and a
    // line spacing of 20, the gaps are 10 and then 20, both under 24. The stride grows to 4, so
    // only 0 and top remain.
    while (every < steps && plotHeight / steps * every < metrics.lineSpacing() * 1.2)
        every *= 2;
    std::vector<double> ticks;
    for (int k = 0; k <= steps; k += every)
        ticks.push_back(top * k / steps);
    // A stride that does not divide steps skips the last step. With steps 3 and a stride of 2 the
    // ticks are 0 and two thirds of top, so top is added and the axis always ends on a label.
    if (ticks.back() != top)
        ticks.push_back(top);
    return ticks;
}

void paintValueAxis(QPainter& painter, const QRectF& plot, const ValueAxis& axis)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int tick = tickLength(metrics);
    // Each tick draws its grid line across the plot, a short mark left of the axis and its number.
    // The label box is two text heights tall around y, so its vertical centre sits on the line,
    // and it ends a quarter height short of the mark.
    for (double value : axis.ticks) {
        const double y = axis.yOf(plot, value);
        painter.setPen(QPen(gridColour(), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(QPen(axisColour(), 1));
        painter.drawLine(QPointF(plot.left() - tick, y), QPointF(plot.left(), y));
        painter.setPen(inkColour());
        const QRectF label(0, y - metrics.height(), plot.left() - tick - metrics.height() / 4.0, 2 * metrics.height());
        // Fractional ticks show rounded. For example, 8 in 3 steps gives 2.67, which shows as "3".
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(std::lround(value)));
    }
    // The axis lines come after the grid lines, so they lie over them.
    painter.setPen(QPen(axisColour(), 1));
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

int chartMargin(const QFontMetrics& metrics)
{
    return metrics.height() / 2;
}

int tickLength(const QFontMetrics& metrics)
{
    // The mark is never shorter than 3 pixels, even for a small font.
    return std::max(3, metrics.height() / 4);
}

void paintFocusFrame(QPainter& painter, const QWidget& chart)
{
    if (!chart.hasFocus())
        return;
    constexpr int width = 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(inkColour(), width));
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen straddles its path, so the rectangle is inset by 1 to keep the whole stroke
    // inside the widget. The painter's state is saved and restored, so the caller keeps its
    // antialiasing and pen.
    painter.drawRect(QRectF(chart.rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter.restore();
}

} // namespace tq::progress
