#pragma once

#include <QString>
#include <memory>
#include <set>

namespace tq {

class Database;
class Recordset;

// An item's fields as the screens name them; only this folder knows how each
// is stored (storednames.h).
enum class ItemField {
    Number, Level, Sentence, FillerA, FillerB, FillerC, FillerD, Solution, Answer, TopicGroup, TopicKey,
    OrderKey, Explanation,
};
QString storedName(ItemField field);
// The filler of letter k: 0 for A to 3 for D.
ItemField fillerField(int k);
// The search the database screen offers first: the item numbered 1, written
// as the user types a search, with the stored field name.
QString firstItemSearch();

// The item table as the database screen walks it: in its saved order (by
// order key), or by running number while a new item takes the next one.
enum class ItemOrder { ByOrderKey, ByNumber };
QString itemTableName();
std::unique_ptr<Recordset> openItemTable(Database& db);
void setItemOrder(Recordset& table, ItemOrder order);
ItemOrder itemOrderOf(const Recordset& table);

// Every order key a row of the table holds.
std::set<int> orderKeysInUse(Recordset& table);

} // namespace tq
