/*
 * Hands the five shell screens to ctx.screens. Each is built with the same AppContext and passed
 * as a unique_ptr, so the registry takes ownership of them.
 */
#include "register.h"

#include "hatter/hatter.h"
#include "howto/form3.h"
#include "lang/lang.h"
#include "mainmenu/tetrasp.h"
#include "sobre/sobre.h"
#include "toolkit/appcontext.h"

#include <memory>

namespace tq {

void registerShellScreens(AppContext& ctx)
{
    ctx.screens.add(std::make_unique<Lang>(ctx));
    ctx.screens.add(std::make_unique<Hatter>(ctx));
    ctx.screens.add(std::make_unique<Sobre>(ctx));
    ctx.screens.add(std::make_unique<Tetrasp>(ctx));
    ctx.screens.add(std::make_unique<Form3>(ctx));
}

} // namespace tq
