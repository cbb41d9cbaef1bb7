#pragma once

namespace tq {

struct AppContext;

// Registers the language, background, About, main menu and How-to screens;
// F1 opens the How-to from every window.
void registerShellScreens(AppContext& ctx);
// The shell's screens and every task screen built into this program.
void registerAllScreens(AppContext& ctx);

} // namespace tq
