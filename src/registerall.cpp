#include "shell/register.h"

#ifdef TQ_HAVE_PRACTICE
#include "practice/register.h"
#endif
#ifdef TQ_HAVE_TESTSCREEN
#include "testscreen/register.h"
#endif
#ifdef TQ_HAVE_REVIEW
#include "review/register.h"
#endif
#ifdef TQ_HAVE_DATABASE
#include "database/register.h"
#endif
#ifdef TQ_HAVE_PROGRESS
#include "progress/register.h"
#endif

namespace tq {

void registerAllScreens(AppContext& ctx)
{
    registerShellScreens(ctx);
#ifdef TQ_HAVE_PRACTICE
    registerPracticeScreens(ctx);
#endif
#ifdef TQ_HAVE_TESTSCREEN
    registerTestScreens(ctx);
#endif
#ifdef TQ_HAVE_REVIEW
    registerReviewScreens(ctx);
#endif
#ifdef TQ_HAVE_DATABASE
    registerDatabaseScreens(ctx);
#endif
#ifdef TQ_HAVE_PROGRESS
    registerProgressScreens(ctx);
#endif
}

} // namespace tq
