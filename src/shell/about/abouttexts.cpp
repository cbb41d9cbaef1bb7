/*
 * Fills the About information text's placeholder with the issue-report location from the generated
 * version header.
 */
#include "abouttexts.h"
#include "generated/version.h"

#include "text/texttable.h"

namespace tq::shell {

QString infoMessage(int langBase)
{
    return loadText(TextId::AboutInfo, langBase).arg(QStringLiteral(TQ_ISSUES_URL));
}

} // namespace tq::shell
