#include "sourcetext.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace tq::interchange {

DecodedText decodeSource(const QByteArray& bytes)
{
    DecodedText out;
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QStringDecoder decoder(QStringDecoder::Utf8);
    out.text = decoder.decode(body);
    if (!decoder.hasError() && !body.contains('\0'))
        return out;
    // Something is wrong: find the lines, so that the rest still reads.
    out.text.clear();
    const QList<QByteArray> lines = body.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        decoder.resetState();
        const QString line = decoder.decode(lines.at(i));
        if (decoder.hasError())
            out.badLines.push_back({i + 1, QStringLiteral("the line is not valid UTF-8 text")});
        else if (lines.at(i).contains('\0'))
            out.badLines.push_back({i + 1, QStringLiteral("the line holds a NUL character")});
        if (i > 0)
            out.text += QLatin1Char('\n');
        out.text += line;
    }
    return out;
}

QStringList sourceLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

int characterCount(const QString& text)
{
    int count = 0;
    for (const QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

std::optional<Format> guessFormat(const QString& fileName, const QString& text)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("gift"))
        return Format::Gift;
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    static const QRegularExpression bankLine(QStringLiteral("^\\s*sorszam\\s*:"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression aikenLine(QStringLiteral("^\\s*ANSWER\\s*:"), QRegularExpression::MultilineOption);
    if (bankLine.match(text).hasMatch())
        return Format::Bank;
    if (aikenLine.match(text).hasMatch())
        return Format::Aiken;
    if (text.contains(QLatin1Char('{')))
        return Format::Gift;
    return std::nullopt;
}

} // namespace tq::interchange
