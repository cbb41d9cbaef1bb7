/*
 * Counts, fills and normalizes the "..." gaps of stored sentences. gapCount scans from the left
 * without overlap. fillGaps and fillerParts both split a filler on " / " only when the sentence
 * has more than one gap.
 */
#include "gaps.h"

#include <QRegularExpression>
#include <QStringList>

namespace tq {

namespace {

const QString kPartSeparator = QStringLiteral(" / ");

} // namespace

int gapCount(const QString& mondat)
{
    int count = 0;
    // Each search resumes past the whole match, so "...." counts one gap and "......" counts two.
    for (qsizetype at = mondat.indexOf(kGap); at >= 0; at = mondat.indexOf(kGap, at + kGap.size()))
        ++count;
    return count;
}

int fillerParts(const QString& mondat, const QString& filler)
{
    return gapCount(mondat) > 1 ? int(filler.split(kPartSeparator).size()) : 1;
}

QString fillGaps(const QString& mondat, const QString& filler)
{
    const int gaps = gapCount(mondat);
    const QStringList parts = gaps > 1 ? filler.split(kPartSeparator) : QStringList{filler};
    // No gap, or a part count that differs from the gap count, gives an empty string: two gaps and
    // the filler "a" give "".
    if (gaps == 0 || parts.size() != gaps)
        return QString();
    QString out = mondat;
    qsizetype from = 0;
    for (const QString& part : parts) {
        // The search starts after the previously inserted part, so a "..." inside a filler is
        // never taken for a gap.
        const qsizetype at = out.indexOf(kGap, from);
        out.replace(at, kGap.size(), part.trimmed());
        from = at + part.trimmed().size();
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
