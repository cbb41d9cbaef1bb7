#include "itemrows.h"

#include "data/criteria.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/itemidentity.h"
#include "data/letterruns.h"
#include "data/orderkey.h"
#include "data/questionstore.h"
#include "data/sqlutil.h"
#include "data/storednames.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <set>

namespace tq {

namespace {

using namespace stored;

// test1's fields in the order the queries below read and write them.
const std::vector<const char*> kQuestionFields = {number,   level,  sentence,   fillerA,  fillerB,    fillerC,
                                                  fillerD,  solution, answer,   topicGroup, topicKey, orderKey};
const std::vector<const char*> kFailedFields = {guess, sentence, fillerA, fillerB, fillerC, fillerD, solution, answer};

// The columns that files made before explanations, identities and notes
// lack, in the order they follow the fixed fields.
const std::vector<const char*> kLaterFields = {explanation, itemId, fillerNotes};

bool hasColumn(Database& db, const char* table, const char* column)
{
    return db.columns(QLatin1String(table)).contains(QLatin1String(column), Qt::CaseInsensitive);
}

// The fields with the later ones after them, where the table has them.
std::vector<const char*> withLaterFields(Database& db, const char* table, std::vector<const char*> fields)
{
    for (const char* later : kLaterFields)
        if (hasColumn(db, table, later))
            fields.push_back(later);
    return fields;
}

QString fieldList(const std::vector<const char*>& fields)
{
    QStringList quoted;
    for (const char* field : fields)
        quoted << sql::quote(QLatin1String(field));
    return quoted.join(QLatin1String(", "));
}

// The fields to read: the later ones always, as NULL where the table lacks
// them, so that every row has the same width.
QString readList(Database& db, const char* table, const std::vector<const char*>& fields)
{
    QStringList names;
    for (const char* field : fields)
        names << sql::quote(QLatin1String(field));
    for (const char* later : kLaterFields)
        names << (hasColumn(db, table, later) ? sql::quote(QLatin1String(later)) : QStringLiteral("NULL"));
    return names.join(QLatin1String(", "));
}

// The rows of a table in row order (only those `criteria` selects, when
// given), read with one query: a whole bank is read at once.
template <class Record>
std::vector<Record> readRows(Database& db, const char* table, const std::vector<const char*>& fields,
                             const QString& criteria, Record (*fromRow)(const QSqlQuery&))
{
    const QString name = db.tableName(QLatin1String(table));
    sql::Where where;
    if (!criteria.isEmpty()) {
        const CriteriaResult parsed = parseCriteria(criteria, db.columns(name));
        if (const auto* error = std::get_if<CriteriaError>(&parsed))
            throw DbError(DbError::Kind::BadCriteria, error->message);
        where = sql::where(std::get<Criteria>(parsed), db, name);
    }
    QSqlQuery q = sql::prepare(db.connection(),
                               QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY rowid")
                                   .arg(readList(db, table, fields), sql::quote(name),
                                        where.sql.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.sql));
    for (int i = 0; i < where.binds.size(); ++i)
        q.bindValue(i, where.binds.at(i));
    sql::exec(q);
    std::vector<Record> rows;
    while (sql::next(q))
        rows.push_back(fromRow(q));
    q.finish();
    return rows;
}

// A column an older file lacks reads as empty.
QuestionRecord questionFrom(const QSqlQuery& q)
{
    auto text = [&q](int i) { return q.value(i).toString(); };
    return {q.value(0).toInt(), q.value(1).toInt(), text(2),  text(3),  text(4),  text(5),  text(6),
            text(7),            text(8),            text(9),  text(10), q.value(11).toInt(), text(12), text(13),
            notesOfStored(text(14))};
}

FailedItemRecord failedItemFrom(const QSqlQuery& q)
{
    auto text = [&q](int i) { return q.value(i).toString(); };
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8), text(9),
            notesOfStored(text(10))};
}

// The identities in use in test1.
QSet<QString> usedIdentities(Database& db)
{
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL")
                                                    .arg(sql::quote(QLatin1String(itemId)),
                                                         sql::quote(QLatin1String(questionTable))));
    sql::exec(q);
    QSet<QString> used;
    while (sql::next(q))
        used.insert(q.value(0).toString());
    return used;
}

// Puts the right filler under `letter`, where the filler there takes its old
// place: the item asks the same, with the same solution.
void moveRightFiller(QuestionRecord& r, const QString& letter)
{
    const QString letters = QStringLiteral("ABCD");
    const int from = int(letters.indexOf(LetterRuns::letterOf(r.answer)));
    const int to = int(letters.indexOf(letter));
    if (from < 0 || to < 0 || from == to)
        return;
    QString* fillers[] = {&r.a, &r.b, &r.c, &r.d};
    std::swap(*fillers[from], *fillers[to]);
    // A note goes with its filler.
    std::swap(r.notes[std::size_t(from)], r.notes[std::size_t(to)]);
    r.answer = letter;
}

} // namespace

std::vector<QuestionRecord> readQuestions(Database& db, const QString& criteria)
{
    return readRows(db, questionTable, kQuestionFields, criteria, questionFrom);
}

std::vector<FailedItemRecord> readFailedItems(Database& db)
{
    return readRows(db, failedTable, kFailedFields, QString(), failedItemFrom);
}

