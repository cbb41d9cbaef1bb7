#pragma once

namespace tq {

class Recordset;
class RandomSource;

// Draws one item of a table-type set on test1 and leaves the set on it. Every
// existing running number is equally likely, also when the numbers have gaps
// or the table changed since the last draw; an empty table throws DbError.
// `highestNumber` receives the highest running number of the table.
void drawRandomRecord(Recordset& table, RandomSource& random, int& highestNumber);

} // namespace tq
