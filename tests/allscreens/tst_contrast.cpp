// Colour contrast: every text of every window against the colour behind it
// meets WCAG 2.1 AA.
#include "program.h"
#include "screencheck.h"

#include "text/texttable.h"
#include "toolkit/accessibility.h"

#include <QtTest>

using namespace tq;
using namespace tq::test;

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void everyTextMeetsAA();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<double>("expected");
    QTest::addRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::addRow("the same colour") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
    QTest::addRow("AA grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::addRow("order does not matter") << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.54;
}

void TestContrast::ratio()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, paper);
    QFETCH(double, expected);
    QVERIFY(qAbs(contrastRatio(ink, paper) - expected) < 0.01);
}

void TestContrast::everyTextMeetsAA()
{
    QStringList problems;
    walkThrough(English, [&](QWidget* window, const QString& where) {
        settle();
        problems << lowContrastTexts(window, where);
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
