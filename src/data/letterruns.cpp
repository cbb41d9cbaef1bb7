/*
 * Keeps, for the whole bank, each level and each topic row, a map from order key to right letter.
 * It picks keys for new items so that no letter is right more than kLongestLetterRun times in a
 * row in any of those orders. A candidate key is tested by counting, in each order, the run the
 * letter would join on both sides. A placed item is added to every order at once. A memo of
 * hopeless letter-and-orders pairs skips searches that cannot succeed until an item of another
 * letter is added.
 */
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
    // lower_bound gives the first key at or after `key`; the first loop counts the same letter
    // from there on, the second the same letter before it, both stopping once the run passes the
    // limit. E.g. A at keys 5, 6 and 9, and key 7 for A: 1, plus 9 after, plus 6 and 5 before,
    // gives 4, over the limit of 3.
    int run = 1;
    const auto at = order.lower_bound(key);
    for (auto it = at; it != order.end() && it->second == letter && run <= kLongestLetterRun; ++it)
        ++run;
    for (auto it = at; it != order.begin() && std::prev(it)->second == letter && run <= kLongestLetterRun; --it)
        ++run;
    return run;
}

// Random draws tried before keepingKey walks the free keys in turn.
constexpr int kRandomTries = 24;

} // namespace

bool LetterRunWalk::tooLongAt(const QString& storedLetter)
{
    const QString letter = LetterRuns::letterOf(storedLetter);
    // A different letter starts a new run of one. The result is true only at the step where the
    // run first becomes one too long, so a longer run is reported once, not at every further item.
    run_ = letter == letter_ ? run_ + 1 : 1;
    letter_ = letter;
    return run_ == kLongestLetterRun + 1;
}

LetterRuns::LetterRuns(const std::vector<Item>& items) : topicRows_(topicTable().size())
{
    for (const Item& item : items)
        add(item);
}

std::vector<const LetterRuns::Order*> LetterRuns::ordersOf(const Item& item) const
{
    // The pointers point into this object's maps, which do not move their elements, so they serve
    // as the orders' identity in hopeless_. A level counts only once an item of it has been added.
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
    // Memo entries for other letters are dropped, since the new letter may break the runs that
    // blocked them; entries of the item's own letter stay.
    for (auto it = hopeless_.begin(); it != hopeless_.end();)
        it = it->first == item.answer ? std::next(it) : hopeless_.erase(it);
    bank_[item.orderKey] = item.answer;
    ++bankLetters_[item.answer];
    levels_[item.level][item.orderKey] = item.answer;
    if (item.topicGroup.isEmpty())
        return;
    for (int row = 0; row < int(topicRows_.size()); ++row)
        if (topicRowHolds(row, item.topicGroup, item.topicKey))
            topicRows_[size_t(row)][item.orderKey] = item.answer;
}

QString LetterRuns::letterOf(const QString& stored)
{
    return stored.trimmed().toUpper();
}

LetterRuns::Item LetterRuns::itemOf(const QuestionRecord& r)
{
    return {r.orderKey, letterOf(r.answer), r.level, r.topicGroup, r.topicKey};
}

std::optional<int> LetterRuns::keepingKey(Item item, OrderKeyPool& pool, const std::function<double()>& draw)
{
    const std::vector<const Order*> orders = ordersOf(item);
    // The letter is paired with the exact list of orders, so items alike in both share one memo
    // entry.
    const auto signature = std::make_pair(item.answer, orders);
    if (hopeless_.count(signature))
        return std::nullopt;
    std::vector<int> refused;
    std::optional<int> found;
    for (int i = 0; i < kRandomTries && pool.hasFreeKey() && !found; ++i) {
        const int key = pool.draw(draw());
        if (fitsIn(orders, key, item.answer))
            found = key;
        else
            refused.push_back(key);
    }
    // Refused keys go back only after all draws, so one search never draws the same key twice.
    for (const int key : refused)
        pool.giveBack(key);
    if (!found)
        found = pool.takeFirst([&](int key) { return fitsIn(orders, key, item.answer); });
    if (!found) {
        hopeless_.insert(signature);
        return std::nullopt;
    }
    item.orderKey = *found;
    add(item);
    return found;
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
    if (const std::optional<int> key = keepingKey(item, pool, draw))
        return *key;
    // The rule is given up here; a plain draw is taken so that the item still gets a key and is
    // added.
    item.orderKey = pool.draw(draw());
    add(item);
    return item.orderKey;
}

std::vector<std::optional<LetterRuns::Item>> LetterRuns::place(const std::vector<Item>& items,
                                                               const std::vector<bool>& mayMove, OrderKeyPool& pool,
                                                               const std::function<double()>& draw)
{
    std::vector<std::optional<Item>> placed(items.size());
    std::vector<size_t> waiting;
    auto placeAs = [&](size_t i, const QString& letter) {
        Item item = items[i];
        item.answer = letter;
        if (const std::optional<int> key = keepingKey(item, pool, draw)) {
            item.orderKey = *key;
            placed[i] = item;
        }
        return placed[i].has_value();
    };
    // The first pass tries each item with its own letter. Refused items wait until all the others
    // have been added, whose letters may part the runs that stood in the way. Those additions also
    // clear memo entries of other letters, so the retry is a real search.
    for (size_t i = 0; i < items.size(); ++i)
        if (!placeAs(i, items[i].answer))
            waiting.push_back(i);
    for (const size_t i : waiting) {
        if (placeAs(i, items[i].answer) || !mayMove[i])
            continue;
        QStringList others;
        for (const QString& letter : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")})
            if (letter != items[i].answer)
                others << letter;
        // Letters right least often in the bank come first; the stable sort keeps A to D order
        // among equal counts.
        std::stable_sort(others.begin(), others.end(), [this](const QString& x, const QString& y) {
            return bankLetters_[x] < bankLetters_[y];
        });
        for (const QString& letter : others)
            if (placeAs(i, letter))
                break;
    }
    return placed;
}

} // namespace tq
