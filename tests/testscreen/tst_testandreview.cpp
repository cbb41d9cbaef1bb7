#include "testscreenharness.h"

#include "review/register.h"

#include "fixture.h"

using namespace tq;
using tq::testing::TestScreenHarness;

// A whole test as the learner runs it, then the review of its failed items
// through the link, with both real screens meeting only through the registry.
class TestTestAndReview : public QObject {
    Q_OBJECT

private slots:
    void testThenReviewThenClose();
    void closedBeforeStartGivesTheScoreBack();
    void firstFailureIntoAnEmptyLogIsReviewed();
};

void TestTestAndReview::testThenReviewThenClose()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("bank.mdb", fixture::items(3));
    TestScreenHarness h(db);
    registerReviewScreens(h.ctx);   // replaces the stand-in
    QVERIFY(QTest::qWaitForWindowActive(h.window()));

    h.click("startButton");
    for (char answer : {'b', 'a', 'c'}) {
        h.key(answer);
        h.enter();
    }
    QCOMPARE(h.text("itemNumberLabel"), QString("4"));
    // E&valuation: an access key presses its button a moment later.
    QTest::keyClick(h.window(), Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(h.text("scoreLabel"), QString("1/4"));
    QCOMPARE(h.text("percentLabel"), QString("25%"));
    QCOMPARE(int(fixture::storedFailedItems(db).size()), 4);

    QVERIFY(h.shown("progressLink"));
    QTest::mouseClick(h.find<QLabel>("failedItemsLink"), Qt::LeftButton);
    QVERIFY(!h.shown("progressLink"));
    Screen* review = h.ctx.screens.find("Review");
    QVERIFY(review->isLoaded() && review->window()->isVisible());
    QVERIFY(review->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    auto reviewButton = [&](const char* name) { return review->window()->findChild<QPushButton*>(name); };
    auto reviewText = [&](const char* name) { return review->window()->findChild<QLabel*>(name)->text(); };

    QTest::mouseClick(reviewButton("startButton"), Qt::LeftButton);
    QCOMPARE(reviewText("failedCountLabel"), QString("3"));
    QStringList guesses;
    for (int i = 0; i < 3; ++i) {
        guesses << reviewText("guessLabel");
        QTest::mouseClick(reviewButton("nextButton"), Qt::LeftButton);
    }
    // The item judged without a letter reads as a word.
    QCOMPARE(guesses, QStringList({"B", "C", h.ctx.text(TextId::NoLetterChosen)}));
    QCOMPARE(int(h.services.messages.size()), 1);

    QTest::mouseClick(reviewButton("closeButton"), Qt::LeftButton);
    QVERIFY(!review->isLoaded());
    QVERIFY(h.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const auto rows = fixture::storedFailedItems(db);
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows[0].sentence, placeholderFailedItem().sentence);
}

// Closed before Start, the review deletes nothing, and the Test screen shows
// the score with both of its links again.
void TestTestAndReview::closedBeforeStartGivesTheScoreBack()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("bank.mdb", fixture::items(3));
    TestScreenHarness h(db);
    registerReviewScreens(h.ctx);
    h.click("startButton");
    h.key('b');
    h.enter();
    h.click("evaluationButton");
    QCOMPARE(h.text("scoreLabel"), QString("0/2"));
    QTest::mouseClick(h.find<QLabel>("failedItemsLink"), Qt::LeftButton);
    QVERIFY(!h.shown("scoreFrame") && !h.shown("failedItemsLink") && !h.shown("progressLink"));
    QWidget* review = h.ctx.screens.find("Review")->window();
    QTest::mouseClick(review->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
    QVERIFY(!h.ctx.screens.find("Review")->isLoaded());
    QVERIFY(h.shown("scoreFrame") && h.shown("failedItemsLink") && h.shown("progressLink"));
    QCOMPARE(h.text("scoreLabel"), QString("0/2"));
    QCOMPARE(int(fixture::storedFailedItems(db).size()), 3);

    // The link opens the review again, with every failed item still there.
    QTest::mouseClick(h.find<QLabel>("failedItemsLink"), Qt::LeftButton);
    review = h.ctx.screens.find("Review")->window();
    QTest::mouseClick(review->findChild<QPushButton*>("startButton"), Qt::LeftButton);
    QCOMPARE(review->findChild<QLabel*>("failedCountLabel")->text(), QString("2"));
}

// A file whose hiba1 holds no row at all, not even the placeholder: every
// failed item of the test is still listed, counted and replayed.
void TestTestAndReview::firstFailureIntoAnEmptyLogIsReviewed()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("nolog.mdb", fixture::items(3), {});
    TestScreenHarness h(db);
    registerReviewScreens(h.ctx);

    h.click("startButton");
    for (int i = 0; i < 2; ++i)
        h.click("randomNextButton");
    h.click("evaluationButton");
    QCOMPARE(h.text("scoreLabel"), QString("0/3"));
    QCOMPARE(int(fixture::storedFailedItems(db).size()), 4);

    QTest::mouseClick(h.find<QLabel>("failedItemsLink"), Qt::LeftButton);
    QWidget* review = h.ctx.screens.find("Review")->window();
    QTest::mouseClick(review->findChild<QPushButton*>("startButton"), Qt::LeftButton);
    QCOMPARE(review->findChild<QLabel*>("failedCountLabel")->text(), QString("3"));
    int replayed = 0;
    while (h.services.messages.empty() && replayed < 10) {
        QVERIFY(!review->findChild<QLabel*>("sentenceLabel")->text().isEmpty());
        QTest::mouseClick(review->findChild<QPushButton*>("nextButton"), Qt::LeftButton);
        ++replayed;
    }
    QCOMPARE(replayed, 3);
}

QTEST_MAIN(TestTestAndReview)
#include "tst_testandreview.moc"
