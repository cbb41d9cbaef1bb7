/*
 * Checks answerForKey's mapping of a key press's text and modifiers to an answer index from 0 to
 * 3, or to no value.
 */
#include "toolkit/itemview.h"

#include <QTest>

using namespace tq;

class TestAnswerKeys : public QObject {
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
};

void TestAnswerKeys::keys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("option");   // -1: left to the focused control
    // Plain a to d give 0 to 3. An e, upper case, Alt, Ctrl or empty text gives no value, while
    // the keypad modifier alone still counts as a plain key.
    QTest::addRow("a") << "a" << int(Qt::NoModifier) << 0;
    QTest::addRow("d") << "d" << int(Qt::NoModifier) << 3;
    QTest::addRow("e") << "e" << int(Qt::NoModifier) << -1;
    QTest::addRow("upper case A") << "A" << int(Qt::ShiftModifier) << -1;
    QTest::addRow("Alt+a, an access key") << "a" << int(Qt::AltModifier) << -1;
    QTest::addRow("Ctrl+b") << "b" << int(Qt::ControlModifier) << -1;
    QTest::addRow("no text (arrow key)") << "" << int(Qt::NoModifier) << -1;
    QTest::addRow("keypad is plain") << "c" << int(Qt::KeypadModifier) << 2;
}

void TestAnswerKeys::keys()
{
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, option);
    // value_or(-1) turns no value into the -1 that the rows use.
    QCOMPARE(answerForKey(text, Qt::KeyboardModifiers(modifiers)).value_or(-1), option);
}

QTEST_APPLESS_MAIN(TestAnswerKeys)
#include "tst_answerkeys.moc"
