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

// Walks the right letters of one order the screens show, item by item: true
// at the item that makes a run one longer than kLongestLetterRun, where
// validate reports it. Letters compare as LetterRuns keeps them.
class LetterRunWalk {
public:
    bool tooLongAt(const QString& storedLetter);

private:
    QString letter_;
    int run_ = 0;
};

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

    // The right letter as stored keys compare: blanks dropped, upper case.
    static QString letterOf(const QString& stored);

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

    // A free key from the pool at which the item keeps the rule, taken out of
    // the pool and added: a few random draws first, then the free keys in
    // turn. None, with nothing taken, when no free key keeps it.
    std::optional<int> keepingKey(Item item, OrderKeyPool& pool, const std::function<double()>& draw);
    // keepingKey, or, when no key can keep the rule (a file of one letter in
    // a full bank), the first draw.
    int chooseKey(Item item, OrderKeyPool& pool, const std::function<double()>& draw);

    // New items, each placed at a key that keeps the rule: every item for its
    // own letter first, and those that found no key once more after the others,
    // whose letters may part the runs that stood in the way. An item that still
    // finds none takes another letter where `mayMove` allows it, the one right
    // least often in the bank first. Each comes back as placed (key and
    // letter), or none when no key keeps the rule with any letter it may take.
    std::vector<std::optional<Item>> place(const std::vector<Item>& items, const std::vector<bool>& mayMove,
                                           OrderKeyPool& pool, const std::function<double()>& draw);

private:
    using Order = std::map<int, QString>;   // order key -> right letter
    std::vector<const Order*> ordersOf(const Item& item) const;
    static bool fitsIn(const std::vector<const Order*>& orders, int key, const QString& letter);

    Order bank_;
    std::map<QString, int> bankLetters_;   // how often each letter is right in the bank
    std::map<int, Order> levels_;
    std::vector<Order> topicRows_;
    // A letter in a set of orders where no free key kept the rule; it stays
    // so until an item of another letter comes in (same letters only make
    // runs longer), which spares a bank full of one letter a search per item.
    std::set<std::pair<QString, std::vector<const Order*>>> hopeless_;
};

} // namespace tq
