#pragma once

#include "text/textid.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tq {

class Database;
class Recordset;

struct TopicRow {
    TextId caption;           // its name in the Topics menu
    QString topicGroup;       // kulcs1: key pair written by the database screen
    QString topicKey;         // kulcs2: empty: the database screen leaves kulcs2 as it was
    QString filter;           // Practice filter expression, byte for byte
};
const std::array<TopicRow, 23>& topicTable();

struct LevelRow {
    QString caption;          // "&1"
    QString filter;           // "Szint = 1"; empty for the hidden row 3
    QString label;            // Practice level label "1"; empty for row 3
};
const std::array<LevelRow, 4>& levelTable();

inline const char* const kInitialPracticeFilter = "szint >= 1";

// The starting points a menu offers for a bank of `count` items: positions
// 1, 1 + step, 1 + 2 * step, ... in the order the learner is given, with a
// round step (1, 2, 5, 10, 25, 50, 100, 250, ...) small enough to reach
// across the whole bank in at most kMostStartingPoints points.
inline constexpr int kMostStartingPoints = 17;
std::vector<int> startingPoints(int count);
// A starting point's menu caption: its position, the first with an access key.
QString startingPointCaption(int position, bool first);

// Whether an item with these keys is one of the items topic row `row`
// selects: the general verbs row takes every verb item with a second key
// but the relative clauses, as its filter does.
bool topicRowHolds(int row, const QString& topicGroup, const QString& topicKey);

// Topic-label rule: the topic row whose key pair matches, or none.
std::optional<int> topicRowForKeys(const QString& topicGroup, const QString& topicKey);

// Snapshot of test1, sorted by the order key, filtered by `filter`, on its first
// row (moveFirst throws on an empty result, as the screens expect).
std::unique_ptr<Recordset> applySelection(Database& db, const QString& filter);

// The items of the second topic key 9 in stored order, on the first of them:
// the selection the program's developer opens on a file of their own.
std::unique_ptr<Recordset> developerSelection(Database& db);

// Moves `set` onto its item at `position` (1 for the first); false, with the
// set where it stood, when the set holds fewer items.
bool moveToPosition(Recordset& set, int position);

// Every item of test1 in the order of the order keys, on the first one: the
// order of an in-order test. Throws DbError(NoCurrentRow) when there is none.
std::unique_ptr<Recordset> itemsInOrder(Database& db);

// How many items the bank holds; throws DbError when it cannot be read.
int bankSize(Database& db);

} // namespace tq
