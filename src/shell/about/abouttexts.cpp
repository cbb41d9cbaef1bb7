#include "abouttexts.h"
#include "generated/version.h"

#include "text/texttable.h"

namespace tq::shell {

QString authorCredit()
{
    return QStringLiteral("by the Tetraquiz English developers");
}

QString originCredit()
{
    return QStringLiteral("A free program of the Tetraquiz English project");
}

QString infoMessage(int langBase)
{
    return loadText(TextId::AboutInfo, langBase).arg(QStringLiteral(TQ_ISSUES_URL));
}

} // namespace tq::shell
