#include "filecheck.h"

#include "dberror.h"
#include "sqlutil.h"
#include "storednames.h"

#include <QFile>
#include <QSqlQuery>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace tq::filecheck {

namespace {

std::atomic<int> lockWait{2000};

using FileKey = std::pair<quint64, quint64>;   // device and inode: one key through every link

qint64 nanoseconds(const struct timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

quint32 counterValue(const QByteArray& bytes)
{
    if (bytes.size() != 4)
        return 0;
    const auto byte = [&bytes](int k) { return quint32(quint8(bytes.at(k))); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The versions of files found sound in this run.
std::mutex checkedLock;
std::map<FileKey, FileVersion> checked;

bool alreadyChecked(const FileVersion& version)
{
    const std::lock_guard<std::mutex> guard(checkedLock);
    const auto it = checked.find({version.device, version.inode});
    return it != checked.end() && it->second == version;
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

// Older banks declare no types: a number of another type in a field the
// screens read as a whole number (a REAL sorrend2) would show blank items
// judged wrong without a word, so it is named as damage.
void checkValueTypes(QSqlDatabase& db)
{
    QSqlQuery table = sql::prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"
                                                      " COLLATE NOCASE"));
    table.bindValue(0, QLatin1String(stored::questionTable));
    sql::exec(table, DbError::Kind::Damaged);
    if (!sql::next(table))
        return;
    table.finish();
    for (const char* field : {stored::number, stored::level, stored::orderKey}) {
        const QString column = sql::quote(QLatin1String(field));
        // A table without the field is named by the schema check that follows.
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("SELECT %1, typeof(%1), %2 FROM %3 WHERE typeof(%1) NOT IN ('integer', 'null')"
                                      " LIMIT 1")
                           .arg(column, sql::quote(QLatin1String(stored::number)),
                                sql::quote(QLatin1String(stored::questionTable)))))
            continue;
        sql::exec(q, DbError::Kind::Damaged);
        if (sql::next(q))
            throw DbError(DbError::Kind::Damaged, QStringLiteral("%1 of item %2 in %3 is of type %4 (%5), not a "
                                                                 "whole number")
                                                      .arg(QLatin1String(field), q.value(2).toString(),
                                                           QLatin1String(stored::questionTable), q.value(1).toString(),
                                                           q.value(0).toString()));
    }
}

} // namespace

bool FileVersion::operator==(const FileVersion& o) const
{
    return std::tie(device, inode, size, modifiedNs, changeCounter, logSize, logModifiedNs)
           == std::tie(o.device, o.inode, o.size, o.modifiedNs, o.changeCounter, o.logSize, o.logModifiedNs);
}

bool FileVersion::oneCommitAfter(const FileVersion& before) const
{
    return !isEmpty() && !before.isEmpty() && device == before.device && inode == before.inode && logSize < 0
           && before.logSize < 0 && counterValue(changeCounter) == counterValue(before.changeCounter) + 1;
}

FileVersion versionOf(const QString& path)
{
    // Plain system calls: a buffered file would read far more than the header.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat file {};
    char header[28];
    const bool read = ::fstat(fd, &file) == 0 && ::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header);
    ::close(fd);
    if (!read || !S_ISREG(file.st_mode) || std::memcmp(header, "SQLite format 3", 16) != 0)
        return {};
    FileVersion version;
    version.device = quint64(file.st_dev);
    version.inode = quint64(file.st_ino);
    version.size = file.st_size;
    version.modifiedNs = nanoseconds(file.st_mtim);
    version.changeCounter = QByteArray(header + 24, 4);
    struct stat log {};
    if (::stat((name + "-wal").constData(), &log) == 0) {
        version.logSize = log.st_size;
        version.logModifiedNs = nanoseconds(log.st_mtim);
    }
    return version;
}

void rememberChecked(const FileVersion& version)
{
    if (version.isEmpty())
        return;
    const std::lock_guard<std::mutex> guard(checkedLock);
    checked[{version.device, version.inode}] = version;
}

int lockWaitMs() { return lockWait; }
void setLockWaitMs(int ms) { lockWait = ms; }

void distrustSchema(QSqlDatabase& db)
{
    QSqlQuery off = sql::prepare(db, QStringLiteral("PRAGMA trusted_schema = OFF"));
    sql::exec(off, DbError::Kind::Open);
}

FileVersion checkOpened(QSqlDatabase& db, const QString& path)
{
    // Off before the first read: a view or trigger of a foreign file may not
    // call functions that act outside the statement that reads it.
    distrustSchema(db);
    const FileVersion before = versionOf(path);
    if (before.isEmpty())
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 is not a question database").arg(path));
    if (alreadyChecked(before))
        return before;
    quickCheck(db);
    checkValueTypes(db);
    // Remembered only when nothing changed the file while it was read.
    const FileVersion after = versionOf(path);
    if (after == before)
        rememberChecked(after);
    return before;
}

QStringList readTables(QSqlDatabase& db, const QString& path)
{
    QSqlQuery q = sql::prepare(db, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"
                                                  " WHERE type IN ('table', 'trigger', 'view') ORDER BY type, name"));
    sql::exec(q, DbError::Kind::Open);
    QStringList tables;
    QStringList code;
    while (sql::next(q)) {
        const QString type = q.value(0).toString();
        if (type == QLatin1String("table"))
            tables << q.value(1).toString();
        else if (type == QLatin1String("trigger"))
            code << QStringLiteral("trigger %1 on %2").arg(q.value(1).toString(), q.value(2).toString());
        else
            code << QStringLiteral("view %1").arg(q.value(1).toString());
    }
    // A trigger on any table (bank_edition too) runs inside our own writes,
    // and a view may be made to run without end when read: the file is refused
    // before either can act.
    if (!code.isEmpty())
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 carries code, which a question database never holds: %2")
                                               .arg(path, code.join(QLatin1String(", "))));
    return tables;
}

} // namespace tq::filecheck
