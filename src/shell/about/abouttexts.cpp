#include "abouttexts.h"

#include <QStringList>

namespace tq::shell {

QString authorCredit()
{
    return QStringLiteral("by the Tetraquiz English developers");
}

QString originCredit()
{
    return QStringLiteral("A free program of the Tetraquiz English project");
}

QString reviewerCredit()
{
    return QStringLiteral("A nyelvi anyagot a Tetraquiz English fejlesztői nézték át.");
}

QString infoTitle()
{
    return QStringLiteral("Mi ez?");
}

QString infoMessage()
{
    const QStringList parts = {
        QStringLiteral(
            "Ez a program jelen formájában szabadon másolható, továbbadható és terjeszthető, "
            "de csak ingyenesen; a legfrissebb változata a projekt tárhelyéről tölthető le. "
            "A fejlesztők nem vállalnak felelősséget a telepítés vagy a használat során "
            "keletkező hibákért. A programfájl bármelyik mappába kerülhet, de az adatfájlnak "
            "(a kérdések adatbázisának) mindig a programmal azonos mappában kell lennie. "
            "A programmal és a nyelvi anyaggal kapcsolatos észrevételeket, javaslatokat "
            "szívesen fogadjuk."),
        QStringLiteral("A Tetraquiz English fejlesztői"),
        QStringLiteral("Észrevételeit a projekt hibakövetőjében (issue tracker) jelezheti,"),
        QStringLiteral("tárgyként ezt írva: Tetraquiz English – észrevétel"),
    };
    return parts.join(QLatin1Char('\n'));
}

} // namespace tq::shell
