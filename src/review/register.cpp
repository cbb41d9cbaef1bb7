#include "register.h"

#include "hibatst.h"

#include "app/toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerReviewScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<Hibatst>(ctx));
}

} // namespace tq
