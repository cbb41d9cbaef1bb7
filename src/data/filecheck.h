#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What every connection to a question database file goes through before the
// engine reads from it: a bounded wait for other programs' locks, no schema
// code that acts on its own, and a check of the file's pages.
namespace tq::filecheck {

// How long a step waits for a lock that another program holds on the file
// before it fails with DbError(Busy). Two seconds in the program; tests
// shorten it so that no test sits out a real wait.
int lockWaitMs();
void setLockWaitMs(int ms);

// Runs on a connection just opened: switches trusted_schema off, checks the
// file with PRAGMA quick_check, and refuses a trigger on test1 or hiba1.
// The check reads every page, so it runs once per version of a file in a run:
// again only when the file has changed since (size, time, SQLite's change
// counter, its write-ahead log). Throws DbError(Damaged) for a damaged file,
// DbError(Busy) when another program holds it locked, DbError(Open) for a
// trigger. Nothing is written.
void checkOpened(QSqlDatabase& db, const QString& path);

// The triggers and views the file carries, one line each ("trigger t on
// hiba1", "view v"); a question database holds none.
QStringList storedCode(const QSqlDatabase& db);

} // namespace tq::filecheck
