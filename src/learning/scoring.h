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

// A counted test is over once as many items as asked for have been shown;
// "at least", so that a smaller number chosen during the test still ends it.
// An unlimited test (sentenceCount 0) ends only by Evaluation.
bool testComplete(int itemCount, int sentenceCount);

// A score without items reads "0/0" and "0%" and offers no review.
Score scoreFor(int correctCount, int itemCount);

} // namespace tq
