/*
 * Builds the question banks the benchmarks read, hands out numbered copies for benchmarks that
 * write, and wraps a plain, separately named SQLite connection. All files sit in one temporary
 * folder that lives until the program exits. bankFile builds each size once from makeItems through
 * createQuestionDatabase and returns the cached path after that. Each RawConnection gets its own
 * connection name, so several can be open at once.
 */
#include "benchfiles.h"

#include "data/schema.h"
#include "data/selections.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <numeric>
#include <random>

namespace tq::bench {

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// orderKey is a permutation of 1..n shuffled by an mt19937 seeded with n, so a given size gets the
// same order on every run. The level cycles through 1..3, and the topic row through index i % 23.
// For example, i = 5 gives level 3 and topic row 5.
std::vector<QuestionRecord> makeItems(int n)
{
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    std::shuffle(order.begin(), order.end(), std::mt19937(n));
    std::vector<QuestionRecord> items;
    for (int i = 1; i <= n; ++i) {
        const TopicRow& topic = topicTable()[size_t(i % 23)];
        QuestionRecord r;
        r.number = i;
        r.level = i % 3 + 1;
        r.sentence = QStringLiteral("Item %1: the learner ... the right word into this sentence.").arg(i);
        r.a = QStringLiteral("puts");
        r.b = QStringLiteral("put");
        r.c = QStringLiteral("putting");
        r.d = QStringLiteral("to put");
        r.solution = QStringLiteral("Item %1: the learner puts the right word into this sentence.").arg(i);
        r.answer = QStringLiteral("A");
        r.topicGroup = topic.topicGroup;
        // An empty topic key is stored as "x".
        r.topicKey = topic.topicKey.isEmpty() ? QStringLiteral("x") : topic.topicKey;
        r.orderKey = order[size_t(i - 1)];
        r.identity = benchItemId(i);
        items.push_back(r);
    }
    return items;
}

} // namespace

QString bankFile(int n)
{
    static QMap<int, QString> made;
    if (!made.contains(n)) {
        const QString path = folder().filePath(QStringLiteral("bank%1.mdb").arg(n));
        createQuestionDatabase(path, makeItems(n), {placeholderFailedItem()}, std::nullopt, kBenchBankId);
        made.insert(n, path);
    }
    return made.value(n);
}

QString freshCopy(int n)
{
    static int copies = 0;
    // The counter makes every call a new file name, so a copy is never reused or overwritten.
    const QString path = folder().filePath(QStringLiteral("copy%1.mdb").arg(++copies));
    QFile::copy(bankFile(n), path);
    return path;
}

RawConnection::RawConnection(const QString& path)
{
    static int count = 0;
    // The counter gives each instance its own name; reusing a name in addDatabase would replace a
    // connection that is still in use.
    name_ = QStringLiteral("bench-raw-%1").arg(++count);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    db_.open();
}

RawConnection::~RawConnection()
{
    db_.close();
    // The member is emptied before removeDatabase, so no QSqlDatabase handle still refers to the
    // connection when Qt removes it.
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

} // namespace tq::bench
