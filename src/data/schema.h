#pragma once

#include "questionstore.h"

#include <QString>
#include <optional>
#include <vector>

namespace tq {

// Writes a new question database file with tables test1 and hiba1, their
// indexes and the given rows, in one transaction. Only the bank tool and test
// fixtures make files; the program never does. Refuses (DbError Open) to
// overwrite an existing file; a refused row (duplicate key, number out of
// range) throws DbError(Refused) and leaves no file behind. With an edition,
// the file records it (bankedition.h) and counts every item as shipped;
// without one it is made as files were before editions existed. Items keep
// the identities they carry (none where empty); with `bankId` the file
// records the bank's identity (itemidentity.h).
void createQuestionDatabase(const QString& path, const std::vector<QuestionRecord>& items = {},
                            const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()},
                            std::optional<int> edition = std::nullopt, const QString& bankId = QString());

} // namespace tq
