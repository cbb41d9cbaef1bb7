#include "accesskey.h"

#include <QtTest>

using namespace tq;

class TestAccessKey : public QObject {
    Q_OBJECT

private slots:
    void markerIsDropped_data();
    void markerIsDropped();
};

void TestAccessKey::markerIsDropped_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("plain");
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

QTEST_APPLESS_MAIN(TestAccessKey)
#include "tst_accesskey.moc"
