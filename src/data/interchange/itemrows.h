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

// Appends the items to test1 in one transaction, each with the next running
// number (sorszam) and a free order key (OrderKeyPool with `draw`) that keeps
// the letter-run rule in the whole bank, its level and its topic rows
// (LetterRuns), and returns
// them as stored. All are on disk when it returns, or none: DbError(Refused)
// for a read-only file, a refused row, or no running number left.
std::vector<QuestionRecord> appendQuestions(Database& db, std::vector<QuestionRecord> items,
                                            const std::function<double()>& draw);

} // namespace tq
