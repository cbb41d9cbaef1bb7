#include "itemrows.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/orderkey.h"
#include "data/recordset.h"
#include "data/sqlutil.h"
#include "data/storednames.h"

#include <algorithm>
#include <set>

namespace tq {

namespace {

QString text(const Recordset& set, const char* field)
{
    return set.field(QLatin1String(field)).toString();
}

QuestionRecord questionAt(const Recordset& set)
{
    QuestionRecord r;
    r.number = set.field(QLatin1String(stored::number)).toInt();
    r.level = set.field(QLatin1String(stored::level)).toInt();
    r.sentence = text(set, stored::sentence);
    r.a = text(set, stored::fillerA);
    r.b = text(set, stored::fillerB);
    r.c = text(set, stored::fillerC);
    r.d = text(set, stored::fillerD);
    r.solution = text(set, stored::solution);
    r.answer = text(set, stored::answer);
    r.topicGroup = text(set, stored::topicGroup);
    r.topicKey = text(set, stored::topicKey);
    r.orderKey = set.field(QLatin1String(stored::orderKey)).toInt();
    return r;
}

FailedItemRecord failedItemAt(const Recordset& set)
{
    FailedItemRecord r;
    r.guess = text(set, stored::guess);
    r.sentence = text(set, stored::sentence);
    r.a = text(set, stored::fillerA);
    r.b = text(set, stored::fillerB);
    r.c = text(set, stored::fillerC);
    r.d = text(set, stored::fillerD);
    r.solution = text(set, stored::solution);
    r.answer = text(set, stored::answer);
    return r;
}

constexpr int kHighestNumber = 32767;   // sorszam is a signed 16-bit number

} // namespace

std::vector<QuestionRecord> readQuestions(Database& db, const QString& criteria)
{
    std::unique_ptr<Recordset> set = db.createSnapshot(QLatin1String(stored::questionTable));
    if (!criteria.isEmpty()) {
        set->setFilter(criteria);
        set = set->createSnapshot();
    }
    std::vector<QuestionRecord> items;
    for (; !set->eof(); set->moveNext())
        items.push_back(questionAt(*set));
    return items;
}

std::vector<FailedItemRecord> readFailedItems(Database& db)
{
    std::unique_ptr<Recordset> set = db.createSnapshot(QLatin1String(stored::failedTable));
    std::vector<FailedItemRecord> rows;
    for (; !set->eof(); set->moveNext())
        rows.push_back(failedItemAt(*set));
    return rows;
}

bool isPlaceholder(const FailedItemRecord& row)
{
    return row.guess == QLatin1String("0") && row.sentence.isEmpty();
}

std::vector<QuestionRecord> appendQuestions(Database& db, std::vector<QuestionRecord> items,
                                            const std::function<double()>& draw)
{
    if (db.isReadOnly())
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(db.path()));
    const QString table = sql::quote(db.tableName(QLatin1String(stored::questionTable)));
    db.beginTransaction();
    try {
        // Numbers are read inside the transaction, so nothing can take them meanwhile.
        QSqlQuery read = sql::prepare(db.connection(), QStringLiteral("SELECT %1, %2 FROM %3")
                                                           .arg(QLatin1String(stored::number),
                                                                QLatin1String(stored::orderKey), table));
        sql::exec(read);
        int highest = 0;
        std::set<int> orderKeys;
        while (read.next()) {
            highest = std::max(highest, read.value(0).toInt());
            if (!read.value(1).isNull())
                orderKeys.insert(read.value(1).toInt());
        }
        read.finish();
        OrderKeyPool freeKeys(orderKeys);
        if (kHighestNumber - highest < int(items.size()))
            throw DbError(DbError::Kind::Refused,
                          QStringLiteral("%1 has room for %2 more items only").arg(db.path()).arg(kHighestNumber - highest));
        QStringList fields;
        for (const char* name : {stored::number, stored::level, stored::sentence, stored::fillerA, stored::fillerB,
                                 stored::fillerC, stored::fillerD, stored::solution, stored::answer,
                                 stored::topicGroup, stored::topicKey, stored::orderKey})
            fields << sql::quote(QLatin1String(name));
        QSqlQuery insert = sql::prepare(db.connection(), QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                                                             .arg(table, fields.join(QLatin1String(", ")),
                                                                  QStringLiteral(", ?").repeated(fields.size() - 1)));
        for (QuestionRecord& r : items) {
            r.number = ++highest;
            r.orderKey = freeKeys.draw(draw());
            const QVariantList values = {r.number, r.level, r.sentence, r.a, r.b, r.c, r.d, r.solution,
                                         r.answer, r.topicGroup, r.topicKey, r.orderKey};
            for (int i = 0; i < values.size(); ++i)
                insert.bindValue(i, values.at(i));
            sql::exec(insert, DbError::Kind::Refused);
        }
        insert.finish();
        db.commit();
    } catch (const DbError&) {
        db.rollback();
        throw;
    }
    db.noteWrite();
    return items;
}

} // namespace tq
