#include "connection.h"

#include "dberror.h"
#include "filecheck.h"
#include "sqlutil.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace tq {

SqliteConnection::SqliteConnection(const QString& path, Access access)
{
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("tq-sqlite-%1").arg(++counter);
    const QFileInfo info(path);
    path_ = info.absoluteFilePath();
    readOnly_ = access == Access::ReadOnly
                || (access == Access::ReadWrite && info.exists() && markedReadOnly(info));
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path_);
    // A file that does not exist yet is made by the first write: nothing to check.
    const Access opening = info.exists() ? access : Access::Create;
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

bool SqliteConnection::markedReadOnly(const QFileInfo& file)
{
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !file.isWritable() || !(file.permissions() & writeBits);
}

void SqliteConnection::connect(Access access)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(filecheck::lockWaitMs());
    if (readOnly_)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db_.setConnectOptions(options);
    if (!db_.open())
        sql::fail(db_.lastError(), DbError::Kind::Open);
    if (access == Access::Create)
        filecheck::distrustSchema(db_);
    else
        filecheck::checkOpened(db_, path_);
}

} // namespace tq
