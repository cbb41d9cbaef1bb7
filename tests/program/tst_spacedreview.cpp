// The spaced review through the whole program, as a learner meets it over a
// few days: items failed in a test are counted as due on the main menu, are
// practised in the Review task, and after right answers come back later and
// later.
#include "programharness.h"

#include "results/resultsstore.h"
#include "results/schedule.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

const QDateTime kMonday(QDate(2026, 3, 2), QTime(10, 0));

void openFromMainMenu(ProgramHarness& h, const char* taskOption)
{
    h.ctx.screens.show("MainMenu");
    h.find<QRadioButton>("MainMenu", taskOption)->setChecked(true);
    h.click("MainMenu", "openTaskButton");
}

// The main menu as a learner comes back to it: counted at its opening.
QString dueSentence(ProgramHarness& h)
{
    h.ctx.screens.unload("MainMenu");
    h.ctx.screens.show("MainMenu");
    return h.find<QLabel>("MainMenu", "dueCountLabel")->text();
}

// Every due item answered rightly, one after another, then Close.
int reviewAllRightly(ProgramHarness& h)
{
    openFromMainMenu(h, "reviewOption");
    int answered = 0;
    while (h.find<QWidget>("DueReview", "answerFrame")->isVisible() && answered < 10) {
        QTest::keyClick(h.window("DueReview"), 'a');
        if (!h.find<QLabel>("DueReview", "rightBox")->isVisible())
            return -1;
        h.click("DueReview", "nextButton");
        ++answered;
    }
    h.click("DueReview", "closeButton");
    return answered;
}

std::vector<int> intervals(const ProgramHarness& h)
{
    std::vector<int> days;
    for (const ItemMemory& m : readItemMemories(resultsStorePath(h.ctx.folder), h.db, h.services.now()))
        days.push_back(m.intervalDays);
    return days;
}

} // namespace

class TestSpacedReview : public QObject {
    Q_OBJECT

private slots:
    void failedItemsComeBackLaterAndLater();
};

void TestSpacedReview::failedItemsComeBackLaterAndLater()
{
    ProgramHarness h(English, fixture::items(3));
    h.services.clock = kMonday;
    QCOMPARE(dueSentence(h), QString("No item is due for review."));

    // A test in the stored order: two wrong letters, and the third item left without one.
    openFromMainMenu(h, "testOption");
    h.trigger("Test", "startingPointAction_0");
    h.click("Test", "startButton");
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(h.window("Test"), 'b');
        h.click("Test", "sequentialNextButton");
    }
    h.click("Test", "evaluationButton");
    QCOMPARE(h.find<QLabel>("Test", "scoreLabel")->text(), QString("0/3"));
    h.click("Test", "closeButton");
    QCOMPARE(dueSentence(h), QString("3 items are due for review."));

    h.services.clock = kMonday.addSecs(600);
    QCOMPARE(reviewAllRightly(h), 3);
    QCOMPARE(int(h.services.messages.size()), 1);   // the end of the due items
    QCOMPARE(dueSentence(h), QString("No item is due for review."));
    QCOMPARE(intervals(h), (std::vector<int>{1, 1, 1}));

    // Two days on they are due again; right once more, they wait longer.
    h.services.clock = kMonday.addDays(2);
    QCOMPARE(dueSentence(h), QString("3 items are due for review."));
    QCOMPARE(reviewAllRightly(h), 3);
    for (int days : intervals(h))
        QVERIFY2(days > 2, qPrintable(QString::number(days)));
    QCOMPARE(dueSentence(h), QString("No item is due for review."));
}

QTEST_MAIN(TestSpacedReview)
#include "tst_spacedreview.moc"
