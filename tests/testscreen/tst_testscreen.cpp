/*
 * Drives the Test screen through TestScreenHarness the way a learner would, with clicks, letter
 * keys, Enter and menu actions on a fixture question file. It then checks the labels and widgets
 * shown, the beeps and messages recorded by the scripted services, and the failed-items log read
 * back from the file. Each slot builds its own Fixture and harness, so no state passes between
 * slots. The log's first row is the placeholder, so n stored rows mean n - 1 failures from the
 * test.
 */
#include "testscreenharness.h"

#include "fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tq;
using tq::testing::TestScreenHarness;

namespace {

// Flattens a stored row into the same eight fields, in the same order, that loggedItem builds, so
// one QCOMPARE checks the whole row and prints every field on a mismatch.
QStringList failedRowTexts(const FailedItemRecord& row)
{
    return {row.guess, row.sentence, row.a, row.b, row.c, row.d, row.solution, row.answer};
}

// The item's texts as a failed-items row holds them, in either order without
// the blank a random-order test shows in front.
QStringList loggedItem(const QString& guess, const QuestionRecord& r)
{
    // The guess comes first: a letter such as "B", or "0" for an item judged with no letter
    // chosen.
    return {guess, r.sentence, r.a, r.b, r.c, r.d, r.solution, r.answer};
}

} // namespace

class TestTestScreen : public QObject {
    Q_OBJECT

private slots:
    void evaluationOnFirstItemOfUnlimitedTest();
    void countedTestOfTwenty();
    void numberChosenBelowTheCountEndsTheTest();
    void sequentialTestFromStartingPoint_data();
    void sequentialTestFromStartingPoint();
    void unsavableFailedItemsAreToldOnce_data();
    void unsavableFailedItemsAreToldOnce();
};

