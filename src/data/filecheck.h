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

// Switches trusted_schema off: no view or trigger of the file may call
// functions that act outside the statement that reads it.
void distrustSchema(QSqlDatabase& db);

// Runs on a connection just opened: switches trusted_schema off and checks
// the file with PRAGMA quick_check. The check reads every page, so it runs
// once per version of a file in a run: again only when the file has changed
// since (size, time, SQLite's change counter, its write-ahead log). Throws
// DbError(Open) for a file that is no SQLite file at all, DbError(Damaged)
// for a damaged one, DbError(Busy) when another program holds it locked.
// Nothing is written.
void checkOpened(QSqlDatabase& db, const QString& path);

// The file's tables, read in one pass with its triggers: a trigger on test1
// or hiba1, code that would act on the items, throws DbError(Open). Like any
// read it fails with DbError(Busy) while another program holds the file locked.
QStringList readTables(QSqlDatabase& db, const QString& path);

// The triggers and views the file carries, one line each ("trigger t on
// hiba1", "view v"); a question database holds none.
QStringList storedCode(const QSqlDatabase& db);

} // namespace tq::filecheck
