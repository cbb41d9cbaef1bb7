#pragma once

#include "questionstore.h"

#include <optional>

namespace tq {

class Database;

// The running number of the item a failed-items row was logged from: the
// item with the row's identity where the row keeps one; else the first item (lowest number) with the row's solution and right letter whose
// sentence is the row's, as stored or as a random test showed it (after one
// blank). None when the bank no longer holds such an item. hiba1 keeps no
// number, so this is how a new try in the review reaches the item's memory.
std::optional<int> itemNumberOf(Database& db, const FailedItemRecord& failed);

} // namespace tq
