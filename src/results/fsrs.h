#pragma once

#include <array>

// The memory model that schedules the spaced review: FSRS-5, the open
// spaced-repetition scheduler, written from its published description. Plain
// functions of numbers: no clock, no file, no widget.
namespace tq::fsrs {

// Source of every constant below: "The Algorithm", FSRS-5, in the FSRS4Anki
// wiki of the open-spaced-repetition project
// (github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm), whose
// default parameters w0..w18 these are.
inline constexpr std::array<double, 19> kWeights = {
    0.40255, 1.18385, 3.173,  15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
    1.01925, 1.9395,  0.11,   0.29605,  2.2698, 0.2315, 2.9898, 0.51655, 0.6621};
// The forgetting curve R(t, S) = (1 + kFactor * t / S) ^ kDecay, which is 0.9 at t = S.
inline constexpr double kDecay = -0.5;
inline constexpr double kFactor = 19.0 / 81.0;
// Our choices within the model: intervals aim at nine answers in ten right,
// and no item waits longer than a year.
inline constexpr double kDesiredRetention = 0.9;
inline constexpr int kLongestIntervalDays = 365;

// A first answer as the model grades it: right is Good, wrong is Again
// (Hard and Easy are never given: the learner picks a letter, not a grade).
enum class Grade { Again = 1, Good = 3 };

// What the model knows of one item: stability in days (the time after which
// it is recalled nine times in ten) and difficulty, 1 to 10.
struct Memory {
    double stability = 0;
    double difficulty = 0;
};

// The chance of recalling an item `elapsedDays` after its last review.
double retrievability(double elapsedDays, double stability);

// The memory after an item's first review.
Memory firstReview(Grade grade);

// The memory after a later review, `elapsedDays` whole calendar days after
// the one before. On the same day (0) the short-term rule
// S' = S * e^(w17 * (G - 3 + w18)) applies; later, the stability after
// recall or after forgetting, from the retrievability at that moment.
Memory nextReview(const Memory& memory, int elapsedDays, Grade grade);

// Whole days until the next review of a remembered item: the interval at
// which the retrievability falls to kDesiredRetention, rounded, at least one
// day and at most kLongestIntervalDays.
int intervalDays(double stability);

} // namespace tq::fsrs
