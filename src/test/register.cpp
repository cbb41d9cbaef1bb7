/*
 * Adds one Sptest screen, built on the given context, to the context's screens.
 */
#include "register.h"

#include "sptest.h"

#include "app/toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerTestScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<Sptest>(ctx));
}

} // namespace tq
