// The due review as a learner meets it: the items due now, most overdue
// first, each answered by key and judged at once, every first try
// rescheduled at once; and what it says when nothing can be shown.
#include "review/register.h"

#include "toolkit/accessibility.h"
#include "toolkit/appcontext.h"
#include "toolkit/itemview.h"
#include "results/resultsstore.h"
#include "fixture.h"
#include "paintwatch.h"
#include "historyfixture.h"
#include "screenharness.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace tq;

namespace {

const QDateTime kNow(QDate(2026, 3, 2), QTime(18, 0), Qt::UTC);

// A bank of five items; the learner's results beside it.
struct Harness : testing::ScreenHarness {
    QString bank = files.questionDb("en_data1.mdb", fixture::items(5));

    Harness() : ScreenHarness("DueReview")
    {
        services.clock = kNow;
        ctx.state.langBase = English;
        ctx.state.databasePath = bank;
        registerReviewScreens(ctx);
        testing::addStandIns(ctx, {"MainMenu"});
    }
    QString results() const { return resultsStorePath(ctx.folder); }
    // A test `hoursAgo` with these items judged in turn.
    void test(int hoursAgo, const QList<QPair<int, bool>>& judged) const
    {
        std::vector<ItemResult> items;
        for (const auto& [number, right] : judged) {
            ItemResult i;
            i.position = int(items.size()) + 1;
            i.number = number;
            i.right = right;
            i.guess = right ? "A" : "0";
            i.seconds = 3;
            items.push_back(i);
        }
        saveTest(results(), fixture::storedTest(0, int(items.size()), kNow.addSecs(-3600 * hoursAgo)), items);
    }
    QString place() const { return text("positionLabel") + "/" + text("dueCountLabel"); }
};

} // namespace

class TestDueReviewScreen : public QObject {
    Q_OBJECT

private slots:
    void drivenAsALearnerWould();
    void itemIsAnnouncedWithItsPlace();
    void nothingDueOpensNothing();
    void unreadableResultsFile();
    void unwritableResultsAreToldOnce();
};

void TestDueReviewScreen::drivenAsALearnerWould()
{
    Harness h;
    // Item 3 failed three days ago, 1 and 4 today; 2 was right today and is not due.
    h.test(72, {{3, false}});
    h.test(1, {{1, false}, {2, true}, {4, false}});
    h.open();
    QVERIFY(h.loaded() && h.window()->isVisible());
    QCOMPARE(h.window()->windowTitle(), QString("Tetraquiz English  ----  Review"));
    QCOMPARE(h.place(), QString("1/3"));
    QCOMPARE(h.text("sentenceLabel"), fixture::item(3).sentence);
    QCOMPARE(h.text("fillerLabelA"), fixture::item(3).a);
    QVERIFY(!h.shown("rightBox") && !h.shown("wrongBox") && !h.shown("solutionLetterLabel"));

    // The verdict is on screen before the try is written.
    QVERIFY(QTest::qWaitForWindowExposed(h.window()));
    QList<int> storedAtPaint;
    auto watch = std::make_unique<testing::PaintWatch>(
        std::initializer_list<QWidget*>{h.find<QWidget>("rightBox"), h.find<QWidget>("wrongBox")},
        [&] { storedAtPaint << int(fixture::rows(h.results(), "answers").size()); });
    const int storedBefore = int(fixture::rows(h.results(), "answers").size());
    h.key(Qt::Key_B);                 // wrong: remembered
    watch.reset();
    QVERIFY(!storedAtPaint.isEmpty());
    QCOMPARE(storedAtPaint.first(), storedBefore);
    QVERIFY(h.shown("wrongBox") && !h.shown("rightBox"));
    h.key(Qt::Key_A);                 // right now, but a second try is practice
    QVERIFY(h.shown("rightBox") && !h.shown("wrongBox"));
    QTest::mouseClick(h.find<QPushButton>("solutionButton"), Qt::LeftButton);
    QVERIFY(h.shown("solutionLetterLabel") && h.shown("solutionSentenceLabel"));
    QCOMPARE(h.text("solutionSentenceLabel"), fixture::item(3).solution);

    h.key(Qt::Key_Return);            // Next
    QCOMPARE(h.place(), QString("2/3"));
    QCOMPARE(h.text("sentenceLabel"), fixture::item(1).sentence);
    QVERIFY(!h.shown("rightBox") && !h.shown("wrongBox") && !h.shown("solutionLetterLabel"));
    h.key(Qt::Key_A);
    h.key(Qt::Key_Return);
    QCOMPARE(h.text("sentenceLabel"), fixture::item(4).sentence);
    h.key(Qt::Key_A);
    QVERIFY(h.services.messages.empty());
    h.key(Qt::Key_Return);            // past the last: said, and only Close is left
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::LastItemReached));
    QVERIFY(!h.shown("answerFrame") && !h.shown("nextButton") && h.shown("closeButton"));

    const auto rows = fixture::rows(h.results(), "answers");
    QStringList kept;
    for (const QVariantMap& row : rows)
        kept << row["number"].toString() + row["guess"].toString() + row["correct"].toString();
    QCOMPARE(kept, (QStringList{"3B0", "1A1", "4A1"}));

    h.key(Qt::Key_Return);            // Close
    QVERIFY(!h.loaded());
    QVERIFY(h.ctx.screens.find("MainMenu")->isLoaded());

    // Rescheduled at once: the item missed again is due again; the two right ones wait a day.
    h.open();
    QCOMPARE(h.place(), QString("1/1"));
    QCOMPARE(h.text("sentenceLabel"), fixture::item(3).sentence);
}

void TestDueReviewScreen::itemIsAnnouncedWithItsPlace()
{
    Harness h;
    h.test(1, {{2, false}, {5, false}});
    h.open();
    auto* announcer = h.find<ItemView>("itemView")->findChild<Announcer*>();
    QCoreApplication::processEvents();
    const QString spoken = announcer->accessibleName();
    QVERIFY2(spoken.startsWith("1. " + fixture::item(2).sentence + "\nA: " + fixture::item(2).a), qPrintable(spoken));
    QVERIFY2(spoken.endsWith("\n1 / 2"), qPrintable(spoken));
}

void TestDueReviewScreen::nothingDueOpensNothing()
{
    Harness h;
    h.test(1, {{2, true}});
    h.open();
    QVERIFY(!h.loaded());
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::NothingDueNow));
    QCOMPARE(h.services.messages[0].title, h.ctx.text(TextId::ReviewTitle));
}

void TestDueReviewScreen::unreadableResultsFile()
{
    Harness h;
    fixture::alter(h.results(), {"CREATE TABLE notes (body TEXT)"});
    const QByteArray before = fixture::fileBytes(h.results());
    h.open();
    QVERIFY(!h.loaded());
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::ResultsUnreadable));
    QCOMPARE(fixture::fileBytes(h.results()), before);
}

// A results file that can be read but not written: the review goes on, and
// the learner is told once that the answers are not being remembered.
void TestDueReviewScreen::unwritableResultsAreToldOnce()
{
    Harness h;
    h.test(1, {{1, false}, {2, false}});
    QFile::setPermissions(h.results(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    h.open();
    h.key(Qt::Key_A);
    QVERIFY(h.shown("rightBox"));
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::AnswersNotRemembered));
    h.key(Qt::Key_Return);
    h.key(Qt::Key_B);
    QVERIFY(h.shown("wrongBox"));
    QCOMPARE(int(h.services.messages.size()), 1);
    QVERIFY(fixture::rows(h.results(), "answers").empty());
}

QTEST_MAIN(TestDueReviewScreen)
#include "tst_duereviewscreen.moc"
