// What goes into the learner's record, read back from the results file: only
// a letter chosen for an item on screen is an answer, a letter read off the
// solution is not recalled, and a test's score is what its stored test says.
#include "learning/duesession.h"
#include "learning/practicesession.h"
#include "learning/reviewsession.h"
#include "learning/testsession.h"

#include "data/dberror.h"
#include "data/filecheck.h"
#include "fixture.h"
#include "historyfixture.h"
#include "results/resultsstore.h"
#include "scriptedservices.h"

#include <QtTest>

using namespace tq;

namespace {

const QDateTime kMorning(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

// A bank of three items whose right letter is A, in the order of their numbers.
struct Files {
    fixture::Fixture fx;
    QString bank;
    QString results = resultsStorePath(fx.dir() + QLatin1Char('/'));
    QDateTime now = kMorning;

    explicit Files(const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()})
    {
        std::vector<QuestionRecord> items;
        for (int n = 1; n <= 3; ++n)
            items.push_back(fixture::item(n, 1, "1", "a", n));
        bank = fx.questionDb("en_data1.mdb", items, failed);
    }
    std::function<QDateTime()> clock()
    {
        return [this] { return now = now.addSecs(5); };
    }
    // "number:guess:correct" for every stored answer, in the order written.
    QStringList answers() const
    {
        QStringList out;
        for (const QVariantMap& row : fixture::rows(results, "answers"))
            out << QStringLiteral("%1:%2:%3").arg(row["number"].toInt()).arg(row["guess"].toString()).arg(row["correct"].toInt());
        return out;
    }
};

// A failed-items row as a random test logs item n with a wrong letter.
FailedItemRecord logged(int number)
{
    const QuestionRecord item = fixture::item(number);
    const auto shown = [](const QString& text) { return QLatin1Char(' ') + text; };
    return {"C", shown(item.sentence), shown(item.a), shown(item.b), shown(item.c), shown(item.d),
            item.solution, item.answer, item.explanation, {}, {}};
}

bool isLetter(QChar step) { return step >= QLatin1Char('a') && step <= QLatin1Char('d'); }
int optionOf(QChar step) { return step.unicode() - 'a'; }

} // namespace

class TestAnswerRules : public QObject {
    Q_OBJECT

private slots:
    void practice_data();
    void practice();
    void failedItemsReview_data();
    void failedItemsReview();
    void dueReview_data();
    void dueReview();
    void testScoreIsTheStoredTest_data();
    void testScoreIsTheStoredTest();
};

void TestAnswerRules::practice_data()
{
    // t: the topic holding every item (before Start: in order); S: Start;
    // a..d: a letter (A is right); s: Solution; n: Next; x, p: browse on, back.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("stored");
    QTest::addRow("a key before Start") << "taS" << QStringList{};
    QTest::addRow("a key before Start, then one after it") << "tbSa" << QStringList{"1:A:1"};
    QTest::addRow("a key before Start of a random practice") << "c" << QStringList{};
    QTest::addRow("right letter") << "tSa" << QStringList{"1:A:1"};
    QTest::addRow("Solution, then the right letter") << "tSsa" << QStringList{"1:A:0"};
    QTest::addRow("Solution, then a wrong letter") << "tSsb" << QStringList{"1:B:0"};
    QTest::addRow("right letter, then Solution") << "tSas" << QStringList{"1:A:1"};
    QTest::addRow("Solution counts for its own item only") << "tSsna" << QStringList{"2:A:1"};
    QTest::addRow("Solution, browsed away and back") << "tSsxpa" << QStringList{"1:A:0"};
}

void TestAnswerRules::practice()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, stored);
    Files f;
    SeededRandom random;
    PracticeSession practice(random);
    practice.rememberAnswers(f.results, f.clock());
    practice.open(f.bank);
    practice.selectEverything();
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 't': practice.chooseTopic(1); break;   // Use of tenses: every fixture item
        case 'S': practice.start(); break;
        case 's': practice.showSolution(); break;
        case 'n': QVERIFY(practice.nextInOrder()); break;
        case 'x': QVERIFY(practice.browse(PracticeSession::Browse::Next).shown); break;
        case 'p': QVERIFY(practice.browse(PracticeSession::Browse::Previous).shown); break;
        default: practice.answer(optionOf(step));
        }
    }
    QCOMPARE(f.answers(), stored);
}

void TestAnswerRules::failedItemsReview_data()
{
    // L: Start (lists the log and shows its first item); a..d: a new try
    // (A is right); s: Solution; n: the replay's Next; x, p: browse on, back.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("stored");
    QTest::addRow("a key before Start") << "aL" << QStringList{};
    QTest::addRow("right try") << "La" << QStringList{"1:A:1"};
    QTest::addRow("Solution, then the right try") << "Lsa" << QStringList{"1:A:0"};
    QTest::addRow("right try, then Solution") << "Las" << QStringList{"1:A:1"};
    QTest::addRow("Solution, then the next item") << "Lsna" << QStringList{"2:A:1"};
    QTest::addRow("Solution, then the item browsed to") << "Lsxa" << QStringList{"2:A:1"};
    QTest::addRow("Solution, browsed away and back") << "Lsxpa" << QStringList{"1:A:0"};
    QTest::addRow("Solution, then a Restart") << "LsnnLa" << QStringList{"1:A:0"};
    QTest::addRow("a key after the last item") << "Lnna" << QStringList{};
}

