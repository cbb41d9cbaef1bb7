/*
 * Finds the current running number of the item a failed-items row was logged from. It looks the
 * item up by its stored identity when both the row and the question table have one. Otherwise it
 * matches the row's solution, right letter and sentence against the items.
 */
#include "itemlookup.h"

#include "database.h"
#include "sqlutil.h"
#include "storednames.h"

namespace tq {

std::optional<int> itemNumberOf(Database& db, const FailedItemRecord& failed)
{
    // A row logged with its item's identity finds the item wherever it is numbered now.
    if (!failed.itemId.isEmpty()
        && db.columns(QLatin1String(stored::questionTable)).contains(QLatin1String(stored::itemId), Qt::CaseInsensitive)) {
        QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                                        .arg(QLatin1String(stored::number),
                                                             QLatin1String(stored::questionTable),
                                                             QLatin1String(stored::itemId)));
        q.bindValue(0, failed.itemId);
        sql::exec(q);
        if (sql::next(q))
            return q.value(0).toInt();
        // An identity that no item holds gives none at once, without trying the content match.
        return std::nullopt;
    }
    QSqlQuery q = sql::prepare(db.connection(),
                               QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %5 = ? ORDER BY %1")
                                   .arg(QLatin1String(stored::number), QLatin1String(stored::sentence),
                                        QLatin1String(stored::questionTable), QLatin1String(stored::solution),
                                        QLatin1String(stored::answer)));
    q.bindValue(0, failed.solution);
    q.bindValue(1, failed.answer);
    sql::exec(q);
    std::optional<int> found;
    // Rows come in number order, so the lowest-numbered match wins. The stored sentence goes
    // through shownValue, so a long sentence matches its shortened form, and a leading blank is
    // allowed as a random test logs it.
    while (!found && sql::next(q)) {
        const QString shown = shownValue(q.value(1).toString());
        if (failed.sentence == shown || failed.sentence == QLatin1Char(' ') + shown)
            found = q.value(0).toInt();
    }
    q.finish();
    return found;
}

} // namespace tq
