/*
 * Adds one Practice screen, built on the given context, to its screen registry.
 */
#include "register.h"

#include "practicescreen.h"

#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerPracticeScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<PracticeScreen>(ctx));
}

} // namespace tq
