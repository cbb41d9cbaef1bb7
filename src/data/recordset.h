#pragma once

#include "criteria.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace tq {

class Database;

// A DAO-style record set over one table. Every failing step throws DbError.
// Movement rules the screens rely on:
//  - an empty set has bof() and eof() both true; moveFirst/moveLast on it throw;
//  - moving past either end sets eof() or bof() (no current row); a further move
//    that way throws;
//  - findFirst searches from the first row, findNext from the row after the
//    current one; on no match noMatch() is true and the position is unchanged;
//  - deleteRecord leaves no current row until the next move;
//  - a stored addNew row becomes the last of the set and the row current before
//    addNew is current again;
//  - recordCount() is exact after moveLast(); absolutePosition() counts from 0.
// Field names match in any case.
class Recordset {
public:
    enum class Kind { Table, Snapshot, Dynaset };
    enum class EditMode { None, Edit, AddNew };

    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    Kind kind() const;
    bool isReadOnly() const;
    QString table() const;
    std::shared_ptr<Database> database() const;

    // Table-type only.
    void setIndex(const QString& indexName);     // stored::number or stored::orderIndex
    QString index() const;
    void seek(const QString& op, const QVariant& key);   // op "=" (also <,<=,>,>=)

    // Snapshot and dynaset: kept until createSnapshot() applies them.
    void setSort(const QString& field);           // ascending
    void setFilter(const QString& criteria);
    QString sort() const;
    QString filter() const;
    // A new read-only set over this one's rows with Sort and Filter applied.
    // Throws DbError(Kind::BadCriteria) for a malformed filter.
    std::unique_ptr<Recordset> createSnapshot() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    bool hasCurrent() const;

    void findFirst(const QString& criteria);
    void findNext(const QString& criteria);
    bool noMatch() const;

    int recordCount() const;
    int absolutePosition() const;   // -1 without a current row
    // The current row's SQLite row id. Throws without a current row.
    qint64 rowid() const;

    // Reads the current row (or the row being edited). Throws without a current row.
    QVariant field(const QString& name) const;
    // Only between edit()/addNew() and update().
    void setField(const QString& name, const QVariant& value);
    bool hasField(const QString& name) const;
    QStringList fieldNames() const;

    void edit();
    void addNew();
    // Stores the edited or new row; durable when it returns. A refused write
    // (duplicate sorrend2/sorszam, wrong type, read-only file) throws
    // DbError(Kind::Refused), leaves the stored row as it was and keeps the edit open.
    void update();
    void cancelUpdate();
    EditMode editMode() const;
    bool hasChanges() const;        // a field was set since edit()/addNew()
    void deleteRecord();

    // Reopens over the current table contents; the first row becomes current.
    void requery();

private:
    friend class Database;
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace tq
