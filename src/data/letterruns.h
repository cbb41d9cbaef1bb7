#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tq {

class OrderKeyPool;
struct QuestionRecord;

// A learner who works through the whole bank, one level or one topic row in
// the order the screens show them (sorrend2 order) should never meet the same
// right letter more than three times in a row.
inline constexpr int kLongestLetterRun = 3;

// The orders an item takes part in, with the right letter at each key: the
// whole bank, its level, and every topic row that holds it (none for an item
// without a topic).
class LetterRuns {
public:
    struct Item {
        int orderKey;
        QString answer;
        int level;
        QString topicGroup;
        QString topicKey;
    };
    // Where a record stands in each order, its letter written as stored keys compare.
    static Item itemOf(const QuestionRecord& r);

    explicit LetterRuns(const std::vector<Item>& items);

    // Whether the item at `orderKey` makes no run longer than kLongestLetterRun
    // in any of its orders.
    bool fits(const Item& item) const;
    void add(const Item& item);

    // The first key `walk` gives (asked again until it gives none) at which
    // the item keeps the rule; the item is not added. None when no key does;
    // then the same letter in the same orders is refused at once until an
    // item of another letter comes in.
    std::optional<int> firstKeyThatFits(const Item& item, const std::function<std::optional<int>()>& walk);

    // A free key from the pool for the item that keeps the rule: a few random
    // draws first, then the free keys in turn; when no key can keep it (a file
    // of one letter in a full bank), the first draw.
    int chooseKey(Item item, OrderKeyPool& pool, const std::function<double()>& draw);

private:
    using Order = std::map<int, QString>;   // order key -> right letter
    std::vector<const Order*> ordersOf(const Item& item) const;
    static bool fitsIn(const std::vector<const Order*>& orders, int key, const QString& letter);

    Order bank_;
    std::map<int, Order> levels_;
    std::vector<Order> topicRows_;
    // A letter in a set of orders where no free key kept the rule; it stays
    // so until an item of another letter comes in (same letters only make
    // runs longer), which spares a bank full of one letter a search per item.
    std::set<std::pair<QString, std::vector<const Order*>>> hopeless_;
};

} // namespace tq
