/*
 * Reads and writes the question bank's items and the failed-items log through the Database
 * wrapper. It maps rows to QuestionRecord and FailedItemRecord, putting NULL in place of columns
 * that older files lack. It answers questions about running numbers with single index-backed
 * queries. The log's first row is kept as a placeholder that the review skips, so writes add one
 * to an empty log and clearing keeps it. Statements run on every draw come from the database's
 * query cache; the others are prepared per call.
 */
#include "questionstore.h"

#include "database.h"
#include "dberror.h"
#include "recordset.h"
#include "sqlutil.h"

#include <algorithm>

namespace tq {

const std::array<DatabaseSlot, 4>& databaseList()
{
    // Four fixed slots numbered 1 to 4 in order, each with its labels and file name; databaseSlot
    // indexes this array by number minus one.
    static const std::array<DatabaseSlot, 4> list = {{
        {1, QStringLiteral("&Alap"), QStringLiteral("Alap"), QStringLiteral("Alap"), QStringLiteral("en_data1.mdb")},
        {2, QStringLiteral("&Bővítés"), QStringLiteral("Bővítés"), QStringLiteral("Bővítés"),
         QStringLiteral("antest1d.mdb")},
        {3, QStringLiteral("V&M"), QStringLiteral("Varnelli Mirella"), QStringLiteral("Varnelli M."),
         QStringLiteral("en_data2.mdb")},
        {4, QStringLiteral("&Egyéb"), QStringLiteral("Vegyes"), QStringLiteral("Vegyes"), QStringLiteral("en_data3.mdb")},
    }};
    return list;
}

const DatabaseSlot& databaseSlot(int slot)
{
    // A slot outside 1..4 falls back to the first one.
    const int index = (slot >= 1 && slot <= 4) ? slot - 1 : 0;
    return databaseList()[size_t(index)];
}

QString storedNotes(const FillerNotes& notes)
{
    // Notes with no text store as empty text, not as a string of bare separators.
    if (!hasAnyNote(notes))
        return QString();
    return QStringList(notes.begin(), notes.end()).join(QLatin1Char('\n'));
}

FillerNotes notesOfStored(const QString& stored)
{
    FillerNotes notes;
    const QStringList lines = stored.split(QLatin1Char('\n'));
    // Missing lines leave their notes empty, lines past the fourth are ignored, and each note is
    // trimmed.
    for (int k = 0; k < 4 && k < lines.size(); ++k)
        notes[std::size_t(k)] = lines.at(k).trimmed();
    return notes;
}

bool hasAnyNote(const FillerNotes& notes)
{
    return std::any_of(notes.begin(), notes.end(), [](const QString& note) { return !note.isEmpty(); });
}

QString shownValue(const QString& stored)
{
    if (stored.size() <= kLongestValue)
        return stored;
    // Text longer than kLongestValue is cut at that length and an ellipsis is added, so the shown
    // value is one character over the limit.
    return stored.left(kLongestValue) + QChar(0x2026);
}

FailedItemRecord placeholderFailedItem()
{
    FailedItemRecord r;
    // Guess "0" with every text field empty is the form isPlaceholder recognises.
    r.guess = QStringLiteral("0");
    r.sentence = r.a = r.b = r.c = r.d = r.solution = r.answer = r.explanation = QLatin1String("");
    return r;
}

bool failedItemsTableEmpty(Database& db)
{
    const QString table = sql::quote(db.tableName(QString::fromLatin1(stored::failedTable)));
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table));
    sql::exec(q);
    const bool empty = !sql::next(q);
    q.finish();
    return empty;
}

bool isPlaceholder(const FailedItemRecord& row)
{
    // A row that carries any note is never taken for the placeholder, even when all else matches.
    return row.guess == QLatin1String("0") && row.sentence.isEmpty() && row.a.isEmpty() && row.b.isEmpty()
           && row.c.isEmpty() && row.d.isEmpty() && row.solution.isEmpty() && row.answer.isEmpty()
           && row.explanation.isEmpty() && !hasAnyNote(row.notes);
}

