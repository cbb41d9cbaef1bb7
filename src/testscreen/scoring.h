#pragma once

#include <QString>

namespace tq {

// Rounds to the nearest whole number; a half goes to the even neighbour.
int roundHalfEven(double value);

struct Score {
    double percent = 0;     // correct * 100 / count, unrounded; 0 without items
    QString fraction;       // "17/20"
    QString percentText;    // "85%"
    bool linkShown = false; // there is something to review
};

// A score without items reads "0/0" and "0%" and offers no review.
Score scoreFor(int correctCount, int itemCount);

} // namespace tq
