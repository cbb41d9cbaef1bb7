/*
 * Adds one DatabaseScreen, built with the shared context, to the context's screen registry.
 */
#include "register.h"

#include "databasescreen.h"

#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerDatabaseScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<DatabaseScreen>(ctx));
}

} // namespace tq
