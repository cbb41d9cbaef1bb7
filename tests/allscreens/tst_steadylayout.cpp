// A steady screen: nothing the learner reads moves when the right or wrong
// box, the solution or the record number appears; each answer button stands
// in line with the letter and filler it chooses; the solution is set in the
// item's type; the old guess stands beside its caption.
#include "program.h"
#include "screencheck.h"

#include "data/questionstore.h"
#include "text/texttable.h"

#include <QLabel>
#include <QRadioButton>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {

// Controls the learner reads whose rectangles must not change; the index order here is what
// failure messages at the comparison use to name a control.
const char* const kReadControls[] = {"sentenceLabel", "answerFrame", "answerButtonA", "answerButtonC", "letterLabelC",
                                     "fillerLabelA", "fillerLabelD"};

// The named control must exist in window; mapTo gives its top-left in window coordinates whatever
// its nesting.
QRect placeOf(QWidget* window, const char* name)
{
    QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QList<QRect> places(QWidget* window)
{
    // Settling first lets pending layout finish so the geometry read is current.
    settle();
    QList<QRect> out;
    for (const char* name : kReadControls)
        out << placeOf(window, name);
    return out;
}

} // namespace

class TestSteadyLayout : public QObject {
    Q_OBJECT

private slots:
    void nothingMovesWhenFeedbackAppears_data();
    void nothingMovesWhenFeedbackAppears();
    void answerButtonsStandInLineWithTheirFillers_data();
    void answerButtonsStandInLineWithTheirFillers();
    void reviewGuessStandsBesideItsCaption();
    void explanationsLongOrShortKeepOnePlace();
};

void TestSteadyLayout::nothingMovesWhenFeedbackAppears_data()
{
    QTest::addColumn<QString>("screen");
    // A step starting with "key:" types the rest, e.g. "key:b" types "b"; any other step is a
    // control name to click.
    QTest::addColumn<QStringList>("steps");   // "key:x" or a control to click
    QTest::addRow("practice: wrong box") << "Practice" << QStringList{"key:b"};
    QTest::addRow("practice: right box after the wrong one") << "Practice" << QStringList{"key:b", "key:a"};
    QTest::addRow("practice: solution") << "Practice" << QStringList{"solutionButton"};
    QTest::addRow("practice: explanation after the right letter") << "Practice" << QStringList{"key:a"};
    QTest::addRow("practice: record number") << "Practice" << QStringList{"recordNumberLink"};
    QTest::addRow("review: box and solution") << "Review" << QStringList{"key:c", "solutionButton"};
}

void TestSteadyLayout::nothingMovesWhenFeedbackAppears()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, steps);
    Program p(English);
    const QByteArray name = screen.toLatin1();
    QWidget* window = p.show(name.constData());
    p.click(name.constData(), "startButton");
    // Baseline taken after starting, before any feedback is shown.
    const QList<QRect> before = places(window);
    const QSize sizeBefore = window->size();
    for (const QString& step : steps) {
        if (step.startsWith(QStringLiteral("key:")))
            p.type(name.constData(), step.mid(4));
        else
            p.click(name.constData(), step.toLatin1().constData());
    }
    const QList<QRect> after = places(window);
    // Compared control by control so a failure names the one that moved.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(before[i] == after[i], kReadControls[i]);
    // The window itself must not grow or shrink either.
    QCOMPARE(window->size(), sizeBefore);
}

void TestSteadyLayout::answerButtonsStandInLineWithTheirFillers_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addRow("practice") << "Practice";
    QTest::addRow("test") << "Test";
    QTest::addRow("review") << "Review";
}

