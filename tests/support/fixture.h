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
// one gap and `felelet1` fills it with filler A.
QuestionRecord item(int sorszam, int szint = 1, const QString& kulcs1 = QStringLiteral("1"),
                    const QString& kulcs2 = QStringLiteral("a"), int sorrend2 = -1);
// Items numbered 1..n with sorrend2 = 10 * sorszam, levels 1..3 in turn.
std::vector<QuestionRecord> items(int n);
FailedItemRecord failedItem(const QString& hiba, const QString& mondat);

// Every row of a table in row-id order, read without the engine.
std::vector<QVariantMap> rows(const QString& dbPath, const QString& table);
// The file's bytes, to show that a step left it unchanged.
QByteArray fileBytes(const QString& path);

} // namespace tq::fixture
