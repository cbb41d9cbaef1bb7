#pragma once

namespace tq {

struct AppContext;

// Registers the failed-items review screen "Review".
void registerReviewScreens(AppContext& ctx);

} // namespace tq
