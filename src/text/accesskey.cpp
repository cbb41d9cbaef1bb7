/*
 * Reads and strips the '&' access-key marker of captions, where '&&' stands for one literal '&';
 * asValueLabel builds on withoutAccessKey to turn a menu caption into a label ending in a colon.
 */
#include "accesskey.h"

namespace tq {

QString withoutAccessKey(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // ++i steps past the marker so that the next character, even a second '&', is copied as
        // text; a lone '&' at the end is dropped.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        plain += caption[i];
    }
    return plain;
}

QChar accessKeyOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        ++i;
        if (caption[i] != QLatin1Char('&'))
            return caption[i].toUpper();
    }
    return {};
}

QString asValueLabel(const QString& menuCaption)
{
    QString label = withoutAccessKey(menuCaption).trimmed();
    while (label.endsWith(QLatin1Char('.')) || label.endsWith(QChar(0x2026)))
        label.chop(1);
    // The second trim removes the space left before the dots: "&Comment ..." gives "Comment:".
    return label.trimmed() + QLatin1Char(':');
}

} // namespace tq