FailedItemRecord failedItemOf(const Recordset& row)
{
    const auto text = [&row](const char* field) { return row.field(QLatin1String(field)).toString(); };
    // Older logs may lack these three columns; the record then carries empty values for them.
    const bool explained = row.hasField(QLatin1String(stored::explanation));
    const bool identified = row.hasField(QLatin1String(stored::itemId));
    const bool noted = row.hasField(QLatin1String(stored::fillerNotes));
    return {text(stored::guess),    text(stored::sentence), text(stored::fillerA),  text(stored::fillerB),
            text(stored::fillerC),  text(stored::fillerD),  text(stored::solution), text(stored::answer),
            explained ? text(stored::explanation) : QString(), identified ? text(stored::itemId) : QString(),
            noted ? notesOfStored(text(stored::fillerNotes)) : FillerNotes{}};
}

QuestionRecord questionOf(const Recordset& row, QuestionFields fields)
{
    const auto value = [&row](const char* field) {
        return row.hasField(QLatin1String(field)) ? row.field(QLatin1String(field)) : QVariant();
    };
    // AsStored reads every field as found. Any other mode throws DbError(Io) when number, right
    // letter or solution is null, and Shown requires the level as well.
    const bool shown = fields != QuestionFields::AsStored;
    const bool levelRequired = fields == QuestionFields::Shown;
    const auto required = [&value, shown](const char* field) {
        const QVariant v = value(field);
        if (shown && v.isNull())
            throw DbError(DbError::Kind::Io, QStringLiteral("missing value"));
        return v;
    };
    QuestionRecord q;
    q.number = required(stored::number).toInt();
    q.answer = required(stored::answer).toString();
    q.solution = required(stored::solution).toString();
    q.level = (levelRequired ? required(stored::level) : value(stored::level)).toInt();
    q.sentence = value(stored::sentence).toString();
    q.a = value(stored::fillerA).toString();
    q.b = value(stored::fillerB).toString();
    q.c = value(stored::fillerC).toString();
    q.d = value(stored::fillerD).toString();
    q.topicGroup = value(stored::topicGroup).toString();
    q.topicKey = value(stored::topicKey).toString();
    // A missing column reads as a null QVariant, which turns into 0 or empty text.
    q.orderKey = value(stored::orderKey).toInt();
    q.explanation = value(stored::explanation).toString();
    q.identity = value(stored::itemId).toString();
    q.notes = notesOfStored(value(stored::fillerNotes).toString());
    return q;
}

std::vector<int> readRunningNumbers(Database& db)
{
    // One row that joins the numbers with commas: Qt's cost per row would make
    // reading thirty thousand numbers most of the first draw's time. One fixed
    // statement: the 16-bit limit is the only value that varies.
    QSqlQuery query = sql::prepare(
        db.connection(),
        QStringLiteral("SELECT group_concat(%1) FROM (SELECT DISTINCT %1 FROM %2 WHERE %1 >= 1 AND %1 <= :highest)")
            .arg(QLatin1String(stored::number), QLatin1String(stored::questionTable)));
    query.bindValue(QStringLiteral(":highest"), kLargestStoredNumber);
    sql::exec(query);
    std::vector<int> numbers;
    // group_concat gives one text for all distinct numbers in 1..kLargestStoredNumber. For none it
    // gives null, which reads as empty text and splits into nothing.
    if (sql::next(query)) {
        const QString joined = query.value(0).toString();
        for (const QStringView text : QStringView(joined).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool whole = false;
            const int number = text.toInt(&whole);
            // A number stored as a real reads as the engine reads any real.
            numbers.push_back(whole ? number : QVariant(text.toDouble()).toInt());
        }
    }
    query.finish();
    // group_concat promises no order, so the numbers are sorted unless they already came
    // ascending; DISTINCT keeps duplicates out.
    if (!std::is_sorted(numbers.begin(), numbers.end()))
        std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool hasAnyItem(Database& db)
{
    const QString table = sql::quote(db.tableName(QString::fromLatin1(stored::questionTable)));
    // LIMIT 1 makes this one row step whatever the bank's size.
    QSqlQuery& q = db.cachedQuery(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table));
    sql::exec(q);
    const bool any = sql::next(q);
    q.finish();
    return any;
}

bool hasExplanationColumn(Database& db)
{
    return db.columns(QLatin1String(stored::questionTable)).contains(QLatin1String(stored::explanation), Qt::CaseInsensitive);
}

