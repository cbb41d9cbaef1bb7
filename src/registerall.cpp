/*
 * Registers each feature area's screens with the context in turn. The calls run in the order
 * listed, from the shell screens first to the class report screens last.
 */
#include "shell/register.h"

#include "classreport/register.h"
#include "database/register.h"
#include "practice/register.h"
#include "progress/register.h"
#include "review/register.h"
#include "testscreen/register.h"

namespace tq {

void registerAllScreens(AppContext& ctx)
{
    registerShellScreens(ctx);
    registerPracticeScreens(ctx);
    registerTestScreens(ctx);
    registerReviewScreens(ctx);
    registerDatabaseScreens(ctx);
    registerProgressScreens(ctx);
    registerClassReportScreens(ctx);
}

} // namespace tq