void TestTestScreen::evaluationOnFirstItemOfUnlimitedTest()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("one.mdb", {fixture::item(1)});
    TestScreenHarness h(db);
    // Before Start, only Start shows: no answer frame and no Evaluation.
    QVERIFY(!h.shown("evaluationButton") && !h.shown("answerFrame") && h.shown("startButton"));

    h.click("startButton");
    QVERIFY(h.shown("evaluationButton"));
    // With no starting point chosen the order is random, so only the random Next button shows.
    QVERIFY(h.shown("randomNextButton") && !h.shown("sequentialNextButton"));
    QVERIFY(!h.shown("countdownGauge"));
    // The starting-point menu is disabled while a test runs and enabled again once it ends
    // (checked below).
    QVERIFY(!h.find<QAction>("startingPointMenu")->isEnabled());
    // In random order the sentence is shown behind one blank.
    QCOMPARE(h.text("sentenceLabel"), " " + fixture::item(1).sentence);
    h.key('A');   // upper case selects nothing
    QCOMPARE(h.markedLetter(), QString());

    h.click("evaluationButton");
    // An item judged with no letter counts as wrong: 0 of 1, 0%.
    QCOMPARE(h.text("scoreLabel"), QString("0/1"));
    QCOMPARE(h.text("percentLabel"), QString("0%"));
    QVERIFY(h.shown("scoreFrame") && h.shown("failedItemsLink") && h.shown("startButton"));
    QVERIFY(!h.shown("evaluationButton") && !h.shown("randomNextButton") && !h.shown("answerFrame"));
    QVERIFY(h.find<QAction>("startingPointMenu")->isEnabled());
    const auto rows = fixture::storedFailedItems(db);
    // The placeholder plus the one failure, logged with guess "0".
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(failedRowTexts(rows[1]), loggedItem("0", fixture::item(1)));

    QTest::mouseClick(h.find<QLabel>("failedItemsLink"), Qt::LeftButton);
    QVERIFY(!h.shown("scoreFrame") && !h.shown("failedItemsLink"));
    Screen* review = h.ctx.screens.find("Review");
    QVERIFY(review->isLoaded() && review->window()->isVisible());
    QVERIFY(review->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Opening the review puts it on top and takes the stay-on-top flag off the Test window.
    QVERIFY(!h.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestTestScreen::countedTestOfTwenty()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("five.mdb", fixture::items(5));
    TestScreenHarness h(db);
    // sentenceCountAction_0 sets the count to 20; with a count, Evaluation stays hidden until the
    // count is reached.
    h.trigger("sentenceCountAction_0");
    QCOMPARE(h.text("sentenceCountLabel"), QString("20"));
    h.click("startButton");
    QVERIFY(!h.shown("evaluationButton"));

    // Every fourth item is answered wrongly, the others rightly ("A"), by keys and Enter.
    for (int i = 1; i <= 20; ++i) {
        QCOMPARE(h.text("itemNumberLabel"), QString::number(i));
        QVERIFY(h.shown("randomNextButton") && !h.shown("evaluationButton"));
        // No beep up to item 20, so the single beep checked after the loop comes from reaching the
        // count.
        QCOMPARE(h.services.beeps, 0);
        // Wrong on i = 4, 8, 12, 16 and 20: five wrong and fifteen right give 15/20 and 75%.
        h.key(i % 4 == 0 ? 'c' : 'a');
        h.enter();
    }
    QCOMPARE(h.services.beeps, 1);
    QCOMPARE(h.text("scoreLabel"), QString("15/20"));
    QCOMPARE(h.text("percentLabel"), QString("75%"));
    QVERIFY(h.shown("evaluationButton") && h.shown("failedItemsLink") && !h.shown("randomNextButton"));
    // The number chosen lasted for this one test.
    QVERIFY(!h.find<QAction>("sentenceCountAction_0")->isChecked());
    QVERIFY(!h.shown("sentenceCountLabel") && h.text("sentenceCountLabel").isEmpty());
    const auto rows = fixture::storedFailedItems(db);
    // The placeholder plus the five wrong items, each guessed C.
    QCOMPARE(int(rows.size()), 6);
    for (std::size_t k = 1; k < rows.size(); ++k) {
        QCOMPARE(rows[k].guess, QString("C"));
        // Stored as the item holds it, without the blank the random order shows in front.
        QVERIFY(rows[k].sentence.startsWith("Sentence "));
        QVERIFY(!rows[k].a.startsWith(' '));
    }

    // Evaluation after the end judges nothing more.
    h.click("evaluationButton");
    QCOMPARE(h.text("scoreLabel"), QString("15/20"));
    QCOMPARE(int(fixture::storedFailedItems(db).size()), 6);
    QCOMPARE(h.services.beeps, 1);
    QVERIFY(!h.shown("evaluationButton"));
}

void TestTestScreen::numberChosenBelowTheCountEndsTheTest()
{
    fixture::Fixture fx;
    TestScreenHarness h(fx.questionDb("two.mdb", fixture::items(2)));
    h.click("startButton");
    for (int i = 0; i < 25; ++i)
        h.enter();   // Enter presses Next, also before any letter is chosen
    // Twenty-five items judged without a letter put item 26 on screen.
    QCOMPARE(h.text("itemNumberLabel"), QString("26"));

    // The count of 20 is chosen after 25 items were judged. The next Next judges item 26 and ends
    // the test at once with one beep, so the score is 0/26, not a stop at 20.
    h.trigger("sentenceCountAction_0");
    h.click("randomNextButton");
    QCOMPARE(h.services.beeps, 1);
    QCOMPARE(h.text("scoreLabel"), QString("0/26"));
}

void TestTestScreen::sequentialTestFromStartingPoint_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QList<int>>("expected");   // running numbers of the items in turn

    // Order keys 100, 200, 300, 900: four points, one per item, in that order.
    QTest::addRow("the first point begins with the first item") << "startingPointAction_0" << QList<int>{1, 2, 3};
    // The fourth point starts at the item with key 900 and then wraps to keys 100 and 200: items
    // 4, 1, 2.
    QTest::addRow("the fourth wraps from the last to the first") << "startingPointAction_3" << QList<int>{4, 1, 2};
}

