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

// Reads what tells this version of the file; false when it is no SQLite file.
bool versionOf(const QString& path, FileKey& key, Version& version)
{
    struct stat file {};
    QFile header(path);
    if (::stat(QFile::encodeName(path).constData(), &file) != 0 || !header.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = header.read(28);
    if (!start.startsWith(QByteArray("SQLite format 3\0", 16)) || start.size() < 28)
        return false;
    key = {quint64(file.st_dev), quint64(file.st_ino)};
    version.size = file.st_size;
    version.modifiedNs = nanoseconds(file.st_mtim);
    version.changeCounter = start.mid(24, 4);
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

} // namespace

int lockWaitMs() { return lockWait; }
void setLockWaitMs(int ms) { lockWait = ms; }

void distrustSchema(QSqlDatabase& db)
{
    QSqlQuery off = sql::prepare(db, QStringLiteral("PRAGMA trusted_schema = OFF"));
    sql::exec(off, DbError::Kind::Open);
}

void checkOpened(QSqlDatabase& db, const QString& path)
{
    // Off before the first read: a view or trigger of a foreign file may not
    // call functions that act outside the statement that reads it.
    distrustSchema(db);
    FileKey key;
    Version before;
    if (!versionOf(path, key, before))
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 is not a question database").arg(path));
    if (!alreadyChecked(key, before)) {
        quickCheck(db);
        // Remembered only when nothing changed the file while it was read.
        Version after;
        if (versionOf(path, key, after) && after == before)
            rememberChecked(key, after);
    }
}

QStringList readTables(QSqlDatabase& db, const QString& path)
{
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"
                                                  " WHERE type IN ('table', 'trigger')"));
    sql::exec(q, DbError::Kind::Open);
    QStringList tables;
    QStringList triggers;
    while (sql::next(q)) {
        const QString on = q.value(2).toString().toLower();
        if (q.value(0).toString() == QLatin1String("table"))
            tables << q.value(1).toString();
        else if (on == QLatin1String(stored::questionTable) || on == QLatin1String(stored::failedTable))
            triggers << q.value(1).toString() + QStringLiteral(" on ") + q.value(2).toString();
    }
    if (!triggers.isEmpty())
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 carries code that would act on its items: trigger %2")
                                               .arg(path, triggers.join(QLatin1String(", trigger "))));
    return tables;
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
