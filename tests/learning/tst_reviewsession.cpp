// The failed-items review without a window: the replay, browsing and what Close deletes.
#include "learning/reviewsession.h"

#include "fixture.h"

#include <QtTest>

using namespace tq;

namespace {

// Builds one logged failed item. The four fillers are "a" to "d", and the solved sentence is the
// sentence plus " solved". The explanation may stay a null QString for items that have none.
FailedItemRecord failed(const QString& guess, const QString& sentence, const QString& answer,
                        const QString& explanation = QString())
{
    // Positional aggregate initialisation: reordering FailedItemRecord's members would shift these
    // values into other fields without a compile error.
    return {guess, sentence, "a", "b", "c", "d", sentence + " solved", answer, explanation, {}, {}};
}

// Gives the log as a finished test leaves it. The placeholder row comes first, then n rows with
// sentences S1 to Sn, each guessed A with answer B. For n = 3 that is four rows, of which list()
// counts 3.
std::vector<FailedItemRecord> logOf(int n)
{
    std::vector<FailedItemRecord> rows{placeholderFailedItem()};
    for (int k = 1; k <= n; ++k)
        rows.push_back(failed("A", QStringLiteral("S%1").arg(k), "B"));
    return rows;
}

// Reads back the stored log's sentences in stored order. The leading "" in the expected lists
// below is the placeholder row, which Close never removes.
QStringList sentences(const QString& db)
{
    QStringList out;
    for (const FailedItemRecord& row : fixture::storedFailedItems(db))
        out << row.sentence;
    return out;
}

} // namespace

class TestReviewSession : public QObject {
    Q_OBJECT

private slots:
    void replay();
    void closedPartWay_data();
    void closedPartWay();
    void logWithoutPlaceholder();
    void browsingStaysOnTheItems();
    void browsedItemsCountAsShown();
    void explanationAfterARightTryOrTheSolution();
};

void TestReviewSession::replay()
{
    fixture::Fixture fx;
    ReviewSession review;
    review.open(fx.questionDb("bank.mdb", fixture::items(1), logOf(3)));
    // No item has been shown yet, so no choice can be judged and the answer is empty rather than
    // false.
    QCOMPARE(review.answer(1), std::nullopt);   // nothing shown yet
    QCOMPARE(review.list(), 3);
    review.showFirst();
    QCOMPARE(review.item()->sentence, QString("S1"));
    QCOMPARE(review.position(), 1);
    QCOMPARE(review.count(), 3);
    // Choice 0 is A and choice 1 is B, and the logged answer is B, so only choice 1 is right.
    QCOMPARE(review.answer(0), std::optional<bool>(false));
    QCOMPARE(review.answer(1), std::optional<bool>(true));
    review.showSolution();
    QVERIFY(review.next());
    // Moving on clears both the learner's guess and the shown solution of the item left.
    QVERIFY(!review.guess() && !review.solutionShown());
    QCOMPARE(review.itemNumber(), 2);
    QVERIFY(review.next());
    // Three items: the two Next calls above reach S2 and S3, and this third call finds no item
    // after S3.
    QVERIFY(!review.next());   // past the last: the replay ends
    QVERIFY(!review.item() && !review.position());
    review.endReplay();
    QVERIFY(!review.replaying());
}

// nexts is how many Next calls follow showFirst before Close. kept is what stays in the log
// afterwards, the placeholder first and the row added after listing last.
void TestReviewSession::closedPartWay_data()
{
    QTest::addColumn<int>("nexts");
    QTest::addColumn<QStringList>("kept");
    QTest::addRow("closed at once") << 0 << QStringList{"", "S2", "S3", "later"};
    // One Next has shown S1 and S2, so both go at Close. Reaching an item is enough to count it as
    // shown.
    QTest::addRow("closed at the second item") << 1 << QStringList{"", "S3", "later"};
    QTest::addRow("closed after the end") << 3 << QStringList{"", "later"};
}

