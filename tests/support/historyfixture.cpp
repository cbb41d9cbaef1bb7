/*
 * Builds result histories for tests: finished tests with a derived percent and duration, runs of
 * answered items numbered within their test, and the statements that create results files in older
 * formats. storeHistory pairs tests[k] with the items whose testId is k + 1 and saves them through
 * saveTest one test at a time.
 */
#include "historyfixture.h"

#include "results/resultsstore.h"

#include <algorithm>

namespace tq::fixture {

TestResult storedTest(int right, int count, const QDateTime& started)
{
    TestResult t;
    t.started = started;
    t.databaseFile = QStringLiteral("en_data1.mdb");
    t.itemCount = count;
    t.rightCount = right;
    // Percent of items right: 3 of 4 gives 75.0. A count of zero gives 0 instead of dividing by
    // zero. The duration is ten seconds per item.
    t.percent = count > 0 ? right * 100.0 / count : 0;
    t.durationSeconds = 10.0 * count;
    t.ending = TestEnding::Count;
    return t;
}

void answer(std::vector<ItemResult>& items, const QString& topicGroup, const QString& topicKey,
            const QList<bool>& answers, qint64 testId)
{
    for (bool right : answers) {
        ItemResult i;
        i.testId = testId;
        // The position is the number of this test's items already in the vector, plus one, so a
        // later call for the same test continues the numbering: after 3 items the next is 4. Items
        // of other tests do not count.
        i.position = int(std::count_if(items.begin(), items.end(),
                                       [testId](const ItemResult& o) { return o.testId == testId; })) + 1;
        i.topicGroup = topicGroup;
        i.topicKey = topicKey;
        i.level = 1;
        // The guess always agrees with the right flag: A when right, B when wrong.
        i.guess = right ? QStringLiteral("A") : QStringLiteral("B");
        i.right = right;
        i.seconds = 5;
        items.push_back(i);
    }
}

void storeHistory(const QString& path, const History& history)
{
    for (std::size_t k = 0; k < history.tests.size(); ++k) {
        std::vector<ItemResult> items;
        // Items are matched only by testId k + 1, so an item with testId 0, or one above the
        // number of tests, is never saved.
        std::copy_if(history.items.begin(), history.items.end(), std::back_inserter(items),
                     [k](const ItemResult& i) { return i.testId == qint64(k + 1); });
        saveTest(path, history.tests[k], items);
    }
}

QStringList olderResultsSchema(int format)
{
    // `format` is stored as user_version. The tables match the older layout, so the program's
    // reading of older files can be tested.
    QStringList statements = {
        QStringLiteral("PRAGMA application_id = 1414615635"), QStringLiteral("PRAGMA user_version = %1").arg(format),
        QStringLiteral("CREATE TABLE tests (id INTEGER PRIMARY KEY, started TEXT NOT NULL, database_file TEXT NOT NULL,"
                       " test_order TEXT NOT NULL, starting_point TEXT NOT NULL, delay_seconds INTEGER NOT NULL,"
                       " item_count INTEGER NOT NULL, right_count INTEGER NOT NULL, percent REAL NOT NULL,"
                       " duration_seconds REAL NOT NULL, ending TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE items (test_id INTEGER NOT NULL REFERENCES tests(id), position INTEGER NOT NULL,"
                       " number INTEGER, topic_group TEXT NOT NULL, topic_key TEXT NOT NULL, level INTEGER,"
                       " guess TEXT NOT NULL, correct INTEGER NOT NULL, seconds REAL NOT NULL,"
                       " PRIMARY KEY (test_id, position))")};
    // Format 2 and above add the answers table. A format below 1 gets format 1's tables, with that
    // number as user_version.
    if (format >= 2)
        statements << QStringLiteral("CREATE TABLE answers (id INTEGER PRIMARY KEY, answered TEXT NOT NULL,"
                                     " database_file TEXT NOT NULL, task TEXT NOT NULL, number INTEGER NOT NULL,"
                                     " guess TEXT NOT NULL, correct INTEGER NOT NULL)");
    return statements;
}

} // namespace tq::fixture
