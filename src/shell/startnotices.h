#pragma once

class QWidget;

namespace tq {
struct AppContext;
}

namespace tq::shell {

// Tells the learner, in the working language, what start-up left to tell
// (AppState::startNotices), each once, and forgets it.
void tellStartNotices(AppContext& ctx, QWidget* parent);

} // namespace tq::shell
