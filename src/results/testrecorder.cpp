/*
 * Records one test run. begin resets the counts and opens a writer, each judged item is queued and
 * the whole test is written again, and finish sets the ending and drops the connection. Items that
 * a failed write could not store stay queued, so the next saveTest carries them. The id from the
 * first stored write turns later writes into updates.
 */
#include "testrecorder.h"

#include "resultsstore.h"

#include "data/dberror.h"

namespace tq {

namespace {

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return from.msecsTo(to) / 1000.0;
}

} // namespace

void TestRecorder::begin(const QString& storePath, const TestResult& setup, const QDateTime& now)
{
    writer_.emplace(storePath);
    test_ = setup;
    test_.id = 0;
    test_.started = now;
    test_.itemCount = test_.rightCount = 0;
    test_.percent = test_.durationSeconds = 0;
    test_.ending = TestEnding::Running;
    unwritten_.clear();
    lastMoment_ = now;
    running_ = true;
}

TestRecorder::Outcome TestRecorder::itemJudged(ItemResult item, const QDateTime& now)
{
    if (!running_)
        return Outcome::Idle;
    test_.itemCount += 1;
    test_.rightCount += item.right ? 1 : 0;
    item.position = test_.itemCount;
    item.seconds = secondsBetween(lastMoment_, now);
    lastMoment_ = now;
    unwritten_.push_back(item);
    return write(now);
}

TestRecorder::Outcome TestRecorder::finish(TestEnding ending, const QDateTime& now)
{
    if (!running_)
        return Outcome::Idle;
    running_ = false;
    // A finish with no judged item returns before any write, so write never divides by a zero
    // itemCount.
    if (test_.itemCount == 0)
        return Outcome::Idle;
    test_.ending = ending;
    const Outcome outcome = write(now);
    // The test is over: its connection is not kept.
    writer_.reset();
    return outcome;
}

TestRecorder::Outcome TestRecorder::write(const QDateTime& now)
{
    // For example, 3 right of 4 judged gives a percent of 75.0.
    test_.percent = test_.rightCount * 100.0 / test_.itemCount;
    test_.durationSeconds = secondsBetween(test_.started, now);
    try {
        test_.id = writer_->saveTest(test_, unwritten_);
        unwritten_.clear();
        return Outcome::Stored;
    } catch (const DbError&) {
        return Outcome::Failed;
    }
}

} // namespace tq
