/*
 * Adds the single Progress window to the app context's screens.
 */
#include "register.h"

#include "progressscreen.h"

#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerProgressScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<ProgressScreen>(ctx));
}

} // namespace tq
