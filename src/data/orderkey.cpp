/*
 * Hands out order keys from a list of the free values in 1..highest_, picked by index from a
 * fraction in [0, 1). Once the list runs dry, keys count up from one above the highest key in use
 * or drawn.
 */
#include "orderkey.h"

#include "questionstore.h"

#include <algorithm>

namespace tq {

OrderKeyPool::OrderKeyPool(const std::set<int>& used, int wanted)
    : highest_(std::min(kLargestStoredNumber, std::max(kOrderKeyMax, int(used.size()) + wanted))), next_(used.empty() ? 1 : *used.rbegin() + 1)
{
    for (int key = 1; key <= highest_; ++key) {
        if (!used.count(key))
            free_.push_back(key);
    }
}

int OrderKeyPool::draw(double r)
{
    if (free_.empty())
        return next_++;
    // The min guards against a fraction that rounds the index up to the list's size.
    const auto pick = std::min(static_cast<size_t>(r * static_cast<double>(free_.size())), free_.size() - 1);
    const int key = free_[pick];
    // The last free key takes the drawn one's place: still uniform, no shifting.
    free_[pick] = free_.back();
    free_.pop_back();
    next_ = std::max(next_, key + 1);
    return key;
}

void OrderKeyPool::giveBack(int key)
{
    // Keys above the range, which draw() gives once the list is empty, are not put back.
    if (key >= 1 && key <= highest_)
        free_.push_back(key);
}

std::optional<int> OrderKeyPool::takeFirst(const std::function<bool(int)>& wanted)
{
    for (size_t i = 0; i < free_.size(); ++i) {
        const int key = free_[i];
        if (!wanted(key))
            continue;
        free_[i] = free_.back();
        free_.pop_back();
        next_ = std::max(next_, key + 1);
        return key;
    }
    return std::nullopt;
}

int drawOrderKey(const std::set<int>& used, double r)
{
    return OrderKeyPool(used).draw(r);
}

} // namespace tq