void addExplanationColumns(Database& db)
{
    const QString column = QString::fromLatin1(stored::explanation);
    // Both the question table and the failed-items table get the column, each only where it is
    // missing, so the call may be repeated safely on a file that has it.
    for (const char* table : {stored::questionTable, stored::failedTable})
        if (!db.columns(QLatin1String(table)).contains(column, Qt::CaseInsensitive))
            db.addTextColumn(QLatin1String(table), column);
}

bool hasNotesColumn(Database& db)
{
    return db.columns(QLatin1String(stored::questionTable)).contains(QLatin1String(stored::fillerNotes), Qt::CaseInsensitive);
}

void addNotesColumns(Database& db)
{
    const QString column = QString::fromLatin1(stored::fillerNotes);
    for (const char* table : {stored::questionTable, stored::failedTable})
        if (!db.columns(QLatin1String(table)).contains(column, Qt::CaseInsensitive))
            db.addTextColumn(QLatin1String(table), column);
}

namespace {

// The fields an item is read with, in the order the statements below name them.
const char* const kItemFields[] = {stored::number,   stored::answer,     stored::solution, stored::level,
                                   stored::sentence, stored::fillerA,    stored::fillerB,  stored::fillerC,
                                   stored::fillerD,  stored::topicGroup, stored::topicKey, stored::orderKey,
                                   stored::explanation};

// "SELECT <the item's fields> FROM test1 <rest>", with or without the
// explanation, which files made before it lack.
QString numberColumn() { return sql::quote(QLatin1String(stored::number)); }

// The optional columns an item is read with: files made before explanations
// and identities lack them.
struct ItemColumns {
    bool explained = false;
    bool identified = false;
    bool noted = false;
};

ItemColumns itemColumns(Database& db)
{
    // Column names are matched without regard to case.
    const QStringList columns = db.columns(QLatin1String(stored::questionTable));
    return {columns.contains(QLatin1String(stored::explanation), Qt::CaseInsensitive),
            columns.contains(QLatin1String(stored::itemId), Qt::CaseInsensitive),
            columns.contains(QLatin1String(stored::fillerNotes), Qt::CaseInsensitive)};
}

QString itemStatement(ItemColumns with, const QString& rest)
{
    QStringList names;
    // The first twelve fields come from kItemFields. The last three are the optional columns, each
    // replaced by NULL where missing, so every statement yields fifteen columns at the fixed
    // positions readItem reads.
    for (int k = 0; k < 12; ++k)
        names << sql::quote(QLatin1String(kItemFields[k]));
    names << (with.explained ? sql::quote(QLatin1String(stored::explanation)) : QStringLiteral("NULL"));
    names << (with.identified ? sql::quote(QLatin1String(stored::itemId)) : QStringLiteral("NULL"));
    names << (with.noted ? sql::quote(QLatin1String(stored::fillerNotes)) : QStringLiteral("NULL"));
    return QStringLiteral("SELECT %1 FROM %2 %3")
        .arg(names.join(QLatin1String(", ")), sql::quote(QLatin1String(stored::questionTable)), rest);
}

// Runs one of those statements; the item of its first row, if any. Shown,
// an item needs its number, right letter, solution and level.
std::optional<QuestionRecord> readItem(QSqlQuery& q)
{
    sql::exec(q);
    if (!sql::next(q)) {
        q.finish();
        return std::nullopt;
    }
    // The query is finished before the throw, so the cached statement is not left active for the
    // next call.
    const auto required = [&q](int k) {
        const QVariant v = q.value(k);
        if (v.isNull()) {
            q.finish();
            throw DbError(DbError::Kind::Io, QStringLiteral("missing value"));
        }
        return v;
    };
    QuestionRecord item;
    item.number = required(0).toInt();
    item.answer = required(1).toString();
    item.solution = required(2).toString();
    item.level = required(3).toInt();
    item.sentence = q.value(4).toString();
    item.a = q.value(5).toString();
    item.b = q.value(6).toString();
    item.c = q.value(7).toString();
    item.d = q.value(8).toString();
    item.topicGroup = q.value(9).toString();
    item.topicKey = q.value(10).toString();
    item.orderKey = q.value(11).toInt();
    item.explanation = q.value(12).toString();
    item.identity = q.value(13).toString();
    item.notes = notesOfStored(q.value(14).toString());
    q.finish();
    return item;
}

void requireNumberIndex(Database& db)
{
    const QString table = QString::fromLatin1(stored::questionTable);
    if (db.indexColumn(table, QLatin1String(stored::number)).isEmpty())
        throw DbError(DbError::Kind::BadCriteria,
                      QStringLiteral("no index '%1' on %2").arg(QLatin1String(stored::number), table));
}

} // namespace

