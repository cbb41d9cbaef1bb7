// The Progress window's bar chart of the items due in the coming days,
// painted by hand so that the program needs no charting module.
#include "duechart.h"

#include "chartaxis.h"
#include "progresslooks.h"

#include <QPainter>
#include <algorithm>

namespace tq::progress {

DueChart::DueChart(QWidget* parent) : QWidget(parent)
{
    // The paint event fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DueChart::setBars(std::vector<DueBar> bars)
{
    bars_ = std::move(bars);
    // The size hints depend on the bars, the day names and the width of axisTop, so the layout is
    // asked to read them again.
    updateGeometry();
    update();
}

void DueChart::setTitle(const QString& title)
{
    title_ = title;
    updateGeometry();
    update();
}

QColor DueChart::barColour()
{
    return scoreColour();
}

QColor DueChart::plotColour()
{
    return progress::plotColour();
}

int DueChart::axisTop() const
{
    int highest = 0;
    for (const DueBar& bar : bars_)
        highest = std::max(highest, bar.count);
    // The highest count is rounded up to a multiple of four, so each of the four steps is a whole
    // number, and the top is at least 4. For example, a highest count of 5 gives 8, with ticks at
    // 0, 2, 4, 6 and 8, while no items or zero counts give 4.
    return std::max(4, (highest + 3) / 4 * 4);
}

QFont DueChart::titleFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

int DueChart::labelAreaWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    // The width matches what paintValueAxis needs left of the plot: a margin, the top value's
    // digits, a quarter-height gap and the tick mark. The plot's left edge is set to this width.
    return chartMargin(metrics) + metrics.horizontalAdvance(QString::number(axisTop())) + metrics.height() / 4
           + tickLength(metrics);
}

int DueChart::widestDay() const
{
    int widest = 0;
    for (const DueBar& bar : bars_)
        widest = std::max(widest, fontMetrics().horizontalAdvance(bar.day));
    return widest;
}

// The title above the plot, the days' names below it.
int DueChart::heightAround() const
{
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    // The height is three margins, one above the title, one between the title and the plot and one
    // at the bottom, plus the title, the tick marks and one line of day names.
    return gap + QFontMetrics(titleFont()).height() + gap + tickLength(metrics) + metrics.height() + gap;
}

QSize DueChart::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    // Every day's name whole under its bar.
    const int days = labelAreaWidth() + int(bars_.size()) * (widestDay() + gap) + gap;
    const int title = QFontMetrics(titleFont()).horizontalAdvance(title_) + 2 * gap;
    // Room for a label at each of the five ticks.
    return {std::max(days, title), heightAround() + metrics.lineSpacing() * 5};
}

QSize DueChart::sizeHint() const
{
    // The preferred size is as wide as the minimum but gives the plot 7 line spacings.
    return {minimumSizeHint().width(), heightAround() + fontMetrics().lineSpacing() * 7};
}

void DueChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole widget is filled, as the opaque-paint attribute set in the constructor requires.
    painter.fillRect(rect(), plotColour());
    paintFocusFrame(painter, *this);
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    const int tick = tickLength(metrics);
    const int titleHeight = QFontMetrics(titleFont()).height();

    painter.setFont(titleFont());
    painter.setPen(inkColour());
    const QRect titleArea(gap, gap, width() - 2 * gap, titleHeight);
    // A long title is cut with an ellipsis at the margins rather than running past them.
    painter.drawText(titleArea, Qt::AlignCenter,
                     QFontMetrics(titleFont()).elidedText(title_, Qt::ElideRight, titleArea.width()));
    // The plain font is put back for the axis numbers and day names, which labelAreaWidth and
    // heightAround measure in it.
    painter.setFont(font());

    const QRectF plot(QPointF(labelAreaWidth(), gap + titleHeight + gap),
                      QPointF(width() - gap, height() - gap - metrics.height() - tick));
    // When the widget is too small for a plot, only the title is painted.
    if (plot.width() < 1 || plot.height() < 1)
        return;
    ValueAxis count{0, double(axisTop()), {}};
    count.ticks = valueTicks(axisTop(), 4, plot.height(), metrics);
    paintValueAxis(painter, plot, count);

    // With no bars, the empty axis still shows.
    if (bars_.empty())
        return;
    // Each bar gets an equal slot, is half the slot wide and is centred in it. For example, a plot
    // 300 wide with 5 bars gives slots of 60, so bar 1 is centred 90 from the left and spans 75 to
    // 105.
    const double slot = plot.width() / double(bars_.size());
    for (std::size_t k = 0; k < bars_.size(); ++k) {
        const double centre = plot.left() + slot * (double(k) + 0.5);
        const double top = count.yOf(plot, bars_[k].count);
        painter.fillRect(QRectF(centre - slot / 4, top, slot / 2, plot.bottom() - top), barColour());
        painter.setPen(QPen(axisColour(), 1));
        painter.drawLine(QPointF(centre, plot.bottom()), QPointF(centre, plot.bottom() + tick));
        painter.setPen(inkColour());
        const QRectF label(centre - slot / 2, plot.bottom() + tick, slot, metrics.height());
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(bars_[k].day, Qt::ElideRight, int(slot)));
    }
}

} // namespace tq::progress
