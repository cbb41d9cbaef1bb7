/*
 * Walks a table's rows through a list of rowids read once, on the first call that needs it, in the
 * given order with rowid breaking ties. Moves and find work on that list, and removed() and
 * inserted() keep it in step with the caller's writes. After a removal the cursor stands in a gap,
 * so the next move lands beside the removed row.
 */
#include "cursor.h"

#include "database.h"

#include <QSet>
#include <QSqlError>
#include <algorithm>

namespace tq {

QSqlQuery& QueryCache::get(const QString& text)
{
    return db_->cachedQuery(text);
}

namespace {

void bindAll(QSqlQuery& q, const QVariantList& binds)
{
    for (int i = 0; i < binds.size(); ++i)
        q.bindValue(i, binds.at(i));
}

[[noreturn]] void noRow(const char* what)
{
    throw DbError(DbError::Kind::NoCurrentRow, QString::fromLatin1(what));
}

} // namespace

KeysetCursor::KeysetCursor(QueryCache& queries, QString table, sql::Where where, QString orderBy)
    : queries_(queries), table_(std::move(table)), where_(std::move(where)), orderBy_(std::move(orderBy))
{
}

void KeysetCursor::ensure() const
{
    if (loaded_)
        return;
    QString text = QStringLiteral("SELECT rowid FROM %1").arg(sql::quote(table_));
    if (!where_.sql.isEmpty())
        text += QStringLiteral(" WHERE ") + where_.sql;
    // Ending the order with rowid makes it total, so rows with equal keys keep one order from load
    // to load.
    text += QStringLiteral(" ORDER BY ") + (orderBy_.isEmpty() ? QString() : orderBy_ + QStringLiteral(", "))
            + QStringLiteral("rowid");
    QSqlQuery& q = queries_.get(text);
    bindAll(q, where_.binds);
    sql::exec(q);
    keys_.clear();
    while (sql::next(q))
        keys_.push_back(q.value(0).toLongLong());
    q.finish();
    loaded_ = true;
    // An empty set leaves the position at -1, where bof and eof both hold.
    pos_ = keys_.empty() ? -1 : 0;
}

void KeysetCursor::moveFirst()
{
    ensure();
    if (keys_.empty())
        noRow("no rows in the set");
    pos_ = 0;
    gap_ = false;
}

void KeysetCursor::moveLast()
{
    ensure();
    if (keys_.empty())
        noRow("no rows in the set");
    pos_ = size() - 1;
    gap_ = false;
}

void KeysetCursor::moveNext()
{
    ensure();
    // In a gap, pos_ already holds the index of the row after the removed one, so moveNext only
    // leaves the gap.
    if (gap_) {
        gap_ = false;
        return;
    }
    if (eof())
        noRow("already past the last row");
    ++pos_;
}

void KeysetCursor::movePrevious()
{
    ensure();
    if (gap_) {
        gap_ = false;
        --pos_;
        return;
    }
    if (bof())
        noRow("already before the first row");
    --pos_;
}

bool KeysetCursor::bof() const
{
    ensure();
    return keys_.empty() || (!gap_ && pos_ < 0);
}

bool KeysetCursor::eof() const
{
    ensure();
    return keys_.empty() || (!gap_ && pos_ >= size());
}

bool KeysetCursor::hasCurrent() const
{
    ensure();
    return !gap_ && pos_ >= 0 && pos_ < size();
}

qint64 KeysetCursor::current() const
{
    if (!hasCurrent())
        noRow("no current row");
    return keys_[size_t(pos_)];
}

bool KeysetCursor::find(const sql::Where& where, bool fromStart)
{
    ensure();
    // Inside a gap the search starts at the gap's own index, which now holds the row that followed
    // the removed one.
    int start = fromStart ? 0 : (gap_ ? pos_ : pos_ + 1);
    start = std::max(start, 0);
    if (start >= size())
        return false;
    // The condition runs once over the whole table and its hits are matched against the list, so
    // the first hit in cursor order wins, not the first in SQL order.
    QSqlQuery& q = queries_.get(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(sql::quote(table_), where.sql));
    bindAll(q, where.binds);
    sql::exec(q);
    QSet<qint64> hits;
    while (sql::next(q))
        hits.insert(q.value(0).toLongLong());
    q.finish();
    for (int i = start; i < size(); ++i) {
        if (hits.contains(keys_[size_t(i)])) {
            pos_ = i;
            gap_ = false;
            return true;
        }
    }
    return false;
}

int KeysetCursor::count() const
{
    ensure();
    return size();
}

int KeysetCursor::position() const
{
    return hasCurrent() ? pos_ : -1;
}

void KeysetCursor::removed()
{
    keys_.erase(keys_.begin() + pos_);
    gap_ = true;
}

void KeysetCursor::inserted(qint64 rowid)
{
    ensure();
    // A cursor past the end stays past the end after the append; otherwise it keeps its row, and
    // the new row comes last.
    const bool pastEnd = !gap_ && pos_ >= size();
    keys_.push_back(rowid);
    if (pastEnd)
        pos_ = size();
}

void KeysetCursor::reset()
{
    loaded_ = false;
    gap_ = false;
    ensure();
}

} // namespace tq
