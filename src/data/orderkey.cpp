#include "orderkey.h"

#include <algorithm>
#include <vector>

namespace tq {

namespace {
constexpr int kOrderKeyMax = 3000;
}

int drawOrderKey(const std::set<int>& used, double r)
{
    std::vector<int> free;
    for (int key = 1; key <= kOrderKeyMax; ++key) {
        if (!used.count(key))
            free.push_back(key);
    }
    if (free.empty())
        return *used.rbegin() + 1;
    const auto pick = static_cast<size_t>(r * static_cast<double>(free.size()));
    return free[std::min(pick, free.size() - 1)];
}

} // namespace tq
