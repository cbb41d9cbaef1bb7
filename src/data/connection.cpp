#include "connection.h"

#include "dberror.h"
#include "sqlutil.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {

SqliteConnection::SqliteConnection(const QString& path, Access access)
{
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("tq-sqlite-%1").arg(++counter);
    path_ = QFileInfo(path).absoluteFilePath();
    const bool exists = QFile::exists(path_);
    readOnly_ = access == Access::ReadOnly || (access == Access::ReadWrite && exists && markedReadOnly(path_));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path_);
    // A file that does not exist yet is made by the first write: nothing to check.
    const Access opening = exists ? access : Access::Create;
    try {
        connect(opening);
    } catch (const DbError&) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw;
    }
}

SqliteConnection::~SqliteConnection()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void SqliteConnection::reopenReadOnly()
{
    if (readOnly_)
        return;
    readOnly_ = true;
    // A read-only connection to a file in WAL mode leaves its -wal and -shm
    // files behind, since it may not clean up; a writable one that refuses
    // every change removes them when it closes.
    QSqlQuery mode(db_);
    if (mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next()
        && mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0) {
        mode.finish();
        QSqlQuery(db_).exec(QStringLiteral("PRAGMA query_only = 1"));
        return;
    }
    mode.finish();
    db_.close();
    connect(Access::ReadOnly);
}

bool SqliteConnection::markedReadOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat file {};
    if (::stat(name.constData(), &file) != 0)
        return false;
    return ::access(name.constData(), W_OK) != 0 || !(file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

bool SqliteConnection::unchangedSinceCheck() const
{
    return !checked_.isEmpty() && filecheck::versionOf(path_) == checked_;
}

bool SqliteConnection::recheck()
{
    if (unchangedSinceCheck())
        return false;
    checked_ = filecheck::checkOpened(db_, path_);
    return true;
}

bool SqliteConnection::checkBeforeWrite()
{
    // A file this connection made has no check to keep.
    return !checked_.isEmpty() && recheck();
}

void SqliteConnection::keepCheckedAfterCommit()
{
    if (checked_.isEmpty())
        return;
    const filecheck::FileVersion now = filecheck::versionOf(path_);
    if (now.oneCommitAfter(checked_)) {
        checked_ = now;
        filecheck::rememberChecked(now);
    }
}

void SqliteConnection::connect(Access access)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(filecheck::lockWaitMs());
    if (readOnly_)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(options);
    if (!db_.open())
        sql::fail(db_.lastError(), DbError::Kind::Open);
    if (access == Access::Create) {
        filecheck::distrustSchema(db_);
        checked_ = {};
    } else {
        checked_ = filecheck::checkOpened(db_, path_);
    }
}

} // namespace tq
