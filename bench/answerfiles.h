#pragma once

#include <QString>

namespace tq::bench {

// A results file, made once per shape and reused, that holds `answers` first
// answers spread over the items 1..`items` of the bank named `bankFileName`
// and over the last 200 days: two in five as tests of twenty judged items,
// the rest as answers of Practice and the reviews; one answer in four is
// wrong. It lies in a folder of its own beside a copy of nothing else.
QString answersFile(int items, int answers, const QString& bankFileName);

} // namespace tq::bench
