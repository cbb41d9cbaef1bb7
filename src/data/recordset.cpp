/*
 * Implements the record set over one table. Impl holds the shared database, a query cache, the
 * column names read once, a cursor that yields row ids, and an edit buffer. The factories build
 * either a table cursor, which can take an index and seek, or a keyset cursor over a filter and an
 * order; createSnapshot builds a keyset set from this set's criteria plus its pending filter and
 * sort. Reads go through currentRow(), which caches one row keyed by row id and the database's
 * write count. Edits collect in the buffer between edit() or addNew() and update(), and moves,
 * finds, seeks and requery drop an open edit.
 */
#include "recordset.h"

#include "database.h"
#include "recordset_p.h"

#include <QSqlQuery>

namespace tq {

namespace {

// Marked noreturn so callers such as columnIndex can end on it without a return value.
[[noreturn]] void fail(DbError::Kind kind, const QString& message)
{
    throw DbError(kind, message);
}

// Numeric columns sort by value; text columns sort case-insensitively, so "apple" and "Apple" sit
// together.
QString orderTerm(const Database& db, const QString& table, const QString& column)
{
    const QString quoted = sql::quote(column);
    return db.isNumericColumn(table, column) ? quoted : quoted + QStringLiteral(" COLLATE NOCASE");
}

} // namespace

// queries and columns are built from the moved-in member db, not from the moved-from parameter.
Recordset::Impl::Impl(std::shared_ptr<Database> database, QString tableName)
    : db(std::move(database)), queries(db), table(std::move(tableName)), columns(db->columns(table))
{
}

std::unique_ptr<Recordset> Recordset::Impl::makeTable(std::shared_ptr<Database> db, const QString& table)
{
    auto impl = std::make_unique<Impl>(std::move(db), table);
    impl->kind = Kind::Table;
    // A table-type set is writable exactly when the file is.
    impl->readOnly = impl->db->isReadOnly();
    auto cursor = std::make_unique<TableCursor>(impl->queries, table, impl->columns);
    // tableCursor is a second, non-owning view of the same cursor for the table-only calls; keyset
    // sets leave it null, and setIndex and seek refuse on that.
    impl->tableCursor = cursor.get();
    impl->cursor = std::move(cursor);
    return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
}

std::unique_ptr<Recordset> Recordset::Impl::makeKeyset(std::shared_ptr<Database> db, const QString& table,
                                                       Kind kind, bool readOnly, const Criteria& where,
                                                       const QStringList& order)
{
    auto impl = std::make_unique<Impl>(std::move(db), table);
    impl->kind = kind;
    impl->readOnly = readOnly;
    impl->where = where;
    impl->order = order;
    sql::Where filter = sql::where(where, *impl->db, table);
    // A filtered set reads the table in its stored order and sorts what it
    // keeps ("+" keeps SQLite off the order key's index): walking the index
    // would fetch each row on its own, and a large bank's rows would come
    // from the disk cache one page at a time, again and again.
    const QString unindexed = filter.sql.isEmpty() ? QString() : QStringLiteral("+");
    // Each term gets the "+" prefix only when there is a filter; an unfiltered set keeps its plain
    // order terms.
    QStringList terms;
    for (const QString& col : order)
        terms << unindexed + orderTerm(*impl->db, table, col);
    impl->cursor = std::make_unique<KeysetCursor>(impl->queries, table, std::move(filter),
                                                  terms.join(QLatin1String(", ")));
    return std::unique_ptr<Recordset>(new Recordset(std::move(impl)));
}

// Linear and case-insensitive, so the first stored name that matches wins; an unknown name throws
// BadCriteria.
int Recordset::Impl::columnIndex(const QString& anyCase) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(anyCase, Qt::CaseInsensitive) == 0)
            return i;
    fail(DbError::Kind::BadCriteria, QStringLiteral("no field '%1' in %2").arg(anyCase, table));
}

const QVector<QVariant>& Recordset::Impl::currentRow() const
{
    const qint64 rowid = cursor->current();
    // The cached row is reused only for the same row id with no write noted since; any update or
    // delete through noteWrite changes writeCount and forces a fresh read.
    if (rowid == cachedRowid && cachedAt == db->writeCount())
        return cachedRow;
    // The cursor may already hold this row's values from its own query, which spares a lookup.
    if (cursor->prefetched(rowid, cachedRow)) {
        cachedRowid = rowid;
        cachedAt = db->writeCount();
        return cachedRow;
    }
    QStringList quoted;
    for (const QString& c : columns)
        quoted << sql::quote(c);
    // The statement text is the same for every row of the table, so the cache hands back one
    // prepared query each time.
    QSqlQuery& q = const_cast<QueryCache&>(queries).get(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoted.join(QLatin1String(", ")), sql::quote(table)));
    q.bindValue(0, rowid);
    sql::exec(q);
    // The row was deleted after the cursor found it; the query is finished before throwing so the
    // cached statement is released.
    if (!sql::next(q)) {
        q.finish();
        fail(DbError::Kind::NoCurrentRow, QStringLiteral("the current row of %1 was deleted").arg(table));
    }
    cachedRow.resize(columns.size());
    for (int i = 0; i < columns.size(); ++i)
        cachedRow[i] = q.value(i);
    q.finish();
    cachedRowid = rowid;
    cachedAt = db->writeCount();
    return cachedRow;
}

