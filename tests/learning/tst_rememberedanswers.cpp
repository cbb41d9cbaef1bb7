// What the sessions keep of each learner's answers, without a window: the
// first letter per item shown in Practice, the first new try in the
// failed-items review, and the due review, driven item by item.
#include "learning/duesession.h"
#include "learning/practicesession.h"
#include "learning/reviewsession.h"

#include "data/dberror.h"
#include "fixture.h"
#include "historyfixture.h"
#include "results/resultsstore.h"
#include "scriptedservices.h"

#include <QtTest>

using namespace tq;

namespace {

const QDateTime kMorning(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

struct Files {
    fixture::Fixture fx;
    QString bank;
    QString results = resultsStorePath(fx.dir() + QLatin1Char('/'));
    QDateTime now = kMorning;

    explicit Files(int items = 5, const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()})
        : bank(fx.questionDb("en_data1.mdb", fixture::items(items), failed))
    {
    }
    std::function<QDateTime()> clock()
    {
        return [this] { return now; };
    }
    // "number:task:guess:right" for every stored answer, in the order written.
    QStringList answers() const
    {
        QStringList out;
        for (const QVariantMap& row : fixture::rows(results, "answers"))
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(row["number"].toInt())
                       .arg(row["task"].toString(), row["guess"].toString())
                       .arg(row["correct"].toInt());
        return out;
    }
    // A test at `started` with these items judged in turn, 5 s apart.
    void test(const QDateTime& started, const QList<QPair<int, bool>>& judged) const
    {
        std::vector<ItemResult> items;
        for (const auto& [number, right] : judged) {
            ItemResult i;
            i.position = int(items.size()) + 1;
            i.number = number;
            i.guess = right ? "A" : "0";
            i.right = right;
            i.seconds = 5;
            items.push_back(i);
        }
        TestResult t = fixture::storedTest(0, int(items.size()), started);
        saveTest(results, t, items);
    }
};

// A failed-items row as a random test logs item k: the texts after one blank.
FailedItemRecord logged(int number, const QString& guess)
{
    const QuestionRecord item = fixture::item(number);
    const auto shown = [](const QString& text) { return QLatin1Char(' ') + text; };
    return {guess, shown(item.sentence), shown(item.a), shown(item.b), shown(item.c), shown(item.d),
            item.solution, item.answer, item.explanation, {}, {}};
}

} // namespace

class TestRememberedAnswers : public QObject {
    Q_OBJECT

private slots:
    void practiceKeepsTheFirstLetterOfEachShowing();
    void reviewKeepsTheFirstNewTry();
    void reviewTellsATimedOutGuess();
    void dueReviewMostOverdueFirst();
    void dueReviewLeavesOutItemsDeletedBetween();
    void dueReviewReschedulesAtOnce();
    void dueReviewOnAnUnreadableResultsFile();
    void unwritableResultsAreToldOnce();
};

void TestRememberedAnswers::practiceKeepsTheFirstLetterOfEachShowing()
{
    Files f;
    SeededRandom random;
    PracticeSession practice(random);
    practice.rememberAnswers(f.results, f.clock());
    practice.open(f.bank);
    practice.selectEverything();
    random.queueDraws({0.0, 0.0});
    practice.start();
    const int first = practice.item()->number;
    QVERIFY(!practice.answer(1));   // wrong, kept
    QVERIFY(practice.answer(0));    // the second letter is practice
    QVERIFY(practice.drawNext());
    QVERIFY(practice.answer(0));    // the same item shown again: a new review
    QCOMPARE(f.answers(), (QStringList{QString("%1:practice:B:0").arg(first), QString("%1:practice:A:1").arg(first)}));
    QVERIFY(!practice.takeAnswersNotRemembered());
}

void TestRememberedAnswers::reviewKeepsTheFirstNewTry()
{
    Files f(5, {placeholderFailedItem(), logged(4, "C"), logged(2, "0"), fixture::failedItem("B", "gone from the bank")});
    ReviewSession review;
    review.rememberAnswers(f.results, f.clock());
    review.open(f.bank);
    QCOMPARE(review.list(), 3);
    review.showFirst();
    QCOMPARE(review.answer(3), std::optional<bool>(false));
    QCOMPARE(review.answer(0), std::optional<bool>(true));
    review.browse(ReviewSession::Browse::Next);
    review.browse(ReviewSession::Browse::Previous);
    QCOMPARE(review.answer(0), std::optional<bool>(true));   // the same item in the same review
    review.next();
    QCOMPARE(review.answer(0), std::optional<bool>(true));
    review.next();
    QCOMPARE(review.answer(0), std::optional<bool>(false));  // judged, but no item to remember it by
    QCOMPARE(f.answers(), (QStringList{"4:failed-items:D:0", "2:failed-items:A:1"}));
}

