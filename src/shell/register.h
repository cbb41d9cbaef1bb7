#pragma once

namespace tq {

struct AppContext;

// Registers lang, hatter, sobre, MainMenuScreen and HowToScreen.
void registerShellScreens(AppContext& ctx);
// The shell's screens and every task screen built into this program.
void registerAllScreens(AppContext& ctx);

} // namespace tq
