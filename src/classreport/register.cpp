/*
 * Adds the class report window to the application's screens.
 */
#include "register.h"

#include "classscreen.h"

#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerClassReportScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<ClassScreen>(ctx));
}

} // namespace tq
