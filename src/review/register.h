#pragma once

namespace tq {

struct AppContext;

// Registers the failed-items review screen "Hibatst".
void registerReviewScreens(AppContext& ctx);

} // namespace tq
