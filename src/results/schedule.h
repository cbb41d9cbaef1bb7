#pragma once

#include "itemmemory.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace tq {

// The memory of every item of the question database at `bankPath` that the
// learner has answered, from the answers in the results file at
// `resultsPath`, on the learner's calendar at `now`. Throws DbError(Open)
// when the results file cannot be read or is not ours.
std::vector<ItemMemory> readItemMemories(const QString& resultsPath, const QString& bankPath, const QDateTime& now);

// The number of those items due at `now`; none when the results file cannot be read.
std::optional<int> dueItemCount(const QString& resultsPath, const QString& bankPath, const QDateTime& now);

} // namespace tq
