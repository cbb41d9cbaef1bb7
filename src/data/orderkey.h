#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tq {

// The range the shuffle and a new item draw order keys from.
inline constexpr int kOrderKeyMax = 3000;

// Order keys for `wanted` new items: each uniform among the values 1..3000
// (the shuffle's range) that no item holds, so storing an item is never
// refused for a clash. A bank that will hold more than 3000 items cannot keep
// them all in that range: it draws from 1 up to that count instead, the
// smallest range that still has a free key for each new item. Should more
// keys be drawn than wanted, the range being full, one above the highest key
// in use. Drawing many keys costs one step each.
class OrderKeyPool {
public:
    explicit OrderKeyPool(const std::set<int>& used, int wanted = 1);
    // Takes a key out of the pool; `r` is a draw in [0, 1).
    int draw(double r);
    // Whether a key of the range is still free; past them, draw() counts up.
    bool hasFreeKey() const { return !free_.empty(); }
    // Puts back a key of the range that draw() gave and nobody took.
    void giveBack(int key);
    // Takes the first free key that `wanted` accepts; none when none does.
    std::optional<int> takeFirst(const std::function<bool(int)>& wanted);

private:
    std::vector<int> free_;
    int highest_;   // the range is 1..highest_
    int next_;      // one above the highest key in use or drawn
};

// One key for one new item.
int drawOrderKey(const std::set<int>& used, double r);

} // namespace tq
