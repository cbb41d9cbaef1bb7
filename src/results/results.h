#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace tq {

enum class TestOrder { Random, Sequential };

// How a test ended; Running while it goes on (and for a test the program
// never saw to its end).
enum class TestEnding { Running, Count, Evaluation, Left };

// One test as the results store keeps it.
struct TestResult {
    qint64 id = 0;                     // 0 until first stored
    QDateTime started;                 // kept in UTC
    QString databaseFile;              // the question database's file name
    TestOrder order = TestOrder::Random;
    QString startingPoint;             // the starting point's caption ("101"); empty for none
    int delaySeconds = 0;              // 0: untimed
    int itemCount = 0;                 // items judged
    int rightCount = 0;
    double percent = 0;                // rightCount * 100 / itemCount
    double durationSeconds = 0;
    TestEnding ending = TestEnding::Running;
};

// One judged item of a test.
struct ItemResult {
    qint64 testId = 0;
    int position = 0;                  // 1.. within its test
    std::optional<int> number;         // running number; none when it could not be read
    QString topicGroup;                // first topic key
    QString topicKey;                  // second topic key
    std::optional<int> level;
    QString guess;                     // "A".."D", "0" for none
    bool right = false;
    double seconds = 0;                // from the item's start to its judging
};

// The whole stored history: tests in the order taken, items in the order
// answered.
struct History {
    std::vector<TestResult> tests;
    std::vector<ItemResult> items;
};

} // namespace tq
