/*
 * Drives the Test screen through TestScreenHarness against question databases built by
 * fixture::Fixture. It checks the countdown gauge, the timeout, start-up failures on unusable
 * files, the random draw across two files, the settings menus' check marks and the captions in
 * each language. Each test builds its own fixture and harness, so no state passes between tests.
 * Menu actions are triggered and buttons clicked by object name. The timer slots gaugeTimerTick
 * and countdownTimeout are called directly, so no test waits on real time.
 */
#include "testscreenharness.h"

#include "fixture.h"

using namespace tq;
using tq::testing::TestScreenHarness;

namespace {

// Makes one record per number, in the given order. Each number is passed as fixture::item's first
// argument, and the running position, taken from out.size() before the push, as its last: {200,
// 300} gives positions 1 and 2.
std::vector<QuestionRecord> numbered(const QList<int>& numbers)
{
    std::vector<QuestionRecord> out;
    for (int n : numbers)
        out.push_back(fixture::item(n, 1, "1", "a", int(out.size()) + 1));
    return out;
}

// The running number of the item on screen, read back from its sentence.
int shownNumber(const TestScreenHarness& h)
{
    // Takes the third space-separated word of the label (section index 2), so a sentence reading
    // "x y 102 ..." gives 102. A word that is not a number gives 0, which none of the data rows'
    // number lists holds.
    return h.text("sentenceLabel").section(QLatin1Char(' '), 2, 2).toInt();
}

} // namespace

// The Test screen's settings, timers, random draw and database checks.
class TestTestScreenSetup : public QObject {
    Q_OBJECT

private slots:
    void gaugeOverTenSecondItem_data();
    void gaugeOverTenSecondItem();
    void timeoutJudgesTheItem();
    void unusableDatabaseAtStart_data();
    void unusableDatabaseAtStart();
    void randomDrawFollowsTheDatabaseFile_data();
    void randomDrawFollowsTheDatabaseFile();
    void settingsMarksTellTheValuesInForce();
    void captionsInEveryLanguage_data();
    void captionsInEveryLanguage();
};

void TestTestScreenSetup::gaugeOverTenSecondItem_data()
{
    // Each row gives a count of gauge ticks, the gauge value expected after them, and whether the
    // bar is drawn full. The row names count each tick as 200 ms, so 48 ticks is 9.6 s.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("full");

    QTest::addRow("start") << 0 << 0 << false;
    QTest::addRow("8.8 s") << 44 << 8800 << false;
    QTest::addRow("9.0 s") << 45 << 8850 << false;
    // From 48 ticks on, the drawn bar equals gaugeMax (9000), even when the value itself passes
    // it, as 9050 does at 49 ticks.
    QTest::addRow("9.6 s: full") << 48 << 9000 << true;
    QTest::addRow("9.8 s: above the maximum, still full") << 49 << 9050 << true;
}

void TestTestScreenSetup::gaugeOverTenSecondItem()
{
    QFETCH(int, ticks);
    QFETCH(int, value);
    QFETCH(bool, full);

    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("three.mdb", fixture::items(3)));
    // delayAction_0 sets the 10 s delay, which the label shows and which the gauge maximum of 9000
    // follows once the test starts.
    h.trigger("delayAction_0");
    QCOMPARE(h.text("delayLabel"), QString("10 s"));
    h.click("startButton");
    QVERIFY(h.shown("countdownGauge"));
    QCOMPARE(h.gauge()->gaugeMax(), 9000);

    // Ticks are called on the screen one by one, so the count is exact and no real timer runs.
    for (int i = 0; i < ticks; ++i)
        h.screen().gaugeTimerTick();
    QCOMPARE(h.gauge()->gaugeValue(), value);
    // The bar as drawn; the progress bar's own value stays put, so that no
    // screen reader speaks it as a percentage.
    QCOMPARE(h.gauge()->shownValue() == h.gauge()->gaugeMax(), full);
}

