/*
 * Table-driven checks of the pure rules behind Practice: which answer option a key picks, which
 * index a random draw lands on, where a step moves the position, which title each working language
 * gets, and which highest item number a stored running number yields. No window is built, so the
 * test runs without a QApplication. Each check is a `_data` table of rows and a slot that fetches
 * one row and compares. Empty optionals are folded to -1 or an empty string, so "nothing" is one
 * more row in the table.
 */
#include "practicerules.h"

#include "toolkit/windowutil.h"

#include <QTest>

using namespace tq;

class TestPracticeRules : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void draws_data();
    void draws();
    void positions_data();
    void positions();
    void titles_data();
    void titles();
    void highestNumbers_data();
    void highestNumbers();
};

// Only the plain keys a–d map to options 0–3, and the keypad modifier still counts as plain.
// Anything else returns no option and is left to the focused control: "e", a shifted letter, Alt
// or Ctrl, or a key with no text.
void TestPracticeRules::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("option");   // -1: left to the focused control
    QTest::addRow("a") << "a" << int(Qt::NoModifier) << 0;
    QTest::addRow("d") << "d" << int(Qt::NoModifier) << 3;
    QTest::addRow("e") << "e" << int(Qt::NoModifier) << -1;
    QTest::addRow("upper case A") << "A" << int(Qt::ShiftModifier) << -1;
    QTest::addRow("Alt+a, an access key") << "a" << int(Qt::AltModifier) << -1;
    QTest::addRow("Ctrl+b") << "b" << int(Qt::ControlModifier) << -1;
    QTest::addRow("no text (arrow key)") << "" << int(Qt::NoModifier) << -1;
    QTest::addRow("keypad is plain") << "c" << int(Qt::KeypadModifier) << 2;
}

void TestPracticeRules::keys()
{
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, option);
    QCOMPARE(optionForKey(text, Qt::KeyboardModifiers(modifiers)).value_or(-1), option);
}

// The rows fit index = floor(r × count). 0.2×5 gives 1; 0.3999999×5 = 1.9999995 gives 1; the
// largest double below 1 times 5 stays under 5 and gives 4. A count of 0 gives no index.
void TestPracticeRules::draws_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");   // -1: nothing to draw
    QTest::addRow("lowest draw") << 0.0 << 5 << 0;
    QTest::addRow("each fifth equally") << 0.2 << 5 << 1;
    QTest::addRow("just below a boundary") << 0.3999999 << 5 << 1;
    QTest::addRow("highest draw stays in range") << 0.9999999999999999 << 5 << 4;
    QTest::addRow("one number") << 0.7 << 1 << 0;
    QTest::addRow("none ends the pick") << 0.5 << 0 << -1;
}

void TestPracticeRules::draws()
{
    QFETCH(double, r);
    QFETCH(int, count);
    QFETCH(int, index);
    QCOMPARE(drawIndex(r, count).value_or(-1), index);
}

// Inside the set a step moves by ±1. At an end while not on a record, the position stays at 5 or
// 1. Coming back from off the end (stoodOffEnd) the step lands on the end itself instead of moving
// on: 1 stays 1 and 5 stays 5.
void TestPracticeRules::positions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("stoodOffEnd");
    QTest::addColumn<bool>("onRecord");
    QTest::addColumn<int>("expected");
    QTest::addRow("next within the set") << 2 << 1 << false << true << 3;
    QTest::addRow("previous within the set") << 2 << -1 << false << true << 1;
    QTest::addRow("next past the last") << 5 << 1 << false << false << 5;
    QTest::addRow("previous before the first") << 1 << -1 << false << false << 1;
    QTest::addRow("next from before the first") << 1 << 1 << true << true << 1;
    QTest::addRow("previous from past the last") << 5 << -1 << true << true << 5;
}

void TestPracticeRules::positions()
{
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(bool, stoodOffEnd);
    QFETCH(bool, onRecord);
    QFETCH(int, expected);
    QCOMPARE(positionAfterStep(position, step, stoodOffEnd, onRecord), expected);
}

// langBase 0 means no language has been chosen yet, so there is no title.
void TestPracticeRules::titles_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<QString>("title");   // empty: none
    QTest::addRow("English") << 16 << "Practice";
    QTest::addRow("Hungarian") << 116 << QString::fromUtf8("Gyakorlás");
    QTest::addRow("Spanish") << 216 << "Ejercicio";
    QTest::addRow("French") << 316 << "Exercice";
    QTest::addRow("no language yet") << 0 << "";
}

void TestPracticeRules::titles()
{
    QFETCH(int, langBase);
    QFETCH(QString, title);
    QCOMPARE(practiceTitle(langBase).value_or(QString()), title);
    // The caption is checked only when a title exists: the program name, two spaces, four dashes,
    // two spaces, then the title.
    if (!title.isEmpty())
        QCOMPARE(taskWindowCaption(title), "Tetraquiz English  ----  " + title);
}

// The running number must fit a signed 16-bit value: 32767 is accepted, while 32768 and a null
// QVariant give none.
void TestPracticeRules::highestNumbers_data()
{
    QTest::addColumn<QVariant>("runningNumber");
    QTest::addColumn<int>("highest");   // -1: does not fit
    QTest::addRow("ordinary") << QVariant(3000) << 3000;
    QTest::addRow("largest 16-bit") << QVariant(32767) << 32767;
    QTest::addRow("too large") << QVariant(32768) << -1;
    QTest::addRow("missing") << QVariant() << -1;
}

void TestPracticeRules::highestNumbers()
{
    QFETCH(QVariant, runningNumber);
    QFETCH(int, highest);
    const auto got = highestNumberOf(runningNumber);
    // The optional's content is cast to int only for the comparison, so the check holds whatever
    // integer type highestNumberOf returns.
    QCOMPARE(got ? int(*got) : -1, highest);
}

QTEST_APPLESS_MAIN(TestPracticeRules)
#include "tst_practicerules.moc"
