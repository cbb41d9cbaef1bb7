#include "screen.h"

namespace tq {

Screen::Screen(AppContext& ctx, QString name) : ctx(ctx), name_(std::move(name)) {}

// Only reached at the end of the run: no unload handler, the window just goes.
Screen::~Screen() { delete window_.data(); }

} // namespace tq
