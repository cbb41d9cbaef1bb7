#include "register.h"

#include "spgyak.h"

#include "app/toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerPracticeScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<Spgyak>(ctx));
}

} // namespace tq
