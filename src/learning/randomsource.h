#pragma once

namespace tq {

// The pseudo-random source. Seeded once from the clock unless a test seeds it;
// reseed() (called where a draw is made) never makes two draws repeat while
// the clock stands still.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double draw() = 0;        // uniform, 0 <= r < 1
};

} // namespace tq