void TestTestScreenSetup::timeoutJudgesTheItem()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("three.mdb", fixture::items(3));
    TestScreenHarness h(db);
    h.trigger("delayAction_0");
    h.click("startButton");
    // A timed random test also keeps the starting point from moving bound labels.
    QVERIFY(!h.find<QAction>("startingPointMenu")->isEnabled());
    // Thirty ticks put the gauge part way before the timeout is forced.
    for (int i = 0; i < 30; ++i)
        h.screen().gaugeTimerTick();

    // A timeout must beep once, move on to item 2 and reset the gauge to 0.
    h.screen().countdownTimeout();
    QCOMPARE(h.services.beeps, 1);
    QCOMPARE(h.text("itemNumberLabel"), QString("2"));
    QCOMPARE(h.gauge()->gaugeValue(), 0);
    // The failed items are read from the database file itself: two rows are expected, and the one
    // at index 1 must carry the guess "0".
    const auto rows = fixture::storedFailedItems(db);
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows[1].guess, QString("0"));
}

void TestTestScreenSetup::unusableDatabaseAtStart_data()
{
    // Each row names a way the database can be unusable, the text the message must carry, and the
    // message style. Missing and foreign files share style 16; an empty file gets 48.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<TextId>("text");
    QTest::addColumn<int>("style");

    QTest::addRow("missing file") << "missing" << TextId::DatabaseFileMissing << 16;
    QTest::addRow("foreign file") << "foreign" << TextId::NotAQuestionDatabase << 16;
    QTest::addRow("no items") << "empty" << TextId::DatabaseEmpty << 48;
}

void TestTestScreenSetup::unusableDatabaseAtStart()
{
    QFETCH(QString, kind);
    QFETCH(TextId, text);
    QFETCH(int, style);

    fixture::Fixture fx;
    // Chooses the path for each kind: a path never created, a database of another shape, or a
    // question database with no records.
    const QString db = kind == "missing" ? fx.path("gone.mdb")
                     : kind == "foreign" ? fx.foreignDb("songs.mdb")
                                         : fx.questionDb("empty.mdb", {});
    TestScreenHarness h(db);
    h.click("startButton");
    // Start must raise exactly one message, worded as testing::openFailureTold builds it from the
    // text, English and the path. The screen must stay at its start state with the answer frame
    // hidden.
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, testing::openFailureTold(text, English, db));
    QCOMPARE(h.services.messages[0].style, style);
    QVERIFY(h.shown("startButton") && !h.shown("answerFrame"));
}

void TestTestScreenSetup::randomDrawFollowsTheDatabaseFile_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QList<int>>("second");

    QTest::addRow("higher numbers next") << QList<int>{1, 2, 3} << QList<int>{100, 101, 102};
    QTest::addRow("lower numbers next") << QList<int>{200, 300} << QList<int>{1};
    QTest::addRow("sparse numbers next") << QList<int>{1, 2, 3} << QList<int>{5, 30000};
}

// Each file's items are drawn, whatever file the screen drew from before.
void TestTestScreenSetup::randomDrawFollowsTheDatabaseFile()
{
    QFETCH(QList<int>, first);
    QFETCH(QList<int>, second);

    fixture::Fixture fx;
    const QString firstDb = fx.questionDb("first.mdb", numbered(first));
    const QString secondDb = fx.questionDb("second.mdb", numbered(second));
    TestScreenHarness h(firstDb);
    // The same harness is reused: databasePath is changed and the screen reopened. Then eight
    // draws must each show a number from the current file, even where the file holds fewer than
    // eight items, as {1} does.
    for (const auto& [db, numbers] : {std::pair{firstDb, first}, std::pair{secondDb, second}}) {
        h.ctx.state.databasePath = db;
        h.open();
        h.click("startButton");
        for (int i = 0; i < 8; ++i) {
            QVERIFY2(numbers.contains(shownNumber(h)), qPrintable(h.text("sentenceLabel")));
            h.click("randomNextButton");
        }
        // Going to the main menu must unload the screen, so the next pass starts from an unloaded
        // screen.
        h.trigger("mainMenuAction");
        QVERIFY(!h.screen().isLoaded());
    }
}

