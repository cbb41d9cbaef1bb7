#pragma once

#include "data/questionstore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <optional>
#include <vector>

namespace tq::fixture {

// A throw-away folder of small question database files for one test.
class Fixture {
public:
    Fixture();
    QString dir() const;
    QString path(const QString& fileName) const;

    // A question database with exactly these rows; hiba1 gets the placeholder
    // unless `failed` says otherwise. Returns the file's path.
    QString questionDb(const QString& fileName, const std::vector<QuestionRecord>& items,
                       const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()}) const;
    // The same as files were made before explanations existed: neither test1
    // nor hiba1 has the explanation column, nor the identity that came later.
    QString olderQuestionDb(const QString& fileName, const std::vector<QuestionRecord>& items,
                            const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()}) const;
    // A copy of `source` that the process cannot write.
    QString readOnlyCopy(const QString& source, const QString& fileName) const;
    // An SQLite file without the question tables.
    QString foreignDb(const QString& fileName) const;
    // A file that is not SQLite at all.
    QString corruptFile(const QString& fileName) const;
    // A question database of many pages with one fault of the kind named by
    // hostileKinds() (the sound "bank" has none; "locked" is sound too, and
    // the test holds a FileLock on it).
    QString hostileDb(const QString& kind) const;

private:
    QTemporaryDir dir_;
};

// The kinds of damaged and hostile files hostileDb() makes.
QStringList hostileKinds();
// hostileDb's items: enough to fill several pages of test1.
inline constexpr int kHostileItems = 120;

// How damage() spoils a table's pages.
enum class Damage {
    RootPageScrambled,   // 64 bytes of 0xFF at the start of the table's root page
    DataPageZeroed,      // a page of rows zeroed: the second leaf, or the root of a one-page table
};
// Spoils `table` in the file as a failing disk would, and counts SQLite's
// change counter up so that connections already open read the pages afresh.
void damage(const QString& dbPath, const QString& table, Damage how);

// Runs statements on the file as another program would (a trigger, a view,
// a table of another shape), then leaves it.
void alter(const QString& dbPath, const QStringList& statements);

// Another program's exclusive lock on a database file, held until release()
// or destruction: nobody else can read or write the file meanwhile.
class FileLock {
public:
    explicit FileLock(const QString& dbPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    void release();

private:
    QString connection_;
};

// The lock the hostile kind "locked" stands for, on `dbPath`; none for any other kind.
std::optional<FileLock> lockFor(const QString& kind, const QString& dbPath);

// An item with readable filler texts made from its number; the sentence has
// one gap and the solution fills it with filler A. A negative order key
// gives 10 * number.
QuestionRecord item(int number, int level = 1, const QString& topicGroup = QStringLiteral("1"),
                    const QString& topicKey = QStringLiteral("a"), int orderKey = -1);
// Items numbered 1..n with order key 10 * number, levels 1..3 in turn.
std::vector<QuestionRecord> items(int n);
FailedItemRecord failedItem(const QString& guess, const QString& sentence);

// Every row of a table in row-id order, read without the engine.
std::vector<QVariantMap> rows(const QString& dbPath, const QString& table);
// What the file holds, read through the record API in stored order: the items
// as stored, and the failed-items log with its placeholder first.
std::vector<QuestionRecord> storedItems(const QString& dbPath);
std::vector<FailedItemRecord> storedFailedItems(const QString& dbPath);
// The file's bytes, to show that a step left it unchanged.
QByteArray fileBytes(const QString& path);

} // namespace tq::fixture
