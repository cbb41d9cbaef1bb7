#pragma once

#include <set>

namespace tq {

// Order key for a new item: uniform among the values 1..3000 (the shuffle's
// range) that no other item holds, so storing the item is never refused for a
// clash. With every value taken, one above the highest key in use. `r` is a
// draw in [0, 1).
int drawOrderKey(const std::set<int>& used, double r);

} // namespace tq