void TestAnswerRules::failedItemsReview()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, stored);
    Files f({placeholderFailedItem(), logged(1), logged(2)});
    ReviewSession review;
    review.rememberAnswers(f.results, f.clock());
    review.open(f.bank);
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 'L':
            QCOMPARE(review.list(), 2);
            review.showFirst();
            break;
        case 's': review.showSolution(); break;
        case 'n':
            if (!review.next())
                review.endReplay();
            break;
        case 'x': review.browse(ReviewSession::Browse::Next); break;
        case 'p': review.browse(ReviewSession::Browse::Previous); break;
        default: review.answer(optionOf(step));
        }
        // Nothing of an item's solution shows before it is tried or asked for.
        if (step != QLatin1Char('s') && !isLetter(step))
            QVERIFY(!review.solutionShown() && !review.explanationShown());
    }
    QCOMPARE(f.answers(), stored);
}

void TestAnswerRules::dueReview_data()
{
    // a..d: a try (A is right); s: Solution; n: Next. Items 1 and 2 are due.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("stored");
    QTest::addRow("right try") << "a" << QStringList{"1:A:1"};
    QTest::addRow("Solution, then the right try") << "sa" << QStringList{"1:A:0"};
    QTest::addRow("right try, then Solution") << "as" << QStringList{"1:A:1"};
    QTest::addRow("Solution, then the next item") << "sna" << QStringList{"2:A:1"};
    QTest::addRow("a key after the last item") << "nna" << QStringList{};
}

void TestAnswerRules::dueReview()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, stored);
    Files f;
    ItemResult wrong;
    wrong.guess = "B";
    wrong.seconds = 5;
    std::vector<ItemResult> judged;
    for (int number : {1, 2}) {
        wrong.number = number;
        wrong.position = number;
        judged.push_back(wrong);
    }
    TestResult test = fixture::storedTest(0, 2, kMorning.addDays(-1));
    saveTest(f.results, test, judged);
    DueSession due(f.clock());
    QCOMPARE(due.open(f.bank, f.results), 2);
    due.showFirst();
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 's': due.showSolution(); break;
        case 'n': due.next(); break;
        default: due.answer(optionOf(step));
        }
    }
    QCOMPARE(f.answers(), stored);
}

void TestAnswerRules::testScoreIsTheStoredTest_data()
{
    // a..d: a letter (A is right); N: Next; E: Evaluation; L: another program
    // locks the bank, and with it the failed-items log; U: it lets go.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("score");
    QTest::addRow("Evaluation on a wrong item") << "aNbE" << "1/2";
    QTest::addRow("Evaluation on a wrong item, the log locked") << "aNbLE" << "1/2";
    QTest::addRow("Next refused by the lock, then Evaluation") << "aNbLNE" << "1/2";
    QTest::addRow("Next refused by the lock, judged once free") << "bLNUNE" << "0/2";
    QTest::addRow("a letter before Start is no answer") << "aSE" << "0/1";
}

// The score on screen and the test in the results file come from one count,
// whatever the failed-items log could take.
void TestAnswerRules::testScoreIsTheStoredTest()
{
    QFETCH(QString, steps);
    QFETCH(QString, score);
    filecheck::setLockWaitMs(50);
    Files f;
    SeededRandom random;
    TestSession test(random, f.clock());
    test.setFiles(f.bank, f.results);
    QVERIFY(test.ready());
    if (!steps.contains(QLatin1Char('S')))
        test.start();
    std::optional<fixture::FileLock> lock;
    bool told = false;
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case 'S': test.start(); break;
        case 'L': lock.emplace(f.bank); break;
        case 'U': lock.reset(); break;
        case 'N':
            try {
                test.next();
            } catch (const DbError& error) {
                QCOMPARE(error.kind(), DbError::Kind::Busy);
            }
            break;
        case 'E': told = test.evaluate().failedItemFileProblem.has_value(); break;
        default: test.choose(optionOf(step));
        }
    }
    QCOMPARE(told, lock.has_value());
    lock.reset();
    QCOMPARE(test.score().fraction, score);
    const History history = readHistory(f.results);
    QCOMPARE(int(history.tests.size()), 1);
    QCOMPARE(QStringLiteral("%1/%2").arg(history.tests[0].rightCount).arg(history.tests[0].itemCount), score);
    QCOMPARE(int(history.items.size()), history.tests[0].itemCount);
}

QTEST_GUILESS_MAIN(TestAnswerRules)
#include "tst_answerrules.moc"
