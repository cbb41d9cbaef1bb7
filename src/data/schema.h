#pragma once

#include "questionstore.h"

#include <QString>
#include <vector>

namespace tq {

// Writes a new question database file with tables test1 and hiba1, their
// indexes and the given rows, in one transaction. Only the bank tool and test
// fixtures make files; the program never does. Refuses (DbError Open) to
// overwrite an existing file; a refused row (duplicate key, number out of
// range) throws DbError(Refused) and leaves no file behind.
void createQuestionDatabase(const QString& path, const std::vector<QuestionRecord>& items = {},
                            const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()});

} // namespace tq
