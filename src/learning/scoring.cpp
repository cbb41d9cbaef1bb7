/*
 * Turns counts of right and judged items into a score's fraction, percentage text and review link,
 * rounding exact halves to even.
 */
#include "scoring.h"

#include <cmath>

namespace tq {

int roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest < 0.5)
        return int(floor);
    if (rest > 0.5)
        return int(floor) + 1;
    // An exact half goes to the even neighbour: 2.5 has floor 2, giving 2; 3.5 has floor 3, giving
    // 4.
    return std::fmod(floor, 2.0) == 0 ? int(floor) : int(floor) + 1;
}

bool testComplete(int itemCount, int sentenceCount)
{
    return sentenceCount > 0 && itemCount >= sentenceCount;
}

Score scoreFor(int correctCount, int itemCount)
{
    Score score;
    score.fraction = QString::number(correctCount) + QLatin1Char('/') + QString::number(itemCount);
    if (itemCount > 0)
        score.percent = correctCount * 100.0 / itemCount;
    score.percentText = QString::number(roundHalfEven(score.percent)) + QLatin1Char('%');
    score.linkShown = itemCount > 0 && score.percent != 100;
    return score;
}

} // namespace tq
