/*
 * Adds one TestScreen, built on the given context, to the context's screen list.
 */
#include "register.h"

#include "testscreen.h"

#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerTestScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<TestScreen>(ctx));
}

} // namespace tq
