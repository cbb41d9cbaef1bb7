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
    QCOMPARE(int(fixture::rows(db, "hiba1").size()), 4);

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
    QCOMPARE(guesses, QStringList({"B", "C", "0"}));
    QCOMPARE(int(h.services.messages.size()), 1);

    QTest::mouseClick(reviewButton("closeButton"), Qt::LeftButton);
    QVERIFY(!review->isLoaded());
    QVERIFY(h.window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const auto rows = fixture::rows(db, "hiba1");
    QCOMPARE(int(rows.size()), 1);
    QCOMPARE(rows[0].value("mondat").toString(), placeholderFailedItem().sentence);
}

QTEST_MAIN(TestTestAndReview)
#include "tst_testandreview.moc"