void TestTestScreenSetup::settingsMarksTellTheValuesInForce()
{
    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("three.mdb", fixture::items(3)));
    // Index 1 of the sentence-count menu is the 30-sentence choice, as the label check below
    // confirms.
    const QString thirty = "sentenceCountAction_1";
    auto marked = [&](const QString& action) { return h.find<QAction>(action)->isChecked(); };
    // At first no choice is marked, not even the index-0 ones.
    QVERIFY(!marked("sentenceCountAction_0") && !marked("delayAction_0") && !marked("startingPointAction_0"));

    h.trigger(thirty);
    h.trigger("delayAction_1");
    QVERIFY(marked(thirty) && marked("delayAction_1"));
    // Marks within a menu exclude each other: choosing index 1 clears index 0.
    QVERIFY(!marked("sentenceCountAction_0"));
    QCOMPARE(h.text("sentenceCountLabel"), QString("30"));
    QCOMPARE(h.text("delayLabel"), QString("20 s"));

    // Leaving through the Tasks menu keeps the values, and the marks with them.
    h.trigger("practiceAction");
    // Practice must be loaded by the Tasks action. Reopening the Test screen then shows the same
    // marks but hides both labels.
    QVERIFY(h.ctx.screens.find("Practice")->isLoaded());
    h.open();
    QVERIFY(marked(thirty) && marked("delayAction_1"));
    QVERIFY(!h.shown("sentenceCountLabel") && !h.shown("delayLabel"));
    h.click("startButton");
    QVERIFY(!h.shown("evaluationButton"));
    // Starting hides the evaluation button, and the 20 s delay gives a gauge maximum of 18000.
    QCOMPARE(h.gauge()->gaugeMax(), 18000);

    // Closing, unlike leaving through Tasks, returns to a visible main menu and drops the chosen
    // values, so no mark is set on the next open.
    h.click("closeButton");
    QVERIFY(!h.screen().isLoaded() && h.ctx.screens.find("MainMenu")->window()->isVisible());
    h.open();
    QVERIFY(!marked(thirty) && !marked("delayAction_1"));
}

void TestTestScreenSetup::captionsInEveryLanguage_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("title");

    // Only Hungarian changes the title's last word; the part before the dashes is the same in all
    // four rows.
    QTest::addRow("English") << int(English) << "Tetraquiz English  ----  Test";
    QTest::addRow("Hungarian") << int(Hungarian) << "Tetraquiz English  ----  Teszt";
    QTest::addRow("Spanish") << int(Spanish) << "Tetraquiz English  ----  Test";
    QTest::addRow("French") << int(French) << "Tetraquiz English  ----  Test";
}

void TestTestScreenSetup::captionsInEveryLanguage()
{
    QFETCH(int, langBase);
    QFETCH(QString, title);

    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("one.mdb", fixture::items(1)));
    // Unloads the screen before changing langBase, then reopens it so the captions come from that
    // language.
    h.trigger("mainMenuAction");
    h.ctx.state.langBase = langBase;
    h.open();
    QCOMPARE(h.window()->windowTitle(), title);
    QCOMPARE(h.find<QPushButton>("startButton")->text(), loadText(TextId::StartButton, langBase));
    QCOMPARE(h.find<QPushButton>("evaluationButton")->text(), loadText(TextId::EvaluationButton, langBase));
    QCOMPARE(h.find<QAction>("startingPointMenu")->text(), loadText(TextId::StartingPointMenu, langBase));
    QCOMPARE(h.text("failedItemsLink"), loadText(TextId::FailedItemsLink, langBase));
    h.click("startButton");
    // After start, the start button carries the restart caption.
    QCOMPARE(h.find<QPushButton>("startButton")->text(), loadText(TextId::RestartButton, langBase));
}

QTEST_MAIN(TestTestScreenSetup)
#include "tst_testscreen_setup.moc"
