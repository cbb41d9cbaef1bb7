/*
 * Adds the failed-items review screen and the due review screen to the context's screens.
 */
#include "register.h"

#include "duereviewscreen.h"
#include "reviewscreen.h"

#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerReviewScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<ReviewScreen>(ctx));
    ctx.screens.add(std::make_unique<DueReviewScreen>(ctx));
}

} // namespace tq
