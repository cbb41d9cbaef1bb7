#include "interchange.h"

namespace tq::interchange {

namespace {

const char* const kFormatNames[] = {"gift", "aiken", "csv", "bank"};

} // namespace

QString formatName(Format format)
{
    return QLatin1String(kFormatNames[int(format)]);
}

std::optional<Format> formatNamed(const QString& name)
{
    for (int i = 0; i < 4; ++i)
        if (name.compare(QLatin1String(kFormatNames[i]), Qt::CaseInsensitive) == 0)
            return Format(i);
    return std::nullopt;
}

QString noteText(const QString& fileName, const Note& note)
{
    if (note.line <= 0)
        return QStringLiteral("%1: %2").arg(fileName, note.message);
    return QStringLiteral("%1:%2: %3").arg(fileName).arg(note.line).arg(note.message);
}

} // namespace tq::interchange
