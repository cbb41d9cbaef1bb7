#pragma once

#include "data/questionstore.h"

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace tq {

class Database;
class RandomSource;

// The one random draw of an item, for Practice and Test alike: every item
// that exists in the file is equally likely, also when the running numbers
// have gaps or the table changed since the last draw, and a draw never
// loops; a pick takes one random draw. The first draw on a file reads no
// list of numbers: it picks a number between the lowest and the highest, the
// very item the list gives when the numbers have no gap (a large bank's first
// item comes as soon as a small one's), and hands the rest of the draw to the
// list when it falls in a gap. The numbers are read once per file after that,
// and again on a miss.
class ItemDraw {
public:
    // The drawn item, or none when the file holds no item to draw. Items
    // whose running numbers are in `drawnBefore` are left out while any
    // other is left. Throws DbError when the file cannot be read.
    std::optional<QuestionRecord> draw(Database& db, RandomSource& random, const std::set<int>& drawnBefore = {});
    // The running number of the last item drawn, 0 before the first.
    int lastNumber() const { return lastNumber_; }

private:
    QString file_;
    std::optional<std::vector<int>> numbers_;
    bool drawnOnFile_ = false;   // the first draw on the file is made
    int lastNumber_ = 0;
};

} // namespace tq
