/*
 * Turns a language base into the database screen's title word and window caption, and a record's
 * two topic keys into the topic label's text.
 */
#include "databaselogic.h"

#include "toolkit/windowutil.h"
#include "data/selections.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <optional>

namespace tq {

QString databaseScreenTitle(int langBase)
{
    switch (langBase) {
    case English: return QStringLiteral("Database");
    case Hungarian: return QStringLiteral("Adatbázis");
    case Spanish: return QStringLiteral("Base de datos");
    case French: return QStringLiteral("Base de données");
    default: return QString();
    }
}

QString databaseWindowCaption(int langBase)
{
    return taskWindowCaption(databaseScreenTitle(langBase));
}

QString topicLabelText(const QString& topicGroup, const QString& topicKey, int langBase)
{
    // topicRowForKeys finds the topic table row for the key pair; that row's caption is loaded for
    // the language base and stripped of its access-key mark.
    const std::optional<int> row = topicRowForKeys(topicGroup, topicKey);
    if (!row)
        return QString();
    return withoutAccessKey(loadText(topicTable()[static_cast<size_t>(*row)].caption, langBase));
}

} // namespace tq
