#pragma once

#include "data/questionstore.h"

#include <QString>
#include <functional>
#include <vector>

namespace tq {

class Database;

// The items of test1 in row order; with criteria (the criteria parser's
// grammar) only the items it selects. A malformed criteria string throws
// DbError(BadCriteria) with the parser's message.
std::vector<QuestionRecord> readQuestions(Database& db, const QString& criteria = QString());

// Every row of hiba1 in row order, the placeholder included.
std::vector<FailedItemRecord> readFailedItems(Database& db);

// Items appended to test1, in the order given: each with its running number
// (sorszam), its order key (sorrend2) and, where the letter-run rule asked
// for it, its right filler under another letter; those in `unplaced` (by
// index) have number and key 0 and were not written.
struct AppendedItems {
    std::vector<QuestionRecord> items;
    std::vector<std::size_t> unplaced;
};

// What becomes of items that no order key can take without a run of one
// right letter longer than the rule allows, whatever letter they may have.
enum class UnplacedItems {
    RefuseAll,   // nothing is written
    LeaveOut,    // the others are written
};

// Appends the items to test1 in one transaction, each with the next running
// number and a free order key (OrderKeyPool with `draw`) that keeps the
// letter-run rule in the whole bank, its level and its topic rows
// (LetterRuns::place). Where keys alone cannot keep it, an item's right filler
// changes places with another filler, unless its explanation names an option
// by its letter ("option B", "(C)"), which the move would make false: the
// sentence, the fillers, the solution and the explanation stay true. All
// that is written is on disk when it returns, or nothing: DbError(Refused)
// for a read-only file, a refused row, or no running number left.
AppendedItems appendQuestions(Database& db, std::vector<QuestionRecord> items, const std::function<double()>& draw,
                              UnplacedItems unplaced = UnplacedItems::RefuseAll);

// Whether an explanation speaks of an option by its letter, so that the
// fillers must keep their places.
bool namesAnOptionLetter(const QString& explanation);

} // namespace tq
