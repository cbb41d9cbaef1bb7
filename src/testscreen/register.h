#pragma once

namespace tq {

struct AppContext;

// Registers the Test screen "Test".
void registerTestScreens(AppContext& ctx);

} // namespace tq
