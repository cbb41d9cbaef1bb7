#include "startnotices.h"

#include "toolkit/appcontext.h"

namespace tq::shell {

void tellStartNotices(AppContext& ctx, QWidget* parent)
{
    // Taken out first: a notice is told once even if telling it opens the main menu again.
    const auto notices = std::move(ctx.state.startNotices);
    ctx.state.startNotices.clear();
    for (const auto& notice : notices)
        ctx.services.messageBox(parent, notice(ctx.state.langBase), Information, ctx.text(TextId::ProgramName));
}

} // namespace tq::shell
