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
            "keletkező hibákért. Ha az adatfájl (a kérdések adatbázisa) a programmal azonos "
            "mappában van, és ez a mappa írható, a program ott dolgozik; telepített programnál "
            "a felhasználó saját adatmappájában tartott másolaton, amelynek helyét ez az ablak "
            "mutatja. "
            "A programmal és a nyelvi anyaggal kapcsolatos észrevételeket, javaslatokat "
            "szívesen fogadjuk."),
        QStringLiteral("A Tetraquiz English fejlesztői"),
        QStringLiteral("Észrevételeit a projekt hibakövetőjében (issue tracker) jelezheti,"),
        QStringLiteral("tárgyként ezt írva: Tetraquiz English – észrevétel"),
    };
    return parts.join(QLatin1Char('\n'));
}

} // namespace tq::shell
