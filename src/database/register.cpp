#include "register.h"

#include "form1.h"

#include "app/toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerDatabaseScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<Form1>(ctx));
}

} // namespace tq
