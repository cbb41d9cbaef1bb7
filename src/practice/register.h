#pragma once

namespace tq {

struct AppContext;

// Adds the Practice screen "Practice" to the context's screen registry.
void registerPracticeScreens(AppContext& ctx);

} // namespace tq
