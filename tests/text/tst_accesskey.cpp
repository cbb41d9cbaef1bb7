/*
 * Checks the two access-key helpers on captions where one ampersand marks the key letter.
 * withoutAccessKey must return the caption as displayed, and accessKeyOf must return the marked
 * letter, or nothing.
 */
#include "text/accesskey.h"

#include <QtTest>

using namespace tq;

class TestAccessKey : public QObject {
    Q_OBJECT

private slots:
    void markerIsDropped_data();
    void markerIsDropped();
    void markedLetter_data();
    void markedLetter();
};

void TestAccessKey::markerIsDropped_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
    // A doubled ampersand stands for one literal ampersand, and a lone one at the end marks
    // nothing and is dropped.
    QTest::addRow("mark inside") << "Use o&f tenses" << "Use of tenses";
    QTest::addRow("mark first") << "&Nouns" << "Nouns";
    QTest::addRow("doubled mark is one ampersand") << "Salt && pepper" << "Salt & pepper";
    QTest::addRow("mark at the end") << "Idioms&" << "Idioms";
    QTest::addRow("no mark") << "Vocabulary" << "Vocabulary";
    QTest::addRow("empty") << "" << "";
}

void TestAccessKey::markerIsDropped()
{
    QFETCH(QString, caption);
    QFETCH(QString, plain);
    QCOMPARE(withoutAccessKey(caption), plain);
}

void TestAccessKey::markedLetter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("letter");
    // The letter comes back in upper case, "x" in Ne&xt giving X, accented letters included. An
    // ampersand after another ampersand is taken as part of the literal pair, so only a later
    // single mark counts.
    QTest::addRow("mark inside") << "Ne&xt" << "X";
    QTest::addRow("mark first") << "&Start" << "S";
    QTest::addRow("accented letter") << QString::fromUtf8("&Último") << QString::fromUtf8("Ú");
    QTest::addRow("doubled mark, then a mark") << "Salt && &pepper" << "P";
    QTest::addRow("doubled mark only") << "Salt && pepper" << "";
    QTest::addRow("mark at the end") << "Idioms&" << "";
    QTest::addRow("no mark") << "OK" << "";
    QTest::addRow("empty") << "" << "";
}

void TestAccessKey::markedLetter()
{
    QFETCH(QString, caption);
    QFETCH(QString, letter);
    const QChar key = accessKeyOf(caption);
    // A null QChar, meaning no key, becomes an empty QString to match the rows that expect none.
    QCOMPARE(key.isNull() ? QString() : QString(key), letter);
}

QTEST_APPLESS_MAIN(TestAccessKey)
#include "tst_accesskey.moc"
