#include "gaps.h"

#include <QRegularExpression>
#include <QStringList>

namespace tq {

QString fillGaps(const QString& mondat, const QString& filler)
{
    const int gaps = int(mondat.count(kGap));
    const QStringList parts = gaps > 1 ? filler.split(QStringLiteral(" / ")) : QStringList{filler};
    if (gaps == 0 || parts.size() != gaps)
        return QString();
    QString out = mondat;
    int from = 0;
    for (const QString& part : parts) {
        const int at = int(out.indexOf(kGap, from));
        out.replace(at, kGap.size(), part.trimmed());
        from = at + int(part.trimmed().size());
    }
    return out;
}

QString withStoredGaps(const QString& sentence)
{
    static const QRegularExpression marker(QStringLiteral("\u2026|_{2,}"));
    if (!sentence.contains(QChar(0x2026)) && !sentence.contains(QLatin1String("__")))
        return sentence;
    QString out = sentence;
    return out.replace(marker, kGap);
}

} // namespace tq
