#pragma once

#include <functional>

namespace tq {

class Recordset;

// Gives every row of the set (test1, natural order) a new sorrend2 drawn from
// 1..3000; a value another row holds is stepped towards the middle (up below
// 1500, down from 1500) to the first free value. Stepping also passes over a
// value that would break the letter-run rule (letterruns.h) in an order the
// screens show, walking on and then the other way from the draw; only where
// no value nearby keeps it (a bank of one letter) does the record take the
// plain stepped value. One transaction: on any failure nothing changes and
// false is returned. An empty set succeeds. `draw` returns a uniform number
// in [0, 1), one per row.
bool shuffleOrder(Recordset& rows, const std::function<double()>& draw);

} // namespace tq
