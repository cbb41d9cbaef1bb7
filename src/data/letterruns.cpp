#include "letterruns.h"

#include "orderkey.h"
#include "selections.h"

namespace tq {

namespace {

// The run of `letter` that the key would stand in.
int runAt(const std::map<int, QString>& order, int key, const QString& letter)
{
    int run = 1;
    const auto at = order.lower_bound(key);
    for (auto it = at; it != order.end() && it->second == letter; ++it)
        ++run;
    for (auto it = at; it != order.begin() && std::prev(it)->second == letter; --it)
        ++run;
    return run;
}

constexpr int kRandomTries = 24;

} // namespace

LetterRuns::LetterRuns(const std::vector<Item>& items) : topicRows_(topicTable().size())
{
    for (const Item& item : items)
        add(item);
}

std::vector<const LetterRuns::Order*> LetterRuns::ordersOf(const Item& item) const
{
    std::vector<const Order*> out = {&bank_};
    if (const auto level = levels_.find(item.level); level != levels_.end())
        out.push_back(&level->second);
    if (item.topicGroup.isEmpty())
        return out;
    for (int row = 0; row < int(topicRows_.size()); ++row)
        if (topicRowHolds(row, item.topicGroup, item.topicKey))
            out.push_back(&topicRows_[size_t(row)]);
    return out;
}

bool LetterRuns::fits(const Item& item) const
{
    for (const Order* order : ordersOf(item))
        if (runAt(*order, item.orderKey, item.answer) > kLongestLetterRun)
            return false;
    return true;
}

void LetterRuns::add(const Item& item)
{
    bank_[item.orderKey] = item.answer;
    levels_[item.level][item.orderKey] = item.answer;
    if (item.topicGroup.isEmpty())
        return;
    for (int row = 0; row < int(topicRows_.size()); ++row)
        if (topicRowHolds(row, item.topicGroup, item.topicKey))
            topicRows_[size_t(row)][item.orderKey] = item.answer;
}

int LetterRuns::chooseKey(Item item, OrderKeyPool& pool, const std::function<double()>& draw)
{
    std::vector<int> refused;
    auto settle = [&](int key) {
        for (const int other : refused)
            if (other != key)
                pool.giveBack(other);
        item.orderKey = key;
        add(item);
        return key;
    };
    for (int i = 0; i < kRandomTries && pool.hasFreeKey(); ++i) {
        item.orderKey = pool.draw(draw());
        if (fits(item))
            return settle(item.orderKey);
        refused.push_back(item.orderKey);
    }
    const std::optional<int> found = pool.takeFirst([&](int key) {
        item.orderKey = key;
        return fits(item);
    });
    if (found)
        return settle(*found);
    return settle(refused.empty() ? pool.draw(draw()) : refused.front());
}

} // namespace tq
