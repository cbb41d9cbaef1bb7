#pragma once

namespace tq {

struct AppContext;

// Registers the Progress window "Progress".
void registerProgressScreens(AppContext& ctx);

} // namespace tq
