#pragma once

#include "sqlutil.h"

#include <QHash>
#include <QVector>
#include <QSqlQuery>
#include <memory>
#include <vector>

namespace tq {

class Database;

// Where a record set stands and how it moves. Positions are SQLite row ids.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void moveFirst() = 0;       // throw DbError(NoCurrentRow) on an empty set
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;        // throw when already past the end
    virtual void movePrevious() = 0;
    virtual bool bof() const = 0;
    virtual bool eof() const = 0;
    virtual bool hasCurrent() const = 0;
    virtual qint64 current() const = 0; // valid only with a current row
    // Moves to the first row matching `where` (from the start, or after the
    // current row); returns false and stays put when none does.
    virtual bool find(const sql::Where& where, bool fromStart) = 0;
    virtual int count() const = 0;
    virtual int position() const = 0;   // -1 without a current row
    virtual void removed() = 0;         // the current row was deleted
    virtual void inserted(qint64 rowid) = 0;
    virtual void updated() {}           // the current row's values changed
    virtual void reset() = 0;           // reread; the first row becomes current
    // The current row's values when the last move fetched them along.
    virtual bool prefetched(qint64, QVector<QVariant>&) const { return false; }
};

// The database's prepared statements, reached from a record set.
class QueryCache {
public:
    explicit QueryCache(std::shared_ptr<Database> db) : db_(std::move(db)) {}
    QSqlQuery& get(const QString& text);
    const std::shared_ptr<Database>& database() const { return db_; }

private:
    std::shared_ptr<Database> db_;
};

// A keyset: the row ids of the set in order, loaded at first use.
class KeysetCursor : public Cursor {
public:
    KeysetCursor(QueryCache& queries, QString table, sql::Where where, QString orderBy);
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    bool bof() const override;
    bool eof() const override;
    bool hasCurrent() const override;
    qint64 current() const override;
    bool find(const sql::Where& where, bool fromStart) override;
    int count() const override;
    int position() const override;
    void removed() override;
    void inserted(qint64 rowid) override;
    void reset() override;

private:
    void ensure() const;
    int size() const { return int(keys_.size()); }
    QueryCache& queries_;
    QString table_;
    sql::Where where_;
    QString orderBy_;
    mutable bool loaded_ = false;
    mutable std::vector<qint64> keys_;
    mutable int pos_ = -1;          // -1 before the first row, size() past the last
    bool gap_ = false;              // the row at pos_ follows a deleted current row
};

// A table-type set: moves along an index (or the row id) one indexed query at a time.
class TableCursor : public Cursor {
public:
    // columns: the table's columns, fetched along with every move.
    TableCursor(QueryCache& queries, QString table, const QStringList& columns);
    void setIndexColumn(const QString& column);   // empty: natural order
    // Moves to the first row whose key compares by op; false when none.
    bool seek(const QString& op, const QVariant& key);
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    bool bof() const override;
    bool eof() const override;
    bool hasCurrent() const override;
    qint64 current() const override;
    bool find(const sql::Where& where, bool fromStart) override;
    int count() const override;
    int position() const override;
    void removed() override;
    void inserted(qint64) override {}
    void updated() override;
    void reset() override;
    bool prefetched(qint64 rowid, QVector<QVariant>& row) const override;

private:
    enum class State { Unresolved, Before, After, On, Gap, Empty };
    struct Cond { QString sql; QVariantList binds; };
    Cond after() const;
    Cond before() const;
    bool fetchOne(const QString& where, const QVariantList& binds, bool descending) const;
    void resolve() const;
    void atEnd(State end);
    QueryCache& queries_;
    QString table_;
    QString columns_;               // quoted, comma-separated
    int columnCount_ = 0;
    QString key_;                   // quoted key expression
    QString select_;                // the row query up to its WHERE
    bool natural_ = true;
    mutable State state_ = State::Unresolved;
    mutable qint64 rowid_ = 0;
    mutable QVariant keyValue_;
    mutable QVector<QVariant> row_;
    mutable quint64 rowWrites_ = ~quint64(0);   // the write count row_ was read at
};

} // namespace tq
