#include "databaselogic.h"

#include "toolkit/windowutil.h"
#include "data/recordset.h"
#include "data/selections.h"
#include "data/storednames.h"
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
    const std::optional<int> row = topicRowForKeys(topicGroup, topicKey);
    if (!row)
        return QString();
    return withoutAccessKey(loadText(topicTable()[static_cast<size_t>(*row)].textNumber, langBase));
}

int highestRecordNumber(Recordset& byNumber)
{
    if (byNumber.bof() && byNumber.eof())
        return 0;
    byNumber.moveLast();
    return byNumber.field(QString::fromLatin1(stored::number)).toInt();
}

std::set<int> orderKeysInUse(Recordset& table)
{
    std::set<int> used;
    if (table.bof() && table.eof())
        return used;
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        const QVariant key = table.field(QString::fromLatin1(stored::orderKey));
        if (!key.isNull())
            used.insert(key.toInt());
    }
    return used;
}

} // namespace tq
