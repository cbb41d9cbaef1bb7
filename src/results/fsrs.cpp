#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace tq::fsrs {

namespace {

double w(int k)
{
    return kWeights[std::size_t(k)];
}

double grade(Grade g)
{
    return double(int(g));
}

double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

// D0(G) = w4 - e^(w5 * (G - 1)) + 1; D0(4) (Easy) is also the target of mean reversion.
double initialDifficulty(double g)
{
    return clampDifficulty(w(4) - std::exp(w(5) * (g - 1)) + 1);
}

// Linear damping moves a difficulty less the nearer it is to 10; mean
// reversion then pulls it a little towards D0(4).
double nextDifficulty(double d, Grade g)
{
    const double delta = -w(6) * (grade(g) - 3);
    const double damped = d + delta * (10 - d) / 9;
    return clampDifficulty(w(7) * initialDifficulty(4) + (1 - w(7)) * damped);
}

// S'r = S * (1 + e^w8 * (11 - D) * S^-w9 * (e^(w10 * (1 - R)) - 1)); Good
// needs neither the Hard penalty (w15) nor the Easy bonus (w16).
double stabilityAfterRecall(const Memory& m, double r)
{
    return m.stability
           * (1 + std::exp(w(8)) * (11 - m.difficulty) * std::pow(m.stability, -w(9))
                      * (std::exp(w(10) * (1 - r)) - 1));
}

// S'f = w11 * D^-w12 * ((S + 1)^w13 - 1) * e^(w14 * (1 - R)), never above
// the stability before: forgetting never strengthens a memory.
double stabilityAfterForgetting(const Memory& m, double r)
{
    const double s = w(11) * std::pow(m.difficulty, -w(12)) * (std::pow(m.stability + 1, w(13)) - 1)
                     * std::exp(w(14) * (1 - r));
    return std::min(s, m.stability);
}

// S' = S * e^(w17 * (G - 3 + w18)), for a review on the day of the last.
double shortTermStability(const Memory& m, Grade g)
{
    return m.stability * std::exp(w(17) * (grade(g) - 3 + w(18)));
}

} // namespace

double retrievability(double elapsedDays, double stability)
{
    return std::pow(1 + kFactor * elapsedDays / stability, kDecay);
}

Memory firstReview(Grade g)
{
    return {w(int(g) - 1), initialDifficulty(grade(g))};
}

Memory nextReview(const Memory& memory, int elapsedDays, Grade g)
{
    Memory next;
    next.difficulty = nextDifficulty(memory.difficulty, g);
    if (elapsedDays <= 0) {
        next.stability = shortTermStability(memory, g);
        return next;
    }
    const double r = retrievability(elapsedDays, memory.stability);
    next.stability = g == Grade::Good ? stabilityAfterRecall(memory, r) : stabilityAfterForgetting(memory, r);
    return next;
}

// I(r, S) = S / FACTOR * (r^(1 / DECAY) - 1), which is S itself at r = 0.9.
int intervalDays(double stability)
{
    const double days = stability / kFactor * (std::pow(kDesiredRetention, 1 / kDecay) - 1);
    return int(std::clamp(std::round(days), 1.0, double(kLongestIntervalDays)));
}

} // namespace tq::fsrs
