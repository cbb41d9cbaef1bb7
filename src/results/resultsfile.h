#pragma once

#include "data/connection.h"
#include "data/dberror.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <memory>

namespace tq {

// The results file's format: 1 tests and items; 2 added the answers; 3
// refers to items by their bank's and their own identity (itemidentity.h).
inline constexpr int kResultsFormat = 3;
// The hand-in file's format (handin.h): 1 holds a results file of format 3
// and the tables handin and handin_banks.
inline constexpr int kHandInFormat = 1;

// One checked connection to a results file for one read or one write. It
// refuses, with the file named, anything but a results file of ours whose
// objects are exactly those of its format: a file with a trigger or a view
// (code that would act on the history, or never end), other tables or
// columns, or a later format that does not say it can be read as this one
// (and, for a write, any later format). A journal left by a crash is rolled
// back before any read, where the file can be written. A hand-in file
// (handin.h) is read as a results file, after the same checks and its own:
// its mark, its format, and who and which banks it names; it is never
// written through a connection.
class ResultsConnection {
public:
    enum class Use { Read, Write };
    ResultsConnection(const QString& path, Use use);

    const QSqlDatabase& db() const { return connection_->db(); }
    QSqlQuery run(const QString& text, DbError::Kind kind, const QVariantList& binds = {}) const;
    int pragma(const char* name) const;
    // The file's format; 0 for a file without tables yet.
    int format() const { return format_; }
    bool handIn() const { return handIn_; }
    bool unchangedSinceCheck() const { return connection_->unchangedSinceCheck(); }
    void keepCheckedAfterCommit() { connection_->keepCheckedAfterCommit(); }
    // Creates the tables of a new file, or brings an older format to the
    // present one, inside the caller's transaction: the answers and items
    // of an older file name their bank by its file name and their item by
    // its running number of that time (numberedIdentity, fileIdentity).
    void makeCurrent();
    // Checks the file's objects against its format, as opening did.
    void checkObjects();
    // Marks the file, inside the caller's transaction, as a hand-in of the
    // present format; its tables handin and handin_banks made first.
    void makeHandIn();

private:
    void checkHandIn();
    std::unique_ptr<SqliteConnection> connection_;
    int format_ = 0;
    bool handIn_ = false;
};

} // namespace tq
