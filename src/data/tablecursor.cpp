/*
 * Walks one table a row at a time in the order of an index column, or of rowid when none is set.
 * Each move runs one single-row SELECT, ordered by the key and then rowid, that starts past the
 * remembered key and rowid pair, so a move stays correct after inserts and deletes. The state
 * records whether the cursor is on a row, before the first, after the last, in a removed row's
 * gap, on an empty table, or not yet placed. Each query is taken from the shared cache by its text
 * and finished after use.
 */
#include "cursor.h"

#include "database.h"

namespace tq {

namespace {

[[noreturn]] void noRow(const char* what)
{
    throw DbError(DbError::Kind::NoCurrentRow, QString::fromLatin1(what));
}

} // namespace

TableCursor::TableCursor(QueryCache& queries, QString table, const QStringList& columns)
    : queries_(queries), table_(std::move(table)), columnCount_(int(columns.size())), key_(QStringLiteral("rowid"))
{
    // Column names are quoted once here; fetchOne reads their values from result column 2 on,
    // after rowid and the key.
    QStringList quoted;
    for (const QString& c : columns)
        quoted << sql::quote(c);
    columns_ = quoted.join(QLatin1String(", "));
    setIndexColumn(QString());
}

void TableCursor::setIndexColumn(const QString& column)
{
    // An empty name means rowid order, so the SELECT carries rowid twice, as id and as key.
    // Changing the key drops the old place, and the next use finds the first row again.
    natural_ = column.isEmpty();
    key_ = natural_ ? QStringLiteral("rowid") : sql::quote(column);
    select_ = QStringLiteral("SELECT rowid, %1, %2 FROM %3").arg(key_, columns_, sql::quote(table_));
    state_ = State::Unresolved;
}

// Rows after the current one in index order; NULL keys sort first, ties by row id.
TableCursor::Cond TableCursor::after() const
{
    if (natural_)
        return {QStringLiteral("rowid > ?"), {rowid_}};
    // NULL keys sort first, so from a NULL key every non-NULL key lies ahead.
    if (keyValue_.isNull())
        return {QStringLiteral("(%1 IS NOT NULL OR rowid > ?)").arg(key_), {rowid_}};
    // Example: on key 5 and rowid 7, the next row has a key above 5, or key 5 and a rowid above 7.
    return {QStringLiteral("(%1 > ? OR (%1 = ? AND rowid > ?))").arg(key_), {keyValue_, keyValue_, rowid_}};
}

TableCursor::Cond TableCursor::before() const
{
    if (natural_)
        return {QStringLiteral("rowid < ?"), {rowid_}};
    // From a NULL key only earlier NULL-keyed rows lie behind; from a real key every NULL-keyed
    // row does.
    if (keyValue_.isNull())
        return {QStringLiteral("(%1 IS NULL AND rowid < ?)").arg(key_), {rowid_}};
    return {QStringLiteral("(%1 IS NULL OR %1 < ? OR (%1 = ? AND rowid < ?))").arg(key_),
            {keyValue_, keyValue_, rowid_}};
}

bool TableCursor::fetchOne(const QString& where, const QVariantList& binds, bool descending) const
{
    QString text = select_;
    if (!where.isEmpty())
        text += QLatin1String(" WHERE ") + where;
    text += QLatin1String(" ORDER BY ") + key_
            + (descending ? QLatin1String(" DESC, rowid DESC LIMIT 1") : QLatin1String(", rowid LIMIT 1"));
    QSqlQuery& q = queries_.get(text);
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
    sql::exec(q);
    const bool found = sql::next(q);
    if (found) {
        rowid_ = q.value(0).toLongLong();
        keyValue_ = q.value(1);
        state_ = State::On;
        row_.resize(columnCount_);
        for (int i = 0; i < row_.size(); ++i)
            row_[i] = q.value(i + 2);
        rowWrites_ = queries_.database()->writeCount();
    }
    q.finish();
    return found;
}

// A fresh table-type set stands on its first row; finding it waits for first use.
void TableCursor::resolve() const
{
    if (state_ == State::Unresolved && !fetchOne(QString(), {}, false))
        state_ = State::Empty;
}

void TableCursor::atEnd(State end)
{
    // Probing for a first row tells running off the end apart from a table that is now empty; the
    // probe overwrites the position, so the one held before is put back.
    const qint64 rowid = rowid_;
    const QVariant key = keyValue_;
    if (fetchOne(QString(), {}, false)) {
        state_ = end;
        rowid_ = rowid;
        keyValue_ = key;
    } else {
        state_ = State::Empty;
    }
}

bool TableCursor::seek(const QString& op, const QVariant& key)
{
    static const QStringList ops = {"=", "<", "<=", ">", ">="};
    if (!ops.contains(op.trimmed()))
        throw DbError(DbError::Kind::BadCriteria, QStringLiteral("unknown comparison '%1'").arg(op));
    resolve();
    const State was = state_;
    const qint64 rowid = rowid_;
    const QVariant value = keyValue_;
    const QString o = op.trimmed();
    // A < or <= seek sorts descending to land on the nearest lower key: with keys 1, 3, 5, "<= 4"
    // lands on 3 and "> 3" lands on 5.
    const bool down = o.startsWith(QLatin1Char('<'));
    if (fetchOne(QStringLiteral("%1 %2 ?").arg(key_, o), {key}, down))
        return true;
    state_ = was;
    rowid_ = rowid;
    keyValue_ = value;
    return false;
}

void TableCursor::moveFirst()
{
    if (!fetchOne(QString(), {}, false)) {
        state_ = State::Empty;
        noRow("no rows in the table");
    }
}

void TableCursor::moveLast()
{
    if (!fetchOne(QString(), {}, true)) {
        state_ = State::Empty;
        noRow("no rows in the table");
    }
}

void TableCursor::moveNext()
{
    resolve();
    switch (state_) {
    case State::Before:
        if (!fetchOne(QString(), {}, false))
            atEnd(State::After);
        return;
    case State::On:
    // From a removed row's gap, the remembered key and rowid still mark where the next row starts.
    case State::Gap: {
        const Cond c = after();
        if (!fetchOne(c.sql, c.binds, false))
            atEnd(State::After);
        return;
    }
    default:
        noRow("already past the last row");
    }
}

void TableCursor::movePrevious()
{
    resolve();
    switch (state_) {
    case State::After:
        if (!fetchOne(QString(), {}, true))
            atEnd(State::Before);
        return;
    case State::On:
    case State::Gap: {
        const Cond c = before();
        if (!fetchOne(c.sql, c.binds, true))
            atEnd(State::Before);
        return;
    }
    default:
        noRow("already before the first row");
    }
}

bool TableCursor::bof() const
{
    resolve();
    return state_ == State::Before || state_ == State::Empty;
}

bool TableCursor::eof() const
{
    resolve();
    return state_ == State::After || state_ == State::Empty;
}

bool TableCursor::hasCurrent() const
{
    resolve();
    return state_ == State::On;
}

qint64 TableCursor::current() const
{
    if (!hasCurrent())
        noRow("no current row");
    return rowid_;
}

bool TableCursor::find(const sql::Where& where, bool fromStart)
{
    resolve();
    const State was = state_;
    const qint64 rowid = rowid_;
    const QVariant value = keyValue_;
    bool found = false;
    // From Before, the search covers the whole table; from After or Empty, no search runs and the
    // cursor stays where it is.
    if (fromStart || state_ == State::Before) {
        found = fetchOne(where.sql, where.binds, false);
    } else if (state_ == State::On || state_ == State::Gap) {
        const Cond c = after();
        // The criteria go in parentheses so an OR inside them cannot escape the AND; their binds
        // come first, in the order of the ? marks.
        found = fetchOne(QStringLiteral("(%1) AND %2").arg(where.sql, c.sql), where.binds + c.binds, false);
    }
    if (!found) {
        state_ = was;
        rowid_ = rowid;
        keyValue_ = value;
    }
    return found;
}

int TableCursor::count() const
{
    QSqlQuery& q = queries_.get(QStringLiteral("SELECT count(*) FROM %1").arg(sql::quote(table_)));
    sql::exec(q);
    const int n = sql::next(q) ? q.value(0).toInt() : 0;
    q.finish();
    return n;
}

int TableCursor::position() const
{
    if (!hasCurrent())
        return -1;
    // The position is the count of rows that sort before the current one: with keys 2, 5 (rowid
    // 3), 5 (rowid 7), 9, the row with key 5 and rowid 7 is at 2.
    const Cond c = before();
    QSqlQuery& q = queries_.get(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(sql::quote(table_), c.sql));
    for (int i = 0; i < c.binds.size(); ++i)
        q.bindValue(i, c.binds.at(i));
    sql::exec(q);
    const int n = sql::next(q) ? q.value(0).toInt() : -1;
    q.finish();
    return n;
}

void TableCursor::removed()
{
    // The position is kept, so moveNext and movePrevious go on from where the removed row stood;
    // hasCurrent is false until then.
    state_ = State::Gap;
}

void TableCursor::updated()
{
    // An edit may change the index key; rereading it keeps the next move relative to the row's new
    // place. In rowid order the key cannot change.
    if (state_ != State::On || natural_)
        return;
    QSqlQuery& q = queries_.get(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(key_, sql::quote(table_)));
    q.bindValue(0, rowid_);
    sql::exec(q);
    if (sql::next(q))
        keyValue_ = q.value(0);
    q.finish();
}

bool TableCursor::prefetched(qint64 rowid, QVector<QVariant>& row) const
{
    // The row read by the last fetch is handed out only while the cursor stays on that row and the
    // database's write count is unchanged since the read.
    if (state_ != State::On || rowid != rowid_ || rowWrites_ != queries_.database()->writeCount())
        return false;
    row = row_;
    return true;
}

void TableCursor::reset()
{
    state_ = State::Unresolved;
    resolve();
}

} // namespace tq
