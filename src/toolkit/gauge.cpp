#include "windowutil.h"

#include "accessibility.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QtGlobal>

namespace tq {

Gauge::Gauge(QWidget* parent) : QProgressBar(parent)
{
    installAccessibleInterfaces();
    setTextVisible(false);
    setRange(0, max_);
    setValue(0);
}

// The bar shows the value bounded to 0..max; the value itself is kept as set.
// QProgressBar reports every value it takes to screen readers, which speak
// it as a percentage; the bar is drawn from shown_ instead, and the screen
// speaks the seconds left (timeLeftIsSpoken).
void Gauge::setGaugeValue(int value)
{
    value_ = value;
    shown_ = qBound(0, value, max_ > 0 ? max_ : 0);
    update();
}

void Gauge::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.progress = shown_;
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

// A maximum of 0 or less gives an empty bar rather than a busy indicator.
void Gauge::setGaugeMax(int max)
{
    max_ = max;
    setRange(0, qMax(1, max));
    setGaugeValue(value_);
}

bool timeLeftIsSpoken(int secondsLeft, int secondsAllowed)
{
    return (secondsLeft == 10 || secondsLeft == 5) && secondsLeft < secondsAllowed;
}

// Rounded up: "1" until the time is quite gone.
int Gauge::secondsLeft() const
{
    return (qMax(0, timeAllowed_ - value_) + 999) / 1000;
}

} // namespace tq