void TestSteadyLayout::answerButtonsStandInLineWithTheirFillers()
{
    QFETCH(QString, screen);
    Program p(English);
    const QByteArray name = screen.toLatin1();
    QWidget* window = p.show(name.constData());
    p.click(name.constData(), "startButton");
    settle();
    const QRect frame = placeOf(window, "answerFrame");
    for (const char* letter : {"A", "B", "C", "D"}) {
        const QRect button = placeOf(window, QByteArray("answerButton").append(letter).constData());
        const QRect caption = placeOf(window, QByteArray("letterLabel").append(letter).constData());
        const QRect filler = placeOf(window, QByteArray("fillerLabel").append(letter).constData());
        // On the filler's first line, just left of its letter, inside the frame.
        QCOMPARE(button.top(), filler.top());
        // The button lies left of its letter caption with a gap of under 16 pixels.
        QVERIFY(button.right() < caption.left() && caption.left() - button.right() < 16);
        QVERIFY(frame.contains(button) && frame.contains(filler));
    }
    // The frame spans the fillers: C and D start in its right half.
    QVERIFY(placeOf(window, "answerButtonC").left() > frame.center().x());
    // Filler B ends left of the centre, so A and B keep to the left half while C and D start in
    // the right.
    QVERIFY(placeOf(window, "fillerLabelB").right() < frame.center().x());
    // The Test screen shows no solution labels, so only the other screens check that both solution
    // labels use the sentence's point size.
    if (screen != QLatin1String("Test")) {
        const QFont item = p.find<QLabel>(name.constData(), "sentenceLabel")->font();
        for (const char* solution : {"solutionLetterLabel", "solutionSentenceLabel"})
            QCOMPARE(p.find<QLabel>(name.constData(), solution)->font().pointSizeF(), item.pointSizeF());
    }
}

void TestSteadyLayout::reviewGuessStandsBesideItsCaption()
{
    Program p(English);
    QWidget* window = p.show("Review");
    p.click("Review", "startButton");
    settle();
    // The caption must show the loaded guess caption text, with the guess starting right of it
    // within 16 pixels and overlapping it vertically.
    const QRect caption = placeOf(window, "guessCaptionLabel");
    const QRect guess = placeOf(window, "guessLabel");
    QCOMPARE(p.find<QLabel>("Review", "guessCaptionLabel")->text(), loadText(TextId::GuessCaption, English));
    QVERIFY2(guess.left() > caption.right() && guess.left() - caption.right() < 16,
             qPrintable(QStringLiteral("caption %1..%2, guess from %3").arg(caption.left()).arg(caption.right()).arg(guess.left())));
    QVERIFY(guess.top() < caption.bottom() && caption.top() < guess.bottom());
}

// A long explanation wraps within the place kept for the longest; a short one
// leaves it, and the next item's takes it again: nothing moves, nothing is cut.
void TestSteadyLayout::explanationsLongOrShortKeepOnePlace()
{
    Program p(English);
    QWidget* window = p.show("Practice");
    p.trigger("Practice", "topicAction_1");   // in order: item 1 (long), then 2 (short), 3 (long)
    p.click("Practice", "startButton");
    p.click("Practice", "solutionButton");
    auto* label = p.find<QLabel>("Practice", "explanationLabel");
    // The first item's explanation has exactly the longest allowed length, so it sets the room the
    // label keeps.
    QCOMPARE(label->text().size(), kLongestExplanation);
    // The baseline adds the explanation label to the read controls.
    const QList<QRect> before = places(window) << placeOf(window, "explanationLabel");
    const QSize sizeBefore = window->size();
    QVERIFY(label->wordWrap() && clippedCaptions(window, "long").isEmpty());
    // Alternating next and solution steps through the short item 2 and the long item 3; after each
    // click, positions and window size must equal the baseline and nothing may be clipped, with
    // the step name as the location.
    for (const char* step : {"sequentialNextButton", "solutionButton", "sequentialNextButton", "solutionButton"}) {
        p.click("Practice", step);
        QCOMPARE(places(window) << placeOf(window, "explanationLabel"), before);
        QCOMPARE(window->size(), sizeBefore);
        QVERIFY(clippedCaptions(window, step).isEmpty());
    }
}

QTEST_MAIN(TestSteadyLayout)
#include "tst_steadylayout.moc"
