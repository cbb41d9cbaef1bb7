#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace tq {

class Database;
class Recordset;

struct TopicRow {
    int textNumber;           // text k of the text table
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

struct StartRow {
    QString caption;          // "&1", "51", ...
    std::optional<int> threshold;   // N of "sorrend2 > N"; none for Test row 12
    QString criterion() const;      // "sorrend2 > N", empty without a threshold
};
const std::array<StartRow, 11>& practiceStartTable();
const std::array<StartRow, 13>& testStartTable();

// Topic-label rule: the topic row whose key pair matches, or none.
std::optional<int> topicRowForKeys(const QString& topicGroup, const QString& topicKey);

// Snapshot of test1, sorted by the order key, filtered by `filter`, on its first
// row (moveFirst throws on an empty result, as the screens expect).
std::unique_ptr<Recordset> applySelection(Database& db, const QString& filter);

// The items of the second topic key 9 in stored order, on the first of them:
// the selection the program's developer opens on a file of their own.
std::unique_ptr<Recordset> developerSelection(Database& db);

// Moves `set` with findNext(criterion); returns false (position unchanged) on no match.
bool applyStartingPoint(Recordset& set, const QString& criterion);

} // namespace tq
