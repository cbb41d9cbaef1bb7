#pragma once

#include "filecheck.h"

#include <QSqlDatabase>
#include <QString>

namespace tq {

// One Qt SQL connection to an SQLite file for as long as this object lives:
// every file the program and the bank tool open (question banks, the results
// file, a bank being built) goes through it. Opening waits a bounded time for
// another program's lock (filecheck::lockWaitMs), switches trusted_schema off
// so that no schema code acts on its own, and checks an existing file's pages
// once per version of it (filecheck::checkOpened). Throws DbError.
class SqliteConnection {
public:
    enum class Access {
        ReadWrite,   // read-only all the same for a file marked read-only
        ReadOnly,
        Create       // a new file; nothing to check yet
    };

    SqliteConnection(const QString& path, Access access);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    QSqlDatabase& db() { return db_; }
    const QSqlDatabase& db() const { return db_; }
    const QString& path() const { return path_; }
    bool readOnly() const { return readOnly_; }
    // Opens again read-only; the check is not repeated for an unchanged file.
    void reopenReadOnly();

    // Whether the file is still the version this connection last found sound:
    // a file status and a header read, no statement.
    bool unchangedSinceCheck() const;
    // Checks the file again, as opening did, unless it is unchanged since;
    // true when it was checked again.
    bool recheck();

    // Around a write of our own: before it begins (no lock held), a file
    // changed since its check is checked again, so that a damaged file is
    // never written; after its commit, our own change keeps the file checked
    // when nothing else changed it meanwhile, so that the next step need not
    // read every page again.
    // checkBeforeWrite is true when it checked the file again.
    bool checkBeforeWrite();
    void keepCheckedAfterCommit();

    // A file without any write permission bit was marked read-only by its
    // owner; that holds for the superuser too, whom access checks let write.
    static bool markedReadOnly(const QString& path);

private:
    void connect(Access access);

    QString name_;
    QString path_;
    bool readOnly_ = false;
    QSqlDatabase db_;
    filecheck::FileVersion checked_;   // empty for a file made by this connection
};

} // namespace tq
