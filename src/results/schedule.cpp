/*
 * Turns the results file's first answers to one bank's items into item memories on the learner's
 * calendar at `now`, and counts the due ones; a DbError makes that count empty.
 */
#include "schedule.h"

#include "resultsstore.h"

#include "data/dberror.h"

#include <QFileInfo>

namespace tq {

std::vector<ItemMemory> readItemMemories(const QString& resultsPath, const QString& bankPath, const QDateTime& now)
{
    return itemMemories(readAnswers(resultsPath, readItemIdentities(bankPath), now.toMSecsSinceEpoch()),
                        Calendar::at(now));
}

std::optional<int> dueItemCount(const QString& resultsPath, const QString& bankPath, const QDateTime& now)
{
    try {
        // The same millisecond `now` both caps the answers' stamps and decides which items are
        // due.
        return int(dueItems(readItemMemories(resultsPath, bankPath, now), now.toMSecsSinceEpoch()).size());
    } catch (const DbError&) {
        return std::nullopt;
    }
}

} // namespace tq
