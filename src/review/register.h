#pragma once

namespace tq {

struct AppContext;

// Registers the failed-items review screen "Review" and the due review
// "DueReview", the main menu's Review task.
void registerReviewScreens(AppContext& ctx);

} // namespace tq