std::optional<QuestionRecord> questionByNumber(Database& db, int number)
{
    // Every draw of Practice and the Test reads one item: one prepared
    // statement over the running number's index.
    requireNumberIndex(db);
    const ItemColumns with = itemColumns(db);
    static const QString rest = QStringLiteral("WHERE %1 = ? ORDER BY rowid LIMIT 1").arg(numberColumn());
    // Built once, one text for each of the eight combinations of the optional columns, so each
    // file reuses one cached statement. ORDER BY rowid LIMIT 1 picks the first-stored item when
    // numbers repeat.
    static const QString statements[2][2][2] = {
        {{itemStatement({false, false, false}, rest), itemStatement({false, false, true}, rest)},
         {itemStatement({false, true, false}, rest), itemStatement({false, true, true}, rest)}},
        {{itemStatement({true, false, false}, rest), itemStatement({true, false, true}, rest)},
         {itemStatement({true, true, false}, rest), itemStatement({true, true, true}, rest)}}};
    QSqlQuery& q = db.cachedQuery(statements[with.explained][with.identified][with.noted]);
    q.bindValue(0, number);
    return readItem(q);
}

int highestRunningNumber(Database& db)
{
    // CAST makes numbers stored as text or real compare as integers; an empty table gives null,
    // which reads as 0.
    static const QString text = QStringLiteral("SELECT max(CAST(%1 AS INTEGER)) FROM %2")
                                    .arg(numberColumn(), sql::quote(QLatin1String(stored::questionTable)));
    QSqlQuery& q = db.cachedQuery(text);
    sql::exec(q);
    const int highest = sql::next(q) ? q.value(0).toInt() : 0;
    q.finish();
    return highest;
}

std::optional<RunningNumberSpan> runningNumberSpan(Database& db)
{
    // Without a unique index the numbers may repeat, and no span is given.
    if (!db.hasUniqueIndexOn(QString::fromLatin1(stored::questionTable), QLatin1String(stored::number)))
        return std::nullopt;
    // Each part is one step along the index or SQLite's count of the table's rows.
    static const QString text = QStringLiteral("SELECT (SELECT min(%1) FROM %2), (SELECT max(%1) FROM %2),"
                                               " EXISTS (SELECT 1 FROM %2 WHERE %1 IS NULL), (SELECT count(*) FROM %2)")
                                    .arg(numberColumn(), sql::quote(QLatin1String(stored::questionTable)));
    QSqlQuery& q = db.cachedQuery(text);
    sql::exec(q);
    std::optional<RunningNumberSpan> span;
    if (sql::next(q)) {
        const QVariant lowest = q.value(0);
        const QVariant highest = q.value(1);
        const bool allNumbered = !q.value(2).toBool();
        // A null minimum means an empty table and gives an empty span. No span is given when some
        // number is null, when either bound is not a stored integer, or when they fall outside
        // 1..kLargestStoredNumber.
        if (lowest.isNull())
            span = RunningNumberSpan{};
        else if (allNumbered && lowest.typeId() == QMetaType::LongLong && highest.typeId() == QMetaType::LongLong
                 && lowest.toLongLong() >= 1 && highest.toLongLong() <= kLargestStoredNumber)
            span = RunningNumberSpan{q.value(3).toInt(), lowest.toInt(), highest.toInt()};
    }
    q.finish();
    return span;
}

std::optional<std::pair<int, int>> runningNumberBounds(Database& db)
{
    // Two steps along the number's index, however large the bank.
    static const QString text = QStringLiteral("SELECT (SELECT min(%1) FROM %2 WHERE %1 >= 1),"
                                               " (SELECT max(%1) FROM %2 WHERE %1 <= %3)")
                                    .arg(numberColumn(), sql::quote(QLatin1String(stored::questionTable)))
                                    .arg(kLargestStoredNumber);
    QSqlQuery& q = db.cachedQuery(text);
    sql::exec(q);
    std::optional<std::pair<int, int>> bounds;
    if (sql::next(q)) {
        const QVariant lowest = q.value(0);
        const QVariant highest = q.value(1);
        // Both bounds must be stored integers. No number in range gives null, which gives none,
        // and so does a real or text bound.
        if (lowest.typeId() == QMetaType::LongLong && highest.typeId() == QMetaType::LongLong)
            bounds = std::make_pair(lowest.toInt(), highest.toInt());
    }
    q.finish();
    return bounds;
}

