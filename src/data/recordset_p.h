#pragma once

#include "cursor.h"
#include "recordset.h"

#include <QSet>
#include <QVector>

namespace tq {

struct Recordset::Impl {
    // Declared first so that it outlives the prepared queries below.
    std::shared_ptr<Database> db;
    QueryCache queries;
    Kind kind = Kind::Snapshot;
    bool readOnly = true;
    QString table;
    QStringList columns;
    std::unique_ptr<Cursor> cursor;
    TableCursor* tableCursor = nullptr;   // set for table-type sets
    QString indexName;

    // What made this set (keyset kinds) and what createSnapshot will add.
    Criteria where;
    QStringList order;
    QString sort;
    QString filter;

    bool noMatch = false;
    EditMode mode = EditMode::None;
    QVector<QVariant> buffer;
    QSet<int> dirty;

    mutable qint64 cachedRowid = -1;
    mutable quint64 cachedAt = 0;       // the database's write count when read
    mutable QVector<QVariant> cachedRow;

    Impl(std::shared_ptr<Database> database, QString tableName);

    static std::unique_ptr<Recordset> makeTable(std::shared_ptr<Database> db, const QString& table);
    static std::unique_ptr<Recordset> makeKeyset(std::shared_ptr<Database> db, const QString& table,
                                                 Kind kind, bool readOnly,
                                                 const Criteria& where = {}, const QStringList& order = {});

    int columnIndex(const QString& anyCase) const;   // throws BadCriteria
    const QVector<QVariant>& currentRow() const;
    QVariant coerce(int column, const QVariant& value) const;
    Criteria parse(const QString& criteria) const;   // throws BadCriteria
    void leaveEdit();
    void requireWritable() const;
};

} // namespace tq