// Close deletes the listed items that were shown, once; items never shown
// and items logged after Start stay.
void TestReviewSession::closedPartWay()
{
    QFETCH(int, nexts);
    QFETCH(QStringList, kept);
    fixture::Fixture fx;
    const QString db = fx.questionDb("bank.mdb", fixture::items(1), logOf(3));
    ReviewSession review;
    review.open(db);
    review.list();
    review.showFirst();
    for (int i = 0; i < nexts; ++i)
        review.next();
    // Written straight into the table after list(), like an item failed after the review started.
    // It is not in the list, so Close must leave it.
    fixture::alter(db, {"INSERT INTO hiba1 (hiba, mondat, a, b, c, d, felelet1, felelet2) "
                        "VALUES ('C', 'later', 'a', 'b', 'c', 'd', 'x', 'A')"});
    review.close();
    QVERIFY(review.closed());
    QCOMPARE(sentences(db), kept);
    // A second Close deletes nothing more: each shown item is deleted only once.
    review.close();
    QCOMPARE(sentences(db), kept);
}

// A log whose first row is an ordinary item rather than the placeholder: that row is still listed
// and reviewed, and Close removes it, leaving the table empty.
void TestReviewSession::logWithoutPlaceholder()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("bank.mdb", fixture::items(1), {failed("0", "first", "A")});
    ReviewSession review;
    review.open(db);
    QCOMPARE(review.list(), 1);
    review.showFirst();
    QCOMPARE(review.item()->sentence, QString("first"));
    review.close();
    QVERIFY(sentences(db).isEmpty());
}

void TestReviewSession::browsingStaysOnTheItems()
{
    fixture::Fixture fx;
    ReviewSession review;
    review.open(fx.questionDb("bank.mdb", fixture::items(1), logOf(3)));
    review.list();
    review.showFirst();
    // Browsing is clamped to positions 1 to count(). Previous on the first item stays at 1, and
    // Next on the last stays at 3.
    review.browse(ReviewSession::Browse::Previous);   // never onto the placeholder
    QCOMPARE(review.position(), 1);
    review.browse(ReviewSession::Browse::Last);
    review.browse(ReviewSession::Browse::Next);       // never past the last
    QCOMPARE(review.position(), 3);
    review.showSolution();
    // Browsing to an item clears the solution shown on the one before.
    review.browse(ReviewSession::Browse::First);
    QCOMPARE(review.item()->sentence, QString("S1"));
    QVERIFY(!review.solutionShown());   // the item browsed to is one to try, without its solution
}

// The last item reached through the browsing strip has been shown; the one
// between was not, and waits for the next review, also across a Restart.
void TestReviewSession::browsedItemsCountAsShown()
{
    fixture::Fixture fx;
    const QString db = fx.questionDb("bank.mdb", fixture::items(1), logOf(3));
    ReviewSession review;
    review.open(db);
    review.list();
    review.showFirst();
    // Last jumps from S1 to S3 and passes over S2, so S2 is never shown.
    review.browse(ReviewSession::Browse::Last);
    // A second list() and showFirst() act as a Restart. S2 is still not counted as shown, so Close
    // keeps it while S1 and S3 go.
    review.list();
    review.showFirst();
    review.close();
    QCOMPARE(sentences(db), (QStringList{"", "S2"}));
}

void TestReviewSession::explanationAfterARightTryOrTheSolution()
{
    fixture::Fixture fx;
    ReviewSession review;
    review.open(fx.questionDb("bank.mdb", fixture::items(1),
                              {placeholderFailedItem(), failed("A", "S1", "B", "Why S1."), failed("C", "S2", "B", "Why S2."),
                               failed("A", "S3", "B")}));
    review.list();
    review.showFirst();
    QVERIFY(!review.explanationShown());
    review.answer(0);
    QVERIFY(!review.explanationShown());   // a wrong try
    // Choice 1 is B, the logged answer, so the explanation appears at the first right try.
    review.answer(1);
    QVERIFY(review.explanationShown());
    QCOMPARE(review.item()->explanation, QString("Why S1."));
    // A wrong try after the right one does not hide the explanation again.
    review.answer(2);
    QVERIFY(review.explanationShown());    // until the item goes
    QVERIFY(review.next());
    QVERIFY(!review.explanationShown());
    review.showSolution();
    QVERIFY(review.explanationShown());
    // The item browsed to comes without its solution, and so without its explanation.
    review.browse(ReviewSession::Browse::First);
    QVERIFY(!review.explanationShown());
    review.showSolution();
    QVERIFY(review.explanationShown());
    // S3 was logged without an explanation and is reached without its solution, so nothing is
    // shown.
    review.browse(ReviewSession::Browse::Last);
    QCOMPARE(review.item()->sentence, QString("S3"));
    QVERIFY(!review.explanationShown());
}

QTEST_GUILESS_MAIN(TestReviewSession)
#include "tst_reviewsession.moc"
