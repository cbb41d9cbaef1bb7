// The failed-items review and the learner's memory: what a screen reader
// hears of an item, the first new try kept in the results file, and a file
// that cannot keep it told once.
#include "review/register.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/itemview.h"
#include "results/resultsstore.h"
#include "fixture.h"
#include "paintwatch.h"
#include "screenharness.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tq;

namespace {

// A failed-items row as a random test logs the fixture's item k.
FailedItemRecord logged(int number, const QString& guess)
{
    const QuestionRecord item = fixture::item(number);
    return {guess, " " + item.sentence, " " + item.a, " " + item.b, " " + item.c, " " + item.d,
            item.solution, item.answer, item.explanation, {}, {}};
}

// The review over a bank of `items` items with `failed` in hiba1, the
// results file beside it, the Test screen standing in below.
struct Harness : testing::ScreenHarness {
    Harness(int items, const std::vector<FailedItemRecord>& failed) : ScreenHarness("Review")
    {
        services.clock = QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
        ctx.state.langBase = English;
        ctx.state.databasePath = files.questionDb("en_data1.mdb", fixture::items(items), failed);
        registerReviewScreens(ctx);
        testing::addStandIns(ctx, {"Test"});
        ctx.screens.show(QStringLiteral("Test"));
        ctx.screens.show(QStringLiteral("Review"));
    }
    QString results() const { return resultsStorePath(ctx.folder); }
};

} // namespace

class TestReviewScreenAnswers : public QObject {
    Q_OBJECT

private slots:
    void itemIsAnnouncedWithItsPlace();
    void firstNewTryIsRemembered();
    void nothingOfAnItemBeforeItsTry();
    void unwritableResultsAreToldOnce();
};

// A screen reader hears the item with its place among the listed ones and
// the old guess, a missing letter as the word.
void TestReviewScreenAnswers::itemIsAnnouncedWithItsPlace()
{
    Harness h(3, {placeholderFailedItem(), logged(1, "A"), logged(2, "0"), logged(3, "C")});
    auto* announcer = h.find<ItemView>("itemView")->findChild<Announcer*>();
    h.click("startButton");
    h.click("nextButton");
    QCoreApplication::processEvents();
    const QString spoken = announcer->accessibleName();
    QVERIFY2(spoken.startsWith("2. " + fixture::item(2).sentence + "\n"), qPrintable(spoken));
    QVERIFY2(spoken.endsWith("\n2 / 3 " + h.ctx.text(TextId::GuessCaption) + " " + h.ctx.text(TextId::NoLetterChosen)),
             qPrintable(spoken));
}

void TestReviewScreenAnswers::firstNewTryIsRemembered()
{
    Harness h(7, {placeholderFailedItem(), logged(6, "B")});
    QVERIFY(QTest::qWaitForWindowExposed(h.window()));   // on screen, so that it paints
    h.click("startButton");
    // The verdict is on screen before the try is written.
    QList<int> storedAtPaint;
    testing::PaintWatch watch({h.find<QWidget>("rightBox"), h.find<QWidget>("wrongBox")},
                              [&] { storedAtPaint << int(fixture::rows(h.results(), "answers").size()); });
    h.key('c');
    QVERIFY(!storedAtPaint.isEmpty());
    QCOMPARE(storedAtPaint.first(), 0);
    h.key('a');   // a second try is practice
    const auto rows = fixture::rows(h.results(), "answers");
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows[0].value("number").toInt(), 6);
    QCOMPARE(rows[0].value("task").toString(), QString("failed-items"));
    QCOMPARE(rows[0].value("guess").toString(), QString("C"));
    QCOMPARE(rows[0].value("answered").toString(), QString("2026-03-02T10:00:00.000Z"));
    QVERIFY(h.services.messages.empty());
}

// A key before Start is no try; after Solution, the browsing strip's Next
// brings the next item without its solution or explanation, and a try at
// the item whose solution was seen is kept as not recalled.
void TestReviewScreenAnswers::nothingOfAnItemBeforeItsTry()
{
    std::vector<FailedItemRecord> failed{placeholderFailedItem(), logged(1, "B"), logged(2, "C")};
    failed[1].explanation = "Why 1.";
    failed[2].explanation = "Why 2.";
    Harness h(3, failed);
    h.key('a');
    QVERIFY(!h.shown("rightBox") && !h.shown("wrongBox"));
    h.click("startButton");
    h.click("solutionButton");
    QVERIFY(h.shown("solutionSentenceLabel") && h.shown("explanationLabel"));
    h.click("browseNextButton");
    QCOMPARE(h.text("sentenceLabel").trimmed(), failed[2].sentence.trimmed());
    for (const char* hidden : {"solutionSentenceLabel", "solutionLetterLabel", "explanationLabel", "rightBox"})
        QVERIFY2(!h.shown(hidden), hidden);
    h.key('a');
    QVERIFY(h.shown("rightBox") && h.shown("explanationLabel"));
    h.click("previousButton");
    h.key('a');
    QVERIFY(h.shown("rightBox"));   // right on screen, though read off the solution
    QStringList rows;
    for (const QVariantMap& row : fixture::rows(h.results(), "answers"))
        rows << row.value("number").toString() + ':' + row.value("guess").toString() + ':' + row.value("correct").toString();
    QCOMPARE(rows, (QStringList{"2:A:1", "1:A:0"}));
}

// A results file that is not ours: the tries are judged as ever, nothing is
// written into it, and the learner is told once.
void TestReviewScreenAnswers::unwritableResultsAreToldOnce()
{
    Harness h(2, {placeholderFailedItem(), logged(1, "D"), logged(2, "D")});
    h.ctx.screens.unload("Review");
    fixture::alter(h.results(), {"CREATE TABLE notes (body TEXT)"});
    const QByteArray before = fixture::fileBytes(h.results());
    h.ctx.screens.show("Review");
    h.click("startButton");
    h.key('a');
    QVERIFY(h.shown("rightBox"));
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::AnswersNotRemembered));
    h.click("nextButton");
    h.key('b');
    QVERIFY(h.shown("wrongBox"));
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(fixture::fileBytes(h.results()), before);
}

QTEST_MAIN(TestReviewScreenAnswers)
#include "tst_reviewscreen_answers.moc"