void TestRememberedAnswers::reviewTellsATimedOutGuess()
{
    Files f(3, {placeholderFailedItem(), logged(1, "B"), logged(2, "0")});
    ReviewSession review;
    review.open(f.bank);
    review.list();
    review.showFirst();
    QVERIFY(!review.noLetterInTest());
    review.next();
    QVERIFY(review.noLetterInTest());
    QCOMPARE(review.item()->guess, QString("0"));   // stored as it always was
}

void TestRememberedAnswers::dueReviewMostOverdueFirst()
{
    Files f(6);
    // Four days ago: 1 right (due yesterday morning), 2 wrong; today: 3 wrong,
    // 4 right (not due); 9 wrong, but the bank holds no item 9 any more.
    f.test(kMorning.addDays(-4), {{1, true}, {2, false}, {9, false}});
    f.test(kMorning.addSecs(-3600), {{3, false}, {4, true}});
    DueSession due(f.clock());
    QCOMPARE(due.open(f.bank, f.results), 3);
    QCOMPARE(due.position(), std::nullopt);
    QList<int> order;
    due.showFirst();
    do {
        QCOMPARE(due.position(), int(order.size()) + 1);
        order << due.item()->number;
    } while (due.next());
    QCOMPARE(order, (QList<int>{2, 1, 3}));
    QVERIFY(!due.item() && !due.position());
    QVERIFY(!due.next());
}

// A bank whose numbers have a gap: an item deleted from the middle is not
// due any more either.
void TestRememberedAnswers::dueReviewLeavesOutItemsDeletedBetween()
{
    Files f(0);
    QFile::remove(f.bank);
    std::vector<QuestionRecord> items;
    for (int number : {1, 2, 4, 5})
        items.push_back(fixture::item(number));
    f.bank = f.fx.questionDb("en_data1.mdb", items, {placeholderFailedItem()});
    f.test(kMorning.addDays(-1), {{3, false}, {4, false}, {2, true}});
    DueSession due(f.clock());
    QCOMPARE(due.open(f.bank, f.results), 1);
    due.showFirst();
    QCOMPARE(due.item()->number, 4);
}

void TestRememberedAnswers::dueReviewReschedulesAtOnce()
{
    Files f(3);
    f.test(kMorning.addSecs(-600), {{1, false}, {2, false}});
    DueSession due(f.clock());
    QCOMPARE(due.open(f.bank, f.results), 2);
    due.showFirst();
    QCOMPARE(due.item()->number, 1);
    QCOMPARE(due.answer(0), std::optional<bool>(true));
    QCOMPARE(due.answer(1), std::optional<bool>(false));   // a second try is practice
    QVERIFY(due.verdict() == false && due.guess() == 1);
    due.showSolution();
    QVERIFY(due.solutionShown());
    QVERIFY(due.next());
    QVERIFY(!due.guess() && !due.solutionShown());
    QCOMPARE(due.answer(2), std::optional<bool>(false));
    QCOMPARE(f.answers(), (QStringList{"1:due:A:1", "2:due:C:0"}));

    // Item 1 is right now and waits a day; item 2 is due again at once.
    DueSession again(f.clock());
    QCOMPARE(again.open(f.bank, f.results), 1);
    f.now = kMorning.addDays(1);
    QCOMPARE(again.open(f.bank, f.results), 2);
}

void TestRememberedAnswers::dueReviewOnAnUnreadableResultsFile()
{
    Files f;
    fixture::alter(f.results, {"CREATE TABLE notes (body TEXT)"});
    DueSession due(f.clock());
    QVERIFY_THROWS_EXCEPTION(DbError, due.open(f.bank, f.results));
    QVERIFY(!due.item());
    QCOMPARE(due.answer(0), std::nullopt);
}

// A results file that is not ours takes nothing; the learner hears of it once.
void TestRememberedAnswers::unwritableResultsAreToldOnce()
{
    Files f(3, {placeholderFailedItem(), logged(1, "B"), logged(2, "C")});
    fixture::alter(f.results, {"CREATE TABLE notes (body TEXT)"});
    const QByteArray before = fixture::fileBytes(f.results);
    ReviewSession review;
    review.rememberAnswers(f.results, f.clock());
    review.open(f.bank);
    review.list();
    review.showFirst();
    review.answer(0);
    QVERIFY(review.takeAnswersNotRemembered());
    QVERIFY(!review.takeAnswersNotRemembered());
    review.next();
    review.answer(0);
    QVERIFY(!review.takeAnswersNotRemembered());
    QCOMPARE(fixture::fileBytes(f.results), before);
}

QTEST_GUILESS_MAIN(TestRememberedAnswers)
#include "tst_rememberedanswers.moc"
