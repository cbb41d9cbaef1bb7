#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tq {

// Order keys for new items: each uniform among the values 1..3000 (the
// shuffle's range) that no item holds, so storing an item is never refused
// for a clash; with every value taken, one above the highest key in use.
// Drawing many keys costs one step each.
class OrderKeyPool {
public:
    explicit OrderKeyPool(const std::set<int>& used);
    // Takes a key out of the pool; `r` is a draw in [0, 1).
    int draw(double r);
    // Whether a key of 1..3000 is still free; past them, draw() counts up.
    bool hasFreeKey() const { return !free_.empty(); }
    // Puts back a key of 1..3000 that draw() gave and nobody took.
    void giveBack(int key);
    // Takes the first free key that `wanted` accepts; none when none does.
    std::optional<int> takeFirst(const std::function<bool(int)>& wanted);

private:
    std::vector<int> free_;
    int next_;   // one above the highest key in use or drawn
};

// One key for one new item.
int drawOrderKey(const std::set<int>& used, double r);

} // namespace tq
