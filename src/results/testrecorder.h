#pragma once

#include "results.h"
#include "resultsstore.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace tq {

// Keeps the running test and writes it to the results file after every
// judged item, so that a test left or cut short is never lost. A write that
// fails keeps what it could not write for the next one.
class TestRecorder {
public:
    enum class Outcome {
        Stored,     // everything judged so far is in the file
        Failed,     // the file could not be written; the test goes on
        Idle        // no test runs, or none of its items was judged: nothing to write
    };

    // A new test starts: its setup, as Start found it, and its start time.
    void begin(const QString& storePath, const TestResult& setup, const QDateTime& now);
    // One item judged; its seconds run from the previous judging (or the start).
    Outcome itemJudged(ItemResult item, const QDateTime& now);
    // The test ends; a test without a judged item is not kept.
    Outcome finish(TestEnding ending, const QDateTime& now);
    bool running() const { return running_; }

private:
    Outcome write(const QDateTime& now);

    std::optional<ResultsWriter> writer_;   // one connection for the test
    bool running_ = false;
    TestResult test_;
    std::vector<ItemResult> unwritten_;
    QDateTime lastMoment_;
};

} // namespace tq
