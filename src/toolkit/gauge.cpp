#include "windowutil.h"

#include "accessibility.h"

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
void Gauge::setGaugeValue(int value)
{
    value_ = value;
    setValue(qBound(0, value, max_ > 0 ? max_ : 0));
}

// A maximum of 0 or less gives an empty bar rather than a busy indicator.
void Gauge::setGaugeMax(int max)
{
    max_ = max;
    setRange(0, qMax(1, max));
    setGaugeValue(value_);
}

// Rounded up: "1" until the time is quite gone.
int Gauge::secondsLeft() const
{
    return (qMax(0, timeAllowed_ - value_) + 999) / 1000;
}

} // namespace tq
