#pragma once

namespace tq {

struct AppContext;

// Adds the database screen "Form1" to the registry.
void registerDatabaseScreens(AppContext& ctx);

} // namespace tq
