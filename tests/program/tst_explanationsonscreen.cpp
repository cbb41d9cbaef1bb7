// Where a learner meets an item's explanation: in Practice and in the review
// after the right letter or Solution, gone with the next item; never in a
// Test, whose failed items carry it on to the review. Before it, in the same
// place, a wrong letter's note says why that filler fails.
#include "programharness.h"

#include "data/storednames.h"

#include <QLabel>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

QString why(int number) { return QStringLiteral("Item %1 takes its first filler, as its rule says.").arg(number); }
QString whyNot(int number, char letter)
{
    return QStringLiteral("Item %1 cannot take filler %2 here.").arg(number).arg(QLatin1Char(letter));
}

// Items 1..3 in order (their order keys), each with its own explanation and
// notes on its wrong fillers; A is right.
std::vector<QuestionRecord> explainedItems()
{
    std::vector<QuestionRecord> items = fixture::items(3);
    for (QuestionRecord& r : items) {
        r.explanation = why(r.number);
        r.notes = {QString(), whyNot(r.number, 'B'), whyNot(r.number, 'C'), whyNot(r.number, 'D')};
    }
    return items;
}

FailedItemRecord explainedFailure(const QString& sentence, const QString& explanation)
{
    FailedItemRecord r = fixture::failedItem(QStringLiteral("A"), sentence);   // B is right
    r.explanation = explanation;
    r.notes = {sentence + QStringLiteral(": not the first filler."), QString(), sentence + QStringLiteral(": not the third."),
               QString()};
    return r;
}

void type(const ProgramHarness& h, const char* screen, char key)
{
    QTest::keyClick(h.window(screen), key);
}

// Whether the screen shows an explanation, and which.
QString shownExplanation(const ProgramHarness& h, const char* screen)
{
    auto* label = h.find<QLabel>(screen, "explanationLabel");
    return label->isVisible() ? label->text() : QString();
}

// Every text the window shows, to tell that an explanation is nowhere in it.
QStringList shownTexts(QWidget* window)
{
    QStringList out;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            out << label->text();
    return out;
}

} // namespace

class TestExplanationsOnScreen : public QObject {
    Q_OBJECT

private slots:
    void practiceAfterTheRightLetterOrTheSolution();
    void reviewAfterTheRightTryOrTheSolution();
    void neverDuringATest();
    void olderBankWorksWithoutThem();
};

void TestExplanationsOnScreen::practiceAfterTheRightLetterOrTheSolution()
{
    ProgramHarness h(English, explainedItems());
    h.ctx.screens.show("Practice");
    h.trigger("Practice", "topicAction_1");   // Use of tenses, in order: items 1, 2, 3
    h.click("Practice", "startButton");
    QCOMPARE(shownExplanation(h, "Practice"), QString());
    type(h, "Practice", 'b');
    QCOMPARE(shownExplanation(h, "Practice"), whyNot(1, 'B'));   // a wrong letter brings its note
    type(h, "Practice", 'd');
    QCOMPARE(shownExplanation(h, "Practice"), whyNot(1, 'D'));
    type(h, "Practice", 'a');
    QCOMPARE(shownExplanation(h, "Practice"), why(1));
    type(h, "Practice", 'c');
    QCOMPARE(shownExplanation(h, "Practice"), why(1));     // it stays with its item
    h.click("Practice", "sequentialNextButton");
    QCOMPARE(shownExplanation(h, "Practice"), QString());
    h.click("Practice", "solutionButton");
    QCOMPARE(shownExplanation(h, "Practice"), why(2));
    // Under the solution line.
    const QWidget* window = h.window("Practice");
    const auto* solution = h.find<QLabel>("Practice", "solutionSentenceLabel");
    const auto* explanation = h.find<QLabel>("Practice", "explanationLabel");
    QVERIFY(explanation->mapTo(window, QPoint(0, 0)).y() >= solution->mapTo(window, QPoint(0, solution->height())).y());
}