// Text typed for a number field becomes a number, an empty text no value;
// anything else is left for the store to refuse.
QVariant Recordset::Impl::coerce(int column, const QVariant& value) const
{
    // Only text given for a numeric column is converted: " 42 " becomes 42, "3.5" becomes 3.5, ""
    // becomes no value, and "abc" stays text.
    if (!db->isNumericColumn(table, columns.at(column)) || value.metaType().id() != QMetaType::QString)
        return value;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QVariant();
    bool ok = false;
    const qlonglong whole = text.toLongLong(&ok);
    if (ok)
        return whole;
    const double real = text.toDouble(&ok);
    return ok ? QVariant(real) : value;
}

// Criteria are checked against this set's own columns; a parse error becomes BadCriteria.
Criteria Recordset::Impl::parse(const QString& criteria) const
{
    CriteriaResult result = parseCriteria(criteria, columns);
    if (auto* error = std::get_if<CriteriaError>(&result))
        fail(DbError::Kind::BadCriteria, error->message);
    return std::get<Criteria>(result);
}

// Clearing dirty also makes hasChanges() false again.
void Recordset::Impl::leaveEdit()
{
    mode = EditMode::None;
    buffer.clear();
    dirty.clear();
}

void Recordset::Impl::requireWritable() const
{
    if (readOnly)
        fail(DbError::Kind::Refused, QStringLiteral("the record set on %1 is read-only").arg(table));
}

