#pragma once

#include "data/questionstore.h"
#include "data/interchange/gaps.h"

#include <QString>
#include <vector>

namespace tq::bank {

struct Problem {
    int number;        // the item's running number (sorszam); 0 for the file as a whole
    QString message;
};

// Every rule an item must keep: level 1 to 3, answer letter A to D, four
// non-empty distinct fillers that fit the gaps, the gap present, the solution
// equal to the sentence filled with the right filler (blanks folded), topic
// keys that a topic row knows (or none), sorszam and sorrend2 unique; an explanation
// of at most kLongestExplanation characters that is not the solution again,
// and none empty where other items have one (among the shipped items, those
// numbered up to `shippedUpTo`: a teacher's imported items may have none).
inline constexpr int kEveryItemShipped = 1 << 30;
std::vector<Problem> checkItems(const std::vector<QuestionRecord>& items, int shippedUpTo = kEveryItemShipped);

// Opens a question database file without writing to it and checks its items
// (also for NUL and replacement characters and overlong values, in hiba1
// too), the hiba1 placeholder, that no
// order the program shows (each topic row and each level as Practice selects
// them, the whole bank by order key) has the same right letter more than three
// times in a row, and that each letter is right in 15 % to 35 % of the items
// of every topic row of at least 20 items. Throws DbError when it is no question
// database (Open, also for a file that carries a trigger or a view), is damaged
// (Damaged) or is locked by another program (Busy).
std::vector<Problem> checkDatabase(const QString& path, int* itemCount = nullptr);

// All items of a question database file in row order.
std::vector<QuestionRecord> readItems(const QString& path);

} // namespace tq::bank
