// Colour contrast: every text of every window against the colour behind it
// meets WCAG 2.1 AA, in the light scheme and in the dark one; and every pair
// of colours the program sets (docs/colours.md) meets its own threshold in both.
#include "program.h"
#include "screencheck.h"

#include "text/texttable.h"
#include "toolkit/accessibility.h"
#include "toolkit/colourscheme.h"

#include <QtTest>

using namespace tq;
using namespace tq::test;

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void colourPairs_data();
    void colourPairs();
    void everyTextMeetsAA_data();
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

void TestContrast::colourPairs_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<double>("needed");
    for (Scheme scheme : {Scheme::Light, Scheme::Dark})
        for (const ColourPair& pair : tq::colourPairs())
            QTest::addRow("%s: %s", scheme == Scheme::Dark ? "dark" : "light", pair.what)
                << shade(pair.ink, scheme) << shade(pair.paper, scheme) << pair.needed;
}

void TestContrast::colourPairs()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, paper);
    QFETCH(double, needed);
    const double ratio = contrastRatio(ink, paper);
    QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), paper.name()).arg(ratio)));
}

void TestContrast::everyTextMeetsAA_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addRow("light") << int(Scheme::Light);
    QTest::addRow("dark") << int(Scheme::Dark);
}

void TestContrast::everyTextMeetsAA()
{
    QFETCH(int, scheme);
    applyScheme(Scheme(scheme));
    QCoreApplication::sendPostedEvents();
    QStringList problems;
    walkThrough(English, [&](QWidget* window, const QString& where) {
        settle();
        problems << lowContrastTexts(window, where);
    });
    applyScheme(Scheme::Light);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
