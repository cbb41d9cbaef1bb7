#include "runningnumbers.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/storednames.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tq {

std::vector<int> readRunningNumbers(Database& db, int highest)
{
    // One fixed statement: the bound limit is the only value that varies.
    QSqlQuery query(db.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 >= 1 AND %1 <= :highest ORDER BY %1")
                      .arg(QLatin1String(stored::number), QLatin1String(stored::questionTable)));
    query.bindValue(QStringLiteral(":highest"), highest);
    if (!query.exec())
        throw DbError(DbError::Kind::Io, query.lastError().text());
    std::vector<int> numbers;
    while (query.next())
        numbers.push_back(query.value(0).toInt());
    return numbers;
}

} // namespace tq