void clearFailedItems(Database& db)
{
    const QString name = db.tableName(QString::fromLatin1(stored::failedTable));
    // An unset QVariant binds as NULL, and "rowid IS NOT NULL" holds for every row, so all rows go
    // when the first row is not a placeholder.
    QVariant placeholderRow;   // no value: no row is kept
    {
        auto rows = db.openTable(name);
        // Only the first row in table order is checked. The record set is released at the end of
        // this block, before the delete runs.
        if (!rows->eof() && isPlaceholder(failedItemOf(*rows)))
            placeholderRow = rows->rowid();
    }
    QSqlQuery q = sql::prepare(db.connection(),
                               QStringLiteral("DELETE FROM %1 WHERE rowid IS NOT ?").arg(sql::quote(name)));
    q.bindValue(0, placeholderRow);
    // A refused delete throws DbError(Refused), and noteWrite runs only after success.
    sql::exec(q, DbError::Kind::Refused);
    db.noteWrite();
}

void clearFailedItems(Database& db, const QList<qint64>& rowids)
{
    if (rowids.isEmpty())
        return;
    const QString table = sql::quote(db.tableName(QString::fromLatin1(stored::failedTable)));
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table));
    // All deletes share one transaction, so a refusal rolls back every one; the statement is
    // finished before either commit or rollback.
    db.beginTransaction();
    try {
        for (const qint64 rowid : rowids) {
            q.bindValue(0, rowid);
            sql::exec(q, DbError::Kind::Refused);
        }
        q.finish();
        db.commit();
    } catch (const DbError&) {
        q.finish();
        db.rollback();
        throw;
    }
    db.noteWrite();
}

namespace {

void appendFailedRow(Recordset& log, const FailedItemRecord& item)
{
    // Fields the log lacks are skipped, so one call writes old and new files alike. Notes and
    // identity are written only when the item carries them.
    log.addNew();
    log.setField(QLatin1String(stored::guess), item.guess);
    log.setField(QLatin1String(stored::sentence), item.sentence);
    log.setField(QLatin1String(stored::fillerA), item.a);
    log.setField(QLatin1String(stored::fillerB), item.b);
    log.setField(QLatin1String(stored::fillerC), item.c);
    log.setField(QLatin1String(stored::fillerD), item.d);
    log.setField(QLatin1String(stored::solution), item.solution);
    log.setField(QLatin1String(stored::answer), item.answer);
    // An older log has no place for it; its items have no explanation either.
    if (log.hasField(QLatin1String(stored::explanation)))
        log.setField(QLatin1String(stored::explanation), item.explanation);
    if (log.hasField(QLatin1String(stored::fillerNotes)) && hasAnyNote(item.notes))
        log.setField(QLatin1String(stored::fillerNotes), storedNotes(item.notes));
    if (log.hasField(QLatin1String(stored::itemId)) && !item.itemId.isEmpty())
        log.setField(QLatin1String(stored::itemId), item.itemId);
    log.update();
}

} // namespace

std::unique_ptr<Recordset> openFailedItemsLog(Database& db)
{
    return db.openDynaset(QLatin1String(stored::failedTable), false);
}

void saveFailedItem(Recordset& log, const FailedItemRecord& item)
{
    // The record set must belong to a database, which is dereferenced here.
    Database& db = *log.database();
    try {
        db.beginTransaction();
        // The review never shows the first row: an empty log gets its
        // placeholder first, so that the first failed item is listed too.
        if (failedItemsTableEmpty(db))
            appendFailedRow(log, placeholderFailedItem());
        appendFailedRow(log, item);
        db.commit();
    } catch (const DbError&) {
        // Errors during cleanup are swallowed, so the error that is rethrown is always the first
        // DbError.
        try {
            if (log.editMode() != Recordset::EditMode::None)
                log.cancelUpdate();
            db.rollback();
            // A placeholder stored before the refusal is gone again.
            log.requery();
        } catch (const DbError&) {
            // Nothing was stored; the log stays as it was.
        }
        throw;
    }
}

} // namespace tq