bool namesAnOptionLetter(const QString& explanation)
{
    // "option B", "answers C and D", "(A)", "B)", a B, C or D standing alone,
    // and an "A" that no article would be ("A is wrong", "A, B").
    static const QRegularExpression letter(QStringLiteral(
        "\\b(?i:option|answer|letter|choice|filler)s?\\s+[A-Da-d]\\b|\\([A-Da-d]\\)|\\b[A-D]\\)"
        "|(?<![\\w'\u2019-])[B-D](?![\\w'\u2019-])|\\bA(?=\\s+(?:is|isn't|was|and|or)\\b|\\s*[,;:/]|\\.?$)"));
    return letter.match(explanation).hasMatch();
}

AppendedItems appendQuestions(Database& db, std::vector<QuestionRecord> items, const std::function<double()>& draw,
                              UnplacedItems unplacedItems)
{
    if (db.isReadOnly())
        throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(db.path()));
    const QString table = sql::quote(db.tableName(QLatin1String(questionTable)));
    AppendedItems out;
    db.beginTransaction();
    try {
        // Numbers and keys are read inside the transaction, so nothing can take them meanwhile.
        int highest = highestRunningNumber(db);
        QSqlQuery read = sql::prepare(db.connection(),
                                      QStringLiteral("SELECT %1 FROM %2")
                                          .arg(fieldList({orderKey, answer, level, topicGroup, topicKey}), table));
        sql::exec(read);
        std::set<int> orderKeys;
        std::vector<LetterRuns::Item> shown;
        while (sql::next(read)) {
            if (read.value(0).isNull())
                continue;
            orderKeys.insert(read.value(0).toInt());
            shown.push_back({read.value(0).toInt(), LetterRuns::letterOf(read.value(1).toString()),
                             read.value(2).toInt(), read.value(3).toString(), read.value(4).toString()});
        }
        read.finish();
        if (kLargestStoredNumber - highest < int(items.size()))
            throw DbError(DbError::Kind::Refused,
                          QStringLiteral("%1 has room for %2 more items only").arg(db.path()).arg(kLargestStoredNumber - highest));
        OrderKeyPool freeKeys(orderKeys, int(items.size()));
        // New keys keep the letter-run rule in every order the screens show.
        LetterRuns runs(shown);
        std::vector<LetterRuns::Item> wanted;
        std::vector<bool> mayMove;
        for (const QuestionRecord& r : items) {
            wanted.push_back(LetterRuns::itemOf(r));
            mayMove.push_back(!namesAnOptionLetter(r.explanation)
                              && std::none_of(r.notes.begin(), r.notes.end(), namesAnOptionLetter));
        }
        const std::vector<std::optional<LetterRuns::Item>> placed = runs.place(wanted, mayMove, freeKeys, draw);
        for (size_t i = 0; i < items.size(); ++i)
            if (!placed[i])
                out.unplaced.push_back(i);
        if (!out.unplaced.empty() && unplacedItems == UnplacedItems::RefuseAll) {
            db.rollback();
            out.items = std::move(items);
            return out;
        }
        const bool explained = std::any_of(items.begin(), items.end(),
                                           [](const QuestionRecord& r) { return !r.explanation.isEmpty(); });
        if (explained)
            addExplanationColumns(db);
        if (std::any_of(items.begin(), items.end(), [](const QuestionRecord& r) { return hasAnyNote(r.notes); }))
            addNotesColumns(db);
        // Every item keeps an identity of its own: one it brings that no item here has, else a new one.
        if (!hasIdentities(db))
            giveIdentities(db, QString());
        QSet<QString> identities = usedIdentities(db);
        const std::vector<const char*> fields = withLaterFields(db, questionTable, kQuestionFields);
        QSqlQuery insert = sql::prepare(db.connection(), QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                                                             .arg(table, fieldList(fields),
                                                                  QStringLiteral(", ?").repeated(int(fields.size()) - 1)));
        for (size_t i = 0; i < items.size(); ++i) {
            if (!placed[i])
                continue;
            QuestionRecord& r = items[i];
            moveRightFiller(r, placed[i]->answer);
            r.number = ++highest;
            r.orderKey = placed[i]->orderKey;
            if (!isValidIdentity(r.identity) || identities.contains(r.identity))
                r.identity = newIdentity();
            identities.insert(r.identity);
            QVariantList values = {r.number, r.level, r.sentence, r.a, r.b, r.c, r.d, r.solution,
                                   r.answer, r.topicGroup, r.topicKey, r.orderKey};
            if (hasColumn(db, questionTable, explanation))
                values << r.explanation;
            values << r.identity;
            if (hasColumn(db, questionTable, fillerNotes))
                values << (hasAnyNote(r.notes) ? QVariant(storedNotes(r.notes)) : QVariant());
            for (int k = 0; k < int(fields.size()); ++k)
                insert.bindValue(k, values.at(k));
            sql::exec(insert, DbError::Kind::Refused);
        }
        insert.finish();
        db.commit();
    } catch (const DbError&) {
        db.rollback();
        throw;
    }
    db.noteWrite();
    out.items = std::move(items);
    return out;
}

} // namespace tq
