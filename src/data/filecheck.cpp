#include "filecheck.h"

#include "dberror.h"
#include "sqlutil.h"
#include "storednames.h"

#include <QFile>
#include <QSqlQuery>
#include <atomic>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>

namespace tq::filecheck {

namespace {

std::atomic<int> lockWait{2000};

// What tells one version of a file from another without reading it.
struct Version {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    QByteArray changeCounter;   // header bytes 24..27, counted up by every commit
    qint64 logSize = -1;        // the write-ahead log beside it, -1 for none
    qint64 logModifiedNs = 0;

    bool operator==(const Version& o) const
    {
        return std::tie(size, modifiedNs, changeCounter, logSize, logModifiedNs)
               == std::tie(o.size, o.modifiedNs, o.changeCounter, o.logSize, o.logModifiedNs);
    }
};

using FileKey = std::pair<quint64, quint64>;   // device and inode: one key through every link

qint64 nanoseconds(const struct timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

bool versionOf(const QString& path, FileKey& key, Version& version)
{
    struct stat file {};
    if (::stat(QFile::encodeName(path).constData(), &file) != 0)
        return false;
    key = {quint64(file.st_dev), quint64(file.st_ino)};
    version.size = file.st_size;
    version.modifiedNs = nanoseconds(file.st_mtim);
    QFile header(path);
    if (header.open(QIODevice::ReadOnly) && header.seek(24))
        version.changeCounter = header.read(4);
    struct stat log {};
    if (::stat(QFile::encodeName(path + QStringLiteral("-wal")).constData(), &log) == 0) {
        version.logSize = log.st_size;
        version.logModifiedNs = nanoseconds(log.st_mtim);
    }
    return true;
}

// The versions of files found sound in this run.
std::mutex checkedLock;
std::map<FileKey, Version> checked;

bool alreadyChecked(const FileKey& key, const Version& version)
{
    const std::lock_guard<std::mutex> guard(checkedLock);
    const auto it = checked.find(key);
    return it != checked.end() && it->second == version;
}

void rememberChecked(const FileKey& key, const Version& version)
{
    const std::lock_guard<std::mutex> guard(checkedLock);
    checked[key] = version;
}

QStringList rowsOf(QSqlQuery& q)
{
    QStringList rows;
    while (sql::next(q))
        rows << q.value(0).toString();
    return rows;
}

void quickCheck(QSqlDatabase& db)
{
    // A few findings are enough to tell; the check still reads every page.
    QSqlQuery q = sql::prepare(db, QStringLiteral("PRAGMA quick_check(3)"));
    sql::exec(q, DbError::Kind::Damaged);
    const QStringList findings = rowsOf(q);
    if (findings != QStringList{QStringLiteral("ok")})
        throw DbError(DbError::Kind::Damaged,
                      QStringLiteral("PRAGMA quick_check found: %1").arg(findings.join(QLatin1String("; "))));
}

void refuseTriggers(QSqlDatabase& db, const QString& path)
{
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT name || ' on ' || tbl_name FROM sqlite_master"
                                                  " WHERE type = 'trigger' AND lower(tbl_name) IN (?, ?)"));
    q.bindValue(0, QLatin1String(stored::questionTable));
    q.bindValue(1, QLatin1String(stored::failedTable));
    sql::exec(q, DbError::Kind::Open);
    const QStringList triggers = rowsOf(q);
    if (!triggers.isEmpty())
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 carries code that would act on its items: trigger %2")
                                               .arg(path, triggers.join(QLatin1String(", trigger "))));
}

} // namespace

int lockWaitMs() { return lockWait; }
void setLockWaitMs(int ms) { lockWait = ms; }

void checkOpened(QSqlDatabase& db, const QString& path)
{
    // Off before the first read: a view or trigger of a foreign file may not
    // call functions that act outside the statement that reads it.
    QSqlQuery off = sql::prepare(db, QStringLiteral("PRAGMA trusted_schema = OFF"));
    sql::exec(off, DbError::Kind::Open);
    FileKey key;
    Version before;
    const bool known = versionOf(path, key, before);
    if (!known || !alreadyChecked(key, before)) {
        quickCheck(db);
        // Remembered only when nothing changed the file while it was read.
        Version after;
        if (known && versionOf(path, key, after) && after == before)
            rememberChecked(key, after);
    }
    refuseTriggers(db, path);
}

QStringList storedCode(const QSqlDatabase& db)
{
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT type || ' ' || name || CASE type WHEN 'trigger'"
                                                  " THEN ' on ' || tbl_name ELSE '' END FROM sqlite_master"
                                                  " WHERE type IN ('trigger', 'view') ORDER BY type, name"));
    sql::exec(q);
    return rowsOf(q);
}

} // namespace tq::filecheck
