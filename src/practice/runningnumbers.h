#pragma once

#include <vector>

namespace tq {

class Database;

// The running numbers (sorszam) of test1 from 1 to `highest`, ascending, each
// once. The random pick draws among these, so it never draws a gap and never
// loops. Throws DbError when the table cannot be read.
std::vector<int> readRunningNumbers(Database& db, int highest);

} // namespace tq
