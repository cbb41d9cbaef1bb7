// The Progress window's figures of the learner's memory: due now, due on
// each of the next seven days (the bar chart and its words), learnt and in
// learning; shown also before any test, left out when the file is unreadable.
#include "progress/duechart.h"
#include "progress/register.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "results/resultsstore.h"
#include "fixture.h"
#include "historyfixture.h"
#include "scriptedservices.h"
#include "standinscreen.h"

#include <QLabel>
#include <QtTest>

using namespace tq;

namespace {

// Noon in the middle of the local day, so that no time zone moves it to another day.
const QDateTime kNow(QDate(2026, 3, 2), QTime(12, 0));

struct Harness {
    fixture::Fixture files;
    ScriptedServices services;
    AppContext ctx{services, withTrailingSeparator(files.dir())};

    Harness()
    {
        services.clock = kNow;
        ctx.state.langBase = English;
        ctx.state.databasePath = files.questionDb("en_data1.mdb", fixture::items(6));
        registerProgressScreens(ctx);
        testing::addStandIns(ctx, {"MainMenu", "Practice", "Test", "Review"});
    }
    QString results() const { return resultsStorePath(ctx.folder); }
    void answer(int number, const QDateTime& when, bool right) const
    {
        saveAnswer(results(), {when, "en_data1.mdb", AnswerTask::Practice, number, "A", right});
    }
    QWidget* open()
    {
        ctx.screens.show(QStringLiteral("Progress"));
        return ctx.screens.find(QStringLiteral("Progress"))->window();
    }
    template <class T = QWidget> T* find(const char* name)
    {
        return ctx.screens.find(QStringLiteral("Progress"))->window()->findChild<T*>(QLatin1String(name));
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QList<int> bars()
    {
        QList<int> out;
        for (const progress::DueBar& bar : find<progress::DueChart>("dueChart")->bars())
            out << bar.count;
        return out;
    }
};

} // namespace

class TestProgressMemory : public QObject {
    Q_OBJECT

private slots:
    void figuresOfTheLearnersMemory();
    void shownBeforeAnyTest();
    void unreadableFileLeavesThemOut();
};

void TestProgressMemory::figuresOfTheLearnersMemory()
{
    Harness h;
    h.answer(1, kNow.addSecs(-600), false);                  // due now
    h.answer(2, kNow.addDays(-1), true);                     // due in two days
    h.answer(3, kNow.addSecs(-600), true);                   // due in three days
    h.answer(4, kNow.addDays(-100), true);
    h.answer(4, kNow.addSecs(-60), true);                    // 74 days: learnt
    h.open();
    QVERIFY(h.find("memoryArea")->isVisible());
    QCOMPARE(h.text("dueNowLabel"), QString("Due now: 1"));
    QCOMPARE(h.text("dueWeekLabel"), QString("Due in the next 7 days: 2"));
    QCOMPARE(h.text("learntLabel"), QString("Items learnt: 1"));
    QCOMPARE(h.text("inLearningLabel"), QString("Items in learning: 3"));
    QCOMPARE(h.bars(), (QList<int>{0, 0, 1, 1, 0, 0, 0}));
    // The chart's words: each day with its count, today first.
    const QString words = h.find("dueChart")->accessibleDescription();
    QVERIFY2(words.startsWith(h.ctx.text(TextId::DueChartDescription) + "\nToday: 0, Tue 3: 0, Wed 4: 1, Thu 5: 1,"),
             qPrintable(words));
}

void TestProgressMemory::shownBeforeAnyTest()
{
    Harness h;
    h.answer(5, kNow.addSecs(-60), false);
    h.open();
    QVERIFY(h.find("emptyHistoryLabel")->isVisible());
    QVERIFY(h.find("memoryArea")->isVisible());
    QCOMPARE(h.text("dueNowLabel"), QString("Due now: 1"));
}

void TestProgressMemory::unreadableFileLeavesThemOut()
{
    Harness h;
    fixture::alter(h.results(), {"CREATE TABLE notes (body TEXT)"});
    h.open();
    QVERIFY(!h.find("memoryArea")->isVisible());
    QCOMPARE(h.text("emptyHistoryLabel"), h.ctx.text(TextId::ResultsUnreadable));
}

QTEST_MAIN(TestProgressMemory)
#include "tst_progressmemory.moc"