Recordset::Recordset(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
Recordset::~Recordset() = default;

Recordset::Kind Recordset::kind() const { return d->kind; }
bool Recordset::isReadOnly() const { return d->readOnly; }
QString Recordset::table() const { return d->table; }
std::shared_ptr<Database> Recordset::database() const { return d->db; }

void Recordset::setIndex(const QString& indexName)
{
    if (!d->tableCursor)
        fail(DbError::Kind::Unsupported, QStringLiteral("only a table-type set takes an index"));
    const QString column = d->db->indexColumn(d->table, indexName);
    if (column.isEmpty())
        fail(DbError::Kind::BadCriteria, QStringLiteral("no index '%1' on %2").arg(indexName, d->table));
    // Index and criteria are checked first, so a bad index name throws without dropping an open
    // edit.
    d->leaveEdit();
    d->tableCursor->setIndexColumn(column);
    d->indexName = indexName;
}

QString Recordset::index() const { return d->indexName; }

void Recordset::seek(const QString& op, const QVariant& key)
{
    if (!d->tableCursor || d->indexName.isEmpty())
        fail(DbError::Kind::Unsupported, QStringLiteral("seek needs a table-type set with an index"));
    d->leaveEdit();
    d->noMatch = !d->tableCursor->seek(op, key);
}

// Stored only; createSnapshot reads them and this set itself is not re-sorted or refiltered.
void Recordset::setSort(const QString& field) { d->sort = field; }
void Recordset::setFilter(const QString& criteria) { d->filter = criteria; }
QString Recordset::sort() const { return d->sort; }
QString Recordset::filter() const { return d->filter; }

std::unique_ptr<Recordset> Recordset::createSnapshot() const
{
    if (d->kind == Kind::Table)
        fail(DbError::Kind::Unsupported, QStringLiteral("sort and filter act on snapshots and dynasets"));
    // The pending filter's terms are appended to this set's existing terms, so the snapshot keeps
    // the criteria it was built from.
    Criteria where = d->where;
    if (!d->filter.trimmed().isEmpty()) {
        const Criteria extra = d->parse(d->filter);
        where.terms.insert(where.terms.end(), extra.terms.begin(), extra.terms.end());
    }
    QStringList order = d->order;
    if (!d->sort.trimmed().isEmpty()) {
        // The sort field is mapped to its stored spelling and moved to the front: order {sorrend2,
        // sorszam} with sort "SORSZAM" becomes {sorszam, sorrend2}.
        const QString column = d->columns.at(d->columnIndex(d->sort.trimmed()));
        order.removeAll(column);
        order.prepend(column);
    }
    // Every snapshot is read-only, whatever this set is.
    return Impl::makeKeyset(d->db, d->table, Kind::Snapshot, true, where, order);
}

void Recordset::moveFirst() { d->leaveEdit(); d->cursor->moveFirst(); }
void Recordset::moveLast() { d->leaveEdit(); d->cursor->moveLast(); }
void Recordset::moveNext() { d->leaveEdit(); d->cursor->moveNext(); }
void Recordset::movePrevious() { d->leaveEdit(); d->cursor->movePrevious(); }
bool Recordset::bof() const { return d->cursor->bof(); }
bool Recordset::eof() const { return d->cursor->eof(); }
bool Recordset::hasCurrent() const { return d->cursor->hasCurrent(); }

void Recordset::findFirst(const QString& criteria)
{
    // The criteria are parsed before leaveEdit, so a malformed one throws and leaves an open edit
    // as it was.
    const sql::Where w = sql::where(d->parse(criteria), *d->db, d->table);
    d->leaveEdit();
    d->noMatch = !d->cursor->find(w, true);
}

void Recordset::findNext(const QString& criteria)
{
    const sql::Where w = sql::where(d->parse(criteria), *d->db, d->table);
    d->leaveEdit();
    d->noMatch = !d->cursor->find(w, false);
}

bool Recordset::noMatch() const { return d->noMatch; }
int Recordset::recordCount() const { return d->cursor->count(); }
int Recordset::absolutePosition() const { return d->cursor->position(); }

qint64 Recordset::rowid() const { return d->cursor->current(); }

QVariant Recordset::field(const QString& name) const
{
    const int i = d->columnIndex(name);
    // While editing, reads come from the buffer, so values set are visible before update(); after
    // addNew an unset field reads as no value.
    if (d->mode != EditMode::None)
        return d->buffer.at(i);
    return d->currentRow().at(i);
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    const int i = d->columnIndex(name);
    if (d->mode == EditMode::None)
        fail(DbError::Kind::Unsupported, QStringLiteral("setField without edit or addNew"));
    d->buffer[i] = d->coerce(i, value);
    d->dirty.insert(i);
}

bool Recordset::hasField(const QString& name) const
{
    // Unlike field(), an unknown name gives false here instead of throwing.
    return d->columns.contains(name, Qt::CaseInsensitive);
}

QStringList Recordset::fieldNames() const { return d->columns; }

void Recordset::edit()
{
    d->requireWritable();
    // The row is read before leaveEdit, so without a current row this throws and an open edit
    // survives.
    const QVector<QVariant> row = d->currentRow();
    d->leaveEdit();
    d->buffer = row;
    d->mode = EditMode::Edit;
}

void Recordset::addNew()
{
    d->requireWritable();
    d->leaveEdit();
    d->buffer = QVector<QVariant>(d->columns.size());
    d->mode = EditMode::AddNew;
}

void Recordset::update()
{
    if (d->mode == EditMode::None)
        fail(DbError::Kind::Unsupported, QStringLiteral("update without edit or addNew"));
    d->requireWritable();
    // Sorted once so the column names and the bound values follow the same order.
    QList<int> fields = d->dirty.values();
    std::sort(fields.begin(), fields.end());
    const QString table = sql::quote(d->table);
    QStringList names;
    for (int i : fields)
        names << sql::quote(d->columns.at(i));
    QString text;
    if (d->mode == EditMode::Edit) {
        // An edit that set no field writes nothing and just closes.
        if (fields.isEmpty()) {
            d->leaveEdit();
            return;
        }
        // Joining with " = ?, " plus the template's own " = ?" gives, for two fields, SET "x" = ?,
        // "y" = ? WHERE rowid = ?.
        text = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, names.join(QLatin1String(" = ?, ")));
    } else if (fields.isEmpty()) {
        // addNew with no field set still stores a row of column defaults.
        text = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
    } else {
        QStringList marks;
        for (int n = 0; n < fields.size(); ++n)
            marks << QStringLiteral("?");
        text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    }
    QSqlQuery& q = d->queries.get(text);
    int n = 0;
    for (int i : fields)
        q.bindValue(n++, d->buffer.at(i));
    // The row id goes last, matching the WHERE placeholder after the SET list.
    if (d->mode == EditMode::Edit)
        q.bindValue(n, d->cursor->current());
    // A refused write throws here, before leaveEdit, so the edit and its buffer stay open for
    // another try.
    sql::exec(q, DbError::Kind::Refused);
    const qint64 newRowid = q.lastInsertId().toLongLong();
    q.finish();
    // Bumping the write count invalidates every cached row, including those of other sets on the
    // same database.
    d->db->noteWrite();
    if (d->mode == EditMode::AddNew)
        d->cursor->inserted(newRowid);
    else
        d->cursor->updated();
    d->leaveEdit();
}

void Recordset::cancelUpdate() { d->leaveEdit(); }
Recordset::EditMode Recordset::editMode() const { return d->mode; }
bool Recordset::hasChanges() const { return !d->dirty.isEmpty(); }

void Recordset::deleteRecord()
{
    d->requireWritable();
    // The row id is taken before leaveEdit; a set without a current row throws before anything is
    // deleted.
    const qint64 rowid = d->cursor->current();
    d->leaveEdit();
    QSqlQuery& q = d->queries.get(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(sql::quote(d->table)));
    q.bindValue(0, rowid);
    sql::exec(q, DbError::Kind::Refused);
    q.finish();
    d->db->noteWrite();
    d->cursor->removed();
}

void Recordset::requery()
{
    d->leaveEdit();
    // Resetting the cached row id forces the next read to go to the table, even for the same row
    // id.
    d->cachedRowid = -1;
    d->noMatch = false;
    d->cursor->reset();
}

} // namespace tq
