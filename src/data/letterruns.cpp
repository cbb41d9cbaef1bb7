#include "letterruns.h"

#include "orderkey.h"
#include "questionstore.h"
#include "selections.h"

namespace tq {

namespace {

// The run of `letter` that the key would stand in, counted no further than
// one past the longest allowed, so that a bank of one letter costs no more.
int runAt(const std::map<int, QString>& order, int key, const QString& letter)
{
    int run = 1;
    const auto at = order.lower_bound(key);
    for (auto it = at; it != order.end() && it->second == letter && run <= kLongestLetterRun; ++it)
        ++run;
    for (auto it = at; it != order.begin() && std::prev(it)->second == letter && run <= kLongestLetterRun; --it)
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

bool LetterRuns::fitsIn(const std::vector<const Order*>& orders, int key, const QString& letter)
{
    for (const Order* order : orders)
        if (runAt(*order, key, letter) > kLongestLetterRun)
            return false;
    return true;
}

bool LetterRuns::fits(const Item& item) const
{
    return fitsIn(ordersOf(item), item.orderKey, item.answer);
}

void LetterRuns::add(const Item& item)
{
    for (auto it = hopeless_.begin(); it != hopeless_.end();)
        it = it->first == item.answer ? std::next(it) : hopeless_.erase(it);
    bank_[item.orderKey] = item.answer;
    levels_[item.level][item.orderKey] = item.answer;
    if (item.topicGroup.isEmpty())
        return;
    for (int row = 0; row < int(topicRows_.size()); ++row)
        if (topicRowHolds(row, item.topicGroup, item.topicKey))
            topicRows_[size_t(row)][item.orderKey] = item.answer;
}

LetterRuns::Item LetterRuns::itemOf(const QuestionRecord& r)
{
    return {r.orderKey, r.answer.trimmed().toUpper(), r.level, r.topicGroup, r.topicKey};
}

std::optional<int> LetterRuns::firstKeyThatFits(const Item& item, const std::function<std::optional<int>()>& walk)
{
    const std::vector<const Order*> orders = ordersOf(item);
    auto signature = std::make_pair(item.answer, orders);
    if (hopeless_.count(signature))
        return std::nullopt;
    for (std::optional<int> key = walk(); key; key = walk())
        if (fitsIn(orders, *key, item.answer))
            return key;
    hopeless_.insert(std::move(signature));
    return std::nullopt;
}

int LetterRuns::chooseKey(Item item, OrderKeyPool& pool, const std::function<double()>& draw)
{
    const std::vector<const Order*> orders = ordersOf(item);
    const auto signature = std::make_pair(item.answer, orders);
    std::vector<int> refused;
    auto settle = [&](int key) {
        for (const int other : refused)
            if (other != key)
                pool.giveBack(other);
        item.orderKey = key;
        add(item);
        return key;
    };
    if (hopeless_.count(signature))
        return settle(pool.draw(draw()));
    for (int i = 0; i < kRandomTries && pool.hasFreeKey(); ++i) {
        const int key = pool.draw(draw());
        if (fitsIn(orders, key, item.answer))
            return settle(key);
        refused.push_back(key);
    }
    const std::optional<int> found =
        pool.takeFirst([&](int key) { return fitsIn(orders, key, item.answer); });
    if (found)
        return settle(*found);
    hopeless_.insert(signature);
    return settle(refused.empty() ? pool.draw(draw()) : refused.front());
}

} // namespace tq
