#include "runningnumbers.h"

#include "data/database.h"
#include "data/sqlutil.h"
#include "data/storednames.h"

namespace tq {

std::vector<int> readRunningNumbers(Database& db, int highest)
{
    // One fixed statement: the bound limit is the only value that varies.
    QSqlQuery query = sql::prepare(
        db.connection(), QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 >= 1 AND %1 <= :highest ORDER BY %1")
                             .arg(QLatin1String(stored::number), QLatin1String(stored::questionTable)));
    query.bindValue(QStringLiteral(":highest"), highest);
    sql::exec(query);
    std::vector<int> numbers;
    while (sql::next(query))
        numbers.push_back(query.value(0).toInt());
    return numbers;
}

} // namespace tq
