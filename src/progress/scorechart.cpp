// The Progress window's chart of scores per test, painted by hand so that
// the program needs no charting module (its start stays light).
#include "scorechart.h"

#include "chartaxis.h"
#include "progresslooks.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tq::progress {

namespace {

// A little room below 0 and above 100 keeps the dots at either end whole.
const ValueAxis kPercentRange{-3, 103, {}};

QString widestOf(int testCount)
{
    return QString::number(std::max(100, testCount));
}

} // namespace

namespace {

// A results file may hold any counts (more right than asked, none asked):
// the line stays inside the chart, at its edge for a figure beyond it.
double onChart(double percent)
{
    return std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
}

} // namespace

ScoreLines scoreLines(const std::vector<double>& percents, const std::vector<double>& averages)
{
    ScoreLines lines;
    for (std::size_t k = 0; k < percents.size(); ++k) {
        lines.score << QPointF(double(k + 1), onChart(percents[k]));
        lines.average << QPointF(double(k + 1), onChart(averages[k]));
    }
    return lines;
}

ScoreChart::ScoreChart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScoreChart::setLines(ScoreLines lines)
{
    lines_ = std::move(lines);
    updateGeometry();
    update();
}

void ScoreChart::setTexts(const QString& scoreName, const QString& averageName, const QString& testAxisTitle,
                          const QString& percentAxisTitle)
{
    names_[Score] = scoreName;
    names_[Average] = averageName;
    testAxisTitle_ = testAxisTitle;
    percentAxisTitle_ = percentAxisTitle;
    updateGeometry();
    update();
}

QPen ScoreChart::pen(Line line)
{
    QPen pen(line == Score ? scoreColour() : averageColour(), 2);
    // The two lines differ in pattern too, not by colour alone.
    pen.setStyle(line == Score ? Qt::SolidLine : Qt::DashLine);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QColor ScoreChart::plotColour()
{
    return progress::plotColour();
}

int ScoreChart::sampleWidth() const
{
    return fontMetrics().height() * 2;
}

int ScoreChart::dotRadius() const
{
    return std::max(3, fontMetrics().height() / 4);
}

// The two names side by side when they fit the width, else one above the other.
ScoreChart::Legend ScoreChart::legendAt(int width) const
{
    Legend legend;
    const int gap = chartMargin(fontMetrics());
    for (int line : {Score, Average})
        legend.entryWidth[line] = sampleWidth() + gap + fontMetrics().horizontalAdvance(names_[line]);
    legend.rows = legend.entryWidth[0] + 3 * gap + legend.entryWidth[1] <= width - 2 * gap ? 1 : 2;
    return legend;
}

// Everything but the plot's height: the axis title above, the test numbers,
// the axis title and the legend below.
int ScoreChart::heightAround(int width) const
{
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    return gap + metrics.height() + gap / 2 + tickLength(metrics) + 2 * metrics.height() + gap
           + legendAt(width).rows * metrics.height() + gap;
}

QSize ScoreChart::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    const Legend legend = legendAt(0);
    const int plotWidth = metrics.averageCharWidth() * 16;
    const int width = std::max({gap * 3 + metrics.horizontalAdvance(widestOf(int(lines_.score.size()))) + plotWidth,
                                legend.entryWidth[0] + 2 * gap, legend.entryWidth[1] + 2 * gap});
    // Room for the six labels 0 to 100, each a line and a bit apart.
    const int plotHeight = metrics.lineSpacing() * 7;
    return {width, heightAround(width) + plotHeight};
}

QSize ScoreChart::sizeHint() const
{
    const int width = std::max(minimumSizeHint().width(), fontMetrics().averageCharWidth() * 70);
    return {width, heightAround(width) + fontMetrics().lineSpacing() * 11};
}

void ScoreChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), plotColour());
    paintFocusFrame(painter, *this);
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    const int tick = tickLength(metrics);
    const int count = int(lines_.score.size());
    const int labelWidth = metrics.horizontalAdvance(QStringLiteral("100"));
    const Legend legend = legendAt(width());
    const int lastLabelHalf = metrics.horizontalAdvance(widestOf(count)) / 2;

    const QRectF plot(QPointF(gap + labelWidth + gap / 2 + tick, gap + metrics.height() + gap / 2),
                      QPointF(width() - gap - lastLabelHalf, height() - heightAround(width())
                                                                 + gap + metrics.height() + gap / 2));
    if (plot.width() < 1 || plot.height() < 1)
        return;

    ValueAxis percent = kPercentRange;
    percent.ticks = valueTicks(100, 5, plot.height() * 100 / 106, metrics);
    paintValueAxis(painter, plot, percent);
    painter.setPen(inkColour());
    painter.drawText(QRectF(0, gap, plot.left() - tick, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                     percentAxisTitle_);

    // Half a test of room at either end keeps the first and last dots whole.
    const double shown = std::max(1, count);
    const auto xOf = [&](double test) { return plot.left() + (test - 0.5) / shown * plot.width(); };
    // About ten test numbers at most, fewer when they would crowd each other.
    int every = std::max(1, (count + 9) / 10);
    const double perTest = plot.width() / shown;
    while (every < count && every * perTest < metrics.horizontalAdvance(widestOf(count)) + gap)
        every *= 2;
    for (int test = 1; test <= count; test += every) {
        const double x = xOf(test);
        painter.setPen(QPen(gridColour(), 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(QPen(axisColour(), 1));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
        painter.setPen(inkColour());
        painter.drawText(QRectF(x - perTest * every, plot.bottom() + tick, 2 * perTest * every, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(test));
    }
    const QRectF axisTitle(plot.left(), plot.bottom() + tick + metrics.height(), plot.width(), metrics.height());
    painter.drawText(axisTitle, Qt::AlignCenter, testAxisTitle_);

    for (Line line : {Average, Score}) {
        QPolygonF polyline;
        for (const QPointF& point : points(line))
            polyline << QPointF(xOf(point.x()), percent.yOf(plot, point.y()));
        painter.setPen(pen(line));
        painter.drawPolyline(polyline);
        // Dots only where they stand apart; a long history reads as a line.
        if (line == Score && perTest >= 3 * dotRadius()) {
            painter.setBrush(scoreColour());
            painter.setPen(Qt::NoPen);
            for (const QPointF& point : polyline)
                painter.drawEllipse(point, dotRadius(), dotRadius());
            painter.setBrush(Qt::NoBrush);
        }
    }
    paintLegend(painter, QRect(0, int(axisTitle.bottom()) + gap, width(), legend.rows * metrics.height()), legend);
}

void ScoreChart::paintLegend(QPainter& painter, const QRect& area, const Legend& legend) const
{
    const QFontMetrics metrics = fontMetrics();
    const int gap = chartMargin(metrics);
    const int rowWidth = legend.rows == 1 ? legend.entryWidth[0] + 3 * gap + legend.entryWidth[1] : 0;
    int x = area.center().x() - rowWidth / 2;
    int y = area.top();
    for (Line line : {Score, Average}) {
        if (legend.rows == 2)
            x = area.center().x() - legend.entryWidth[line] / 2;
        const double middle = y + metrics.height() / 2.0;
        painter.setPen(pen(line));
        painter.drawLine(QPointF(x, middle), QPointF(x + sampleWidth(), middle));
        if (line == Score) {
            painter.setBrush(scoreColour());
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(x + sampleWidth() / 2.0, middle), dotRadius(), dotRadius());
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(inkColour());
        painter.drawText(QRect(x + sampleWidth() + gap, y, legend.entryWidth[line], metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, names_[line]);
        if (legend.rows == 1)
            x += legend.entryWidth[line] + 3 * gap;
        else
            y += metrics.height();
    }
}

} // namespace tq::progress
