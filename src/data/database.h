#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>

namespace tq {

class Recordset;

// An open question database file. Opening never creates a file: a missing,
// unreadable or foreign file, or one that carries a trigger or a view,
// throws DbError(Kind::Open); a damaged one DbError(Kind::Damaged); one that
// another program keeps locked beyond the lock wait DbError(Kind::Busy)
// (filecheck.h). A file the process cannot write opens read-only and every
// write to it is refused.
// Shared by the record sets made from it, which keep it alive.
class Database : public std::enable_shared_from_this<Database> {
public:
    static std::shared_ptr<Database> open(const QString& path);
    // Same checks; every write is refused even when the file could be written.
    static std::shared_ptr<Database> openReadOnly(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const;
    bool isReadOnly() const;
    // Checks the file again as opening did, for a step that must not begin on
    // a file gone bad since: Busy while another program holds it locked,
    // Damaged when it was spoiled, Open when a trigger or view was added. Costs a
    // file status and a header read while the file is the version checked
    // last (a commit of this handle's own keeps it so).
    void recheck();

    // Table-type set: updatable, takes Index and Seek.
    std::unique_ptr<Recordset> openTable(const QString& table);
    // Read-only set of all rows, natural (row id) order; Sort/Filter apply
    // through Recordset::createSnapshot.
    std::unique_ptr<Recordset> createSnapshot(const QString& table);
    // Natural-order set for bound sources: updatable unless readOnly.
    std::unique_ptr<Recordset> openDynaset(const QString& table, bool readOnly);

    // Column names of a table as stored; table names match in any case.
    // Throws DbError(Kind::Open) for an unknown table.
    QStringList columns(const QString& table) const;
    QString tableName(const QString& anyCase) const;   // stored spelling
    // Whether the column compares as a number (declared INTEGER, REAL, ...).
    bool isNumericColumn(const QString& table, const QString& column) const;
    // The column an index of the table orders by, or empty for no such index.
    QString indexColumn(const QString& table, const QString& index) const;
    // Whether an index of the table on this column alone keeps its values unique.
    bool hasUniqueIndexOn(const QString& table, const QString& column) const;

    // All writes in between commit together or not at all; nests by counting.
    void beginTransaction();
    void commit();
    void rollback();

    QSqlDatabase connection() const;
    // Adds a nullable text column to a table, for a field that files made
    // before it lack; the table's columns are read afresh at their next use.
    // Throws DbError(Refused) when the file cannot be written.
    void addTextColumn(const QString& table, const QString& column);

    // The engine's own prepared statements, kept for reuse by every record set
    // of this handle; each use runs and finishes before the next begins.
    QSqlQuery& cachedQuery(const QString& text);

    // Counts the writes made through this handle, so that record sets know
    // when a row they hold in memory may have changed.
    quint64 writeCount() const;
    void noteWrite();

private:
    Database();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tq
