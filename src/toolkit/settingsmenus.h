#pragma once

#include <QString>
#include <array>

class QAction;
class QMenu;

namespace tq {

struct AppContext;

// The learner's Speech and Colours submenus: each choice takes effect at
// once and is kept for the learner's next run.
struct SettingsMenus {
    QMenu* speechMenu = nullptr;
    QAction* speakByItselfAction = nullptr;
    QAction* speechSpeedSection = nullptr;
    std::array<QAction*, 3> speechRateActions{};    // slow, moderate, natural
    QMenu* colourSchemeMenu = nullptr;
    std::array<QAction*, 3> schemeActions{};        // system, light, dark
};

SettingsMenus addSettingsMenus(QMenu* menu, AppContext& ctx);
void applySettingsMenuTexts(const SettingsMenus& menus, const AppContext& ctx);

// The scheme the learner's choice and the desktop's wish give, made the
// application's.
void applyChosenScheme(const AppContext& ctx);

} // namespace tq
