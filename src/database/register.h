#pragma once

namespace tq {

struct AppContext;

// Adds the database screen "Database" to the registry.
void registerDatabaseScreens(AppContext& ctx);

} // namespace tq
