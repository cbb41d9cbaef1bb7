#pragma once

#include <QSqlDatabase>
#include <QString>

class QFileInfo;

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

    // A file without any write permission bit was marked read-only by its
    // owner; that holds for the superuser too, whom access checks let write.
    static bool markedReadOnly(const QFileInfo& file);

private:
    void connect(Access access);

    QString name_;
    QString path_;
    bool readOnly_ = false;
    QSqlDatabase db_;
};

} // namespace tq
