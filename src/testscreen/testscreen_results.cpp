// The Test screen's part in the results store: Start begins a test, every
// judged item is written at once, and the end (by count, by Evaluation or by
// leaving the screen) closes it. A store that cannot be written is told once
// per test; the test goes on.
#include "testscreen.h"

#include "toolkit/appcontext.h"
#include "results/resultsstore.h"
#include "data/dberror.h"
#include "data/selections.h"
#include "data/storednames.h"
#include "text/accesskey.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace tq {

namespace {

std::optional<int> wholeNumber(const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

void TestScreen::beginRecordedTest()
{
    resultsUnsavedTold = false;
    TestResult setup;
    setup.databaseFile = QFileInfo(ctx.state.databasePath).fileName();
    setup.order = sequentialMode == 1 ? TestOrder::Sequential : TestOrder::Random;
    if (sequentialMode == 1 && chosenStartRow >= 0)
        setup.startingPoint = withoutAccessKey(testStartTable()[std::size_t(chosenStartRow)].caption);
    setup.delaySeconds = ctx.state.delayMs / 1000;
    recorder.begin(resultsStorePath(ctx.folder), setup, ctx.services.now());
}

void TestScreen::recordJudgedItem(bool right)
{
    ItemResult item;
    item.guess = guessLabel->text();
    item.right = right;
    try {
        item.number = wholeNumber(itemField(stored::number));
        item.topicGroup = itemField(stored::topicGroup).toString();
        item.topicKey = itemField(stored::topicKey).toString();
        item.level = wholeNumber(itemField(stored::level));
    } catch (const DbError&) {
        // The item still counts, without the keys its record could not give.
    }
    if (recorder.itemJudged(item, ctx.services.now()) == TestRecorder::Outcome::Failed)
        tellOnce(resultsUnsavedTold, 239);
}

void TestScreen::finishRecordedTest(TestEnding ending)
{
    if (recorder.finish(ending, ctx.services.now()) == TestRecorder::Outcome::Failed)
        tellOnce(resultsUnsavedTold, 239);
}

} // namespace tq
