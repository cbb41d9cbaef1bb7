#pragma once

#include "data/orderkey.h"

#include <QString>
#include <set>

namespace tq {

// The database screen's title word: "Database" for English, and its
// Hungarian, Spanish and French forms; empty for any other language base.
QString databaseScreenTitle(int langBase);

// Program title (always the English block's wording), "  ----  ", title word.
QString databaseWindowCaption(int langBase);

// Topic label text for a record's key pair, as the label shows it; empty
// when no topic row matches.
QString topicLabelText(const QString& topicGroup, const QString& topicKey, int langBase);

} // namespace tq
