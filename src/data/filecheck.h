#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What every connection to a question database file goes through before the
// engine reads from it: a bounded wait for other programs' locks, no schema
// code that acts on its own, and a check of the file's pages.
namespace tq::filecheck {

// How long a step waits for a lock that another program holds on the file
// before it fails with DbError(Busy). Two seconds in the program; tests
// shorten it so that no test sits out a real wait.
int lockWaitMs();
void setLockWaitMs(int ms);

// What tells one version of a file from another without reading it: the
// file (device and inode), its size and time, SQLite's change counter and
// the write-ahead log beside it. An empty version names no SQLite file.
struct FileVersion {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    QByteArray changeCounter;   // header bytes 24..27, counted up by every commit
    qint64 logSize = -1;        // the write-ahead log beside it, -1 for none
    qint64 logModifiedNs = 0;

    bool isEmpty() const { return size < 0; }
    bool operator==(const FileVersion& o) const;
    bool operator!=(const FileVersion& o) const { return !(*this == o); }
    // Whether this is `before` with exactly one commit more, made by SQLite
    // in place (no write-ahead log): a commit counts the counter up by one.
    bool oneCommitAfter(const FileVersion& before) const;
};

// The version of the file at `path` now: one file status, a 28-byte header
// read and a status of its write-ahead log. Empty for a missing file or one
// that is no SQLite file. Opens and closes the file, so it must not run
// while a connection of this process holds a lock on it (POSIX locks of a
// process go with any of its handles' closing).
FileVersion versionOf(const QString& path);

// Remembers a version as sound, as a check would (after a commit of our
// own on a version found sound).
void rememberChecked(const FileVersion& version);

// Switches trusted_schema off: no view or trigger of the file may call
// functions that act outside the statement that reads it.
void distrustSchema(QSqlDatabase& db);

// Runs on a connection just opened: switches trusted_schema off and checks
// the file with PRAGMA quick_check and, in a question database, that sorszam,
// szint and sorrend2 hold whole numbers. The check reads every page, so it runs
// once per version of a file in a run: again only when the file has changed
// since (size, time, SQLite's change counter, its write-ahead log). Throws
// DbError(Open) for a file that is no SQLite file at all, DbError(Damaged)
// for a damaged one, DbError(Busy) when another program holds it locked.
// Nothing is written. Returns the version found sound.
FileVersion checkOpened(QSqlDatabase& db, const QString& path);

// The file's tables, read in one pass with its triggers and views: a
// question database holds no code, so a trigger on any table or a view of any
// name throws DbError(Open), naming each one ("trigger t on bank_edition",
// "view v"). Like any read it fails with DbError(Busy) while another program
// holds the file locked.
QStringList readTables(QSqlDatabase& db, const QString& path);

} // namespace tq::filecheck