void TestExplanationsOnScreen::reviewAfterTheRightTryOrTheSolution()
{
    ProgramHarness h(English, explainedItems(),
                     {placeholderFailedItem(), explainedFailure("F1", "F1's reason."),
                      explainedFailure("F2", "F2's reason."), fixture::failedItem("A", "F3")});
    h.ctx.screens.show("Review");
    h.click("Review", "startButton");
    // The old guess comes with its note, a wrong try with its own.
    QCOMPARE(shownExplanation(h, "Review"), QString("F1: not the first filler."));
    type(h, "Review", 'c');
    QCOMPARE(shownExplanation(h, "Review"), QString("F1: not the third."));
    type(h, "Review", 'd');
    QCOMPARE(shownExplanation(h, "Review"), QString());   // a filler without a note
    type(h, "Review", 'b');
    QCOMPARE(shownExplanation(h, "Review"), QString("F1's reason."));
    h.click("Review", "nextButton");
    QCOMPARE(shownExplanation(h, "Review"), QString("F2: not the first filler."));
    h.click("Review", "solutionButton");
    QCOMPARE(shownExplanation(h, "Review"), QString("F2's reason."));
    h.click("Review", "nextButton");
    h.click("Review", "solutionButton");
    QCOMPARE(shownExplanation(h, "Review"), QString());     // an item logged without one
}

void TestExplanationsOnScreen::neverDuringATest()
{
    ProgramHarness h(English, explainedItems());
    h.ctx.screens.show("Test");
    QWidget* window = h.window("Test");
    h.click("Test", "startButton");
    QVERIFY(!window->findChild<QLabel*>("explanationLabel"));
    for (const char key : {'a', 'b'}) {
        type(h, "Test", key);
        QTest::keyClick(window, Qt::Key_Return);
        for (int n = 1; n <= 3; ++n)
            QVERIFY(!shownTexts(window).join('\n').contains(why(n)));
    }
    h.click("Test", "evaluationButton");
    for (int n = 1; n <= 3; ++n)
        QVERIFY(!shownTexts(window).join('\n').contains(why(n)));
    // The failed item carries its explanation on to the review.
    const std::vector<FailedItemRecord> failed = fixture::storedFailedItems(h.db);
    QCOMPARE(int(failed.size()), 2);
    const QString sentence = failed.back().sentence.trimmed();
    const int number = sentence.section(' ', 1, 1).toInt();
    QCOMPARE(failed.back().explanation, why(number));
    QCOMPARE(failed.back().notes[1], whyNot(number, 'B'));
}

// A learner's copy made before explanations existed: every task works as
// before, and nothing is added to the file.
void TestExplanationsOnScreen::olderBankWorksWithoutThem()
{
    ProgramHarness h(English, fixture::items(3));
    fixture::alter(h.db, {"ALTER TABLE test1 DROP COLUMN explanation", "ALTER TABLE hiba1 DROP COLUMN explanation",
                          "ALTER TABLE test1 DROP COLUMN notes", "ALTER TABLE hiba1 DROP COLUMN notes"});
    h.ctx.screens.show("Practice");
    h.click("Practice", "startButton");
    type(h, "Practice", 'b');
    QCOMPARE(shownExplanation(h, "Practice"), QString());
    type(h, "Practice", 'a');
    h.click("Practice", "solutionButton");
    QVERIFY(h.find<QLabel>("Practice", "solutionSentenceLabel")->isVisible());
    QCOMPARE(shownExplanation(h, "Practice"), QString());
    h.ctx.screens.unload("Practice");

    h.ctx.screens.show("Test");
    h.click("Test", "startButton");
    h.click("Test", "evaluationButton");   // one item without a letter: failed
    const std::vector<QVariantMap> failed = fixture::rows(h.db, QLatin1String(stored::failedTable));
    QCOMPARE(int(failed.size()), 2);
    QVERIFY(!failed.back().contains(QLatin1String(stored::explanation)));

    h.ctx.screens.show("Review");
    h.click("Review", "startButton");
    h.click("Review", "solutionButton");
    QVERIFY(h.find<QLabel>("Review", "solutionSentenceLabel")->isVisible());
    QCOMPARE(shownExplanation(h, "Review"), QString());
    QVERIFY(!fixture::rows(h.db, QLatin1String(stored::questionTable)).front().contains(QLatin1String(stored::explanation)));
}

QTEST_MAIN(TestExplanationsOnScreen)
#include "tst_explanationsonscreen.moc"
