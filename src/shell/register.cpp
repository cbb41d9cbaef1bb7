/*
 * Adds the shell's five screens to ctx.screens, then names HowTo as the help screen and Background
 * as the backdrop.
 */
#include "register.h"

#include "shell/background/backgroundscreen.h"
#include "shell/howto/howtoscreen.h"
#include "shell/language/languagescreen.h"
#include "shell/mainmenu/mainmenuscreen.h"
#include "shell/about/aboutscreen.h"
#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerShellScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<LanguageScreen>(ctx));
    ctx.screens.add(std::make_unique<BackgroundScreen>(ctx));
    ctx.screens.add(std::make_unique<AboutScreen>(ctx));
    ctx.screens.add(std::make_unique<MainMenuScreen>(ctx));
    ctx.screens.add(std::make_unique<HowToScreen>(ctx));
    // The help and backdrop screens are chosen by screen name, not by object.
    ctx.screens.setHelpScreen(QStringLiteral("HowTo"));
    ctx.screens.setBackdropScreen(QStringLiteral("Background"));
}

} // namespace tq
