/*
 * Declares the hook that registers the class report screens.
 */
#pragma once

namespace tq {

struct AppContext;

void registerClassReportScreens(AppContext& ctx);

} // namespace tq