void TestTestScreen::sequentialTestFromStartingPoint()
{
    QFETCH(QString, point);
    QFETCH(QList<int>, expected);

    fixture::Fixture fx;
    const std::vector<QuestionRecord> items{fixture::item(1, 1, "1", "a", 100), fixture::item(2, 1, "1", "a", 200),
                                            fixture::item(3, 1, "1", "a", 300), fixture::item(4, 1, "1", "a", 900)};
    const QString db = fx.questionDb("order.mdb", items);
    TestScreenHarness h(db);
    h.trigger(point);
    QVERIFY(h.find<QAction>(point)->isChecked());
    h.click("startButton");
    QVERIFY(h.shown("sequentialNextButton") && !h.shown("randomNextButton"));

    // Wrong, right, then Evaluation without a letter.
    for (int k = 0; k < 3; ++k) {
        // expected holds running numbers counted from 1, so minus one indexes items.
        const QuestionRecord& item = items[std::size_t(expected[k] - 1)];
        QCOMPARE(h.text("itemNumberLabel"), QString::number(k + 1));
        // Sequential order shows the sentence without the leading blank.
        QCOMPARE(h.text("sentenceLabel"), item.sentence);
        QCOMPARE(h.text("fillerLabelD"), item.d);
        // k = 0 answers b (wrong) and k = 1 answers a (right). The third item gets no key and is
        // judged by Evaluation as "0": 1/3, shown as 33%.
        if (k < 2) {
            h.key(k == 0 ? 'b' : 'a');
            h.enter();
        }
    }
    h.click("evaluationButton");
    QCOMPARE(h.text("scoreLabel"), QString("1/3"));
    QCOMPARE(h.text("percentLabel"), QString("33%"));
    // The starting point, like the count, lasts for one test.
    QVERIFY(!h.find<QAction>(point)->isChecked());

    const auto rows = fixture::storedFailedItems(db);
    // The placeholder, the first item guessed B and the third with "0"; the right second item is
    // not logged.
    QCOMPARE(int(rows.size()), 3);
    QCOMPARE(failedRowTexts(rows[1]), loggedItem("B", items[std::size_t(expected[0] - 1)]));
    QCOMPARE(failedRowTexts(rows[2]), loggedItem("0", items[std::size_t(expected[2] - 1)]));
}

void TestTestScreen::unsavableFailedItemsAreToldOnce_data()
{
    QTest::addColumn<QString>("damage");

    // An empty damage string selects the read-only copy instead of a trigger.
    QTest::addRow("read-only file") << QString();
    // The trigger aborts every insert into hiba1.
    QTest::addRow("hiba1 refuses rows")
        << "CREATE TRIGGER refuse BEFORE INSERT ON hiba1 BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

void TestTestScreen::unsavableFailedItemsAreToldOnce()
{
    QFETCH(QString, damage);

    fixture::Fixture fx;
    QString db = fx.questionDb("damaged.mdb", fixture::items(2));
    if (damage.isEmpty())
        db = fx.readOnlyCopy(db, "readonly.mdb");
    TestScreenHarness h(db);
    h.click("startButton");
    // Added once the test runs: a file that carries a trigger does not open.
    if (!damage.isEmpty())
        fixture::alter(db, {damage});
    // Three Next clicks and Evaluation judge four items, none with a letter, so all four fail.
    for (int i = 0; i < 3; ++i)
        h.click("randomNextButton");
    QCOMPARE(h.text("itemNumberLabel"), QString("4"));
    h.click("evaluationButton");

    // Four writes fail, yet the learner gets one message, not one per failed item.
    QCOMPARE(int(h.services.messages.size()), 1);
    QCOMPARE(h.services.messages[0].prompt, h.ctx.text(TextId::FailedItemsNotSaved));
    QCOMPARE(h.services.messages[0].style, 48);
    QCOMPARE(h.services.messages[0].title, QString("Test"));
    QCOMPARE(h.text("scoreLabel"), QString("0/4"));
    // Nothing of this test was saved: there is nothing to review.
    QVERIFY(h.shown("scoreFrame") && !h.shown("failedItemsLink"));
}

QTEST_MAIN(TestTestScreen)
#include "tst_testscreen.moc"
