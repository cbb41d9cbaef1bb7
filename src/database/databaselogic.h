#pragma once

#include <QString>
#include <set>

namespace tq {

class Recordset;

// The database screen's title word: "Database" for English, and its
// Hungarian, Spanish and French forms; empty for any other language base.
QString databaseScreenTitle(int langBase);

// Program title (always the English block's wording), "  ----  ", title word.
QString databaseWindowCaption(int langBase);

// Topic label text for a record's key pair, as the label shows it; empty
// when no topic row matches.
QString topicLabelText(const QString& topicGroup, const QString& topicKey, int langBase);

// Order key for a new item: uniform among the values 1..3000 no other item
// holds, so storing the item is never refused for a clash. With every value
// taken, one above the highest key in use. `r` is a draw in [0, 1).
int drawOrderKey(const std::set<int>& used, double r);

// Highest record number of a table-type set on the record-number index; 0 when empty.
int highestRecordNumber(Recordset& byNumber);

// Every order key the set holds; leaves the set's position anywhere.
std::set<int> orderKeysInUse(Recordset& table);

} // namespace tq
