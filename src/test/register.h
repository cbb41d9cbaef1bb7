#pragma once

namespace tq {

struct AppContext;

// Registers the Test screen "Sptest".
void registerTestScreens(AppContext& ctx);

} // namespace tq
