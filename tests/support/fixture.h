#pragma once

#include "data/questionstore.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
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
    // A copy of `source` that the process cannot write.
    QString readOnlyCopy(const QString& source, const QString& fileName) const;
    // An SQLite file without the question tables.
    QString foreignDb(const QString& fileName) const;
    // A file that is not SQLite at all.
    QString corruptFile(const QString& fileName) const;

private:
    QTemporaryDir dir_;
};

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
// The file's bytes, to show that a step left it unchanged.
QByteArray fileBytes(const QString& path);

} // namespace tq::fixture
