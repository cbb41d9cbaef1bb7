/*
 * BarChart paints the data given to setBars: each value is scaled against top into a bar that
 * stands in its own slot, with the value printed above the bar and the label elided below it.
 */
#include "barchart.h"

#include <QPainter>
#include <algorithm>

namespace tq::classreport {

BarChart::BarChart(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void BarChart::setBars(const QStringList& labels, const std::vector<double>& values, double top)
{
    labels_ = labels;
    values_ = values;
    // A top of zero or less becomes 1, so the division in paintEvent never divides by zero. For
    // example, all-zero counts give flat bars.
    top_ = top > 0 ? top : 1;
    update();
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = int(values_.size());
    if (n == 0)
        return;
    const QFontMetrics fm = fontMetrics();
    const int labelHeight = fm.height() + 4;
    const QRect area = rect().adjusted(8, fm.height() + 6, -8, -labelHeight);
    // Each value gets an equal slot. Its bar takes 70% of the slot, leaving 15% on each side.
    const double slot = double(area.width()) / n;
    // The bars in the window's text colour: at least 3:1 on its background.
    const QColor bar = palette().color(QPalette::WindowText);
    for (int k = 0; k < n; ++k) {
        // Values above top draw as full bars and negative values draw as none.
        const double share = std::clamp(values_[size_t(k)] / top_, 0.0, 1.0);
        const int height = int(area.height() * share);
        const QRectF body(area.left() + k * slot + slot * 0.15, area.bottom() - height, slot * 0.7, height);
        p.fillRect(body, bar);
        p.setPen(palette().color(QPalette::WindowText));
        // Whole numbers print with no decimals and others with one: 7 gives "7", 62.5 gives
        // "62.5".
        const QString value = QString::number(values_[size_t(k)], 'f', values_[size_t(k)] == int(values_[size_t(k)]) ? 0 : 1);
        p.drawText(QRectF(body.left() - slot * 0.15, body.top() - fm.height() - 2, slot, fm.height()), Qt::AlignCenter, value);
        const QString label = fm.elidedText(labels_.value(k), Qt::ElideRight, int(slot));
        p.drawText(QRectF(area.left() + k * slot, area.bottom() + 2, slot, labelHeight), Qt::AlignHCenter | Qt::AlignTop,
                   label);
    }
}

} // namespace tq::classreport
