// Large type and high-DPI screens: every window of the program, in every
// language, with the system font and with a 16 pt one, at the scale factor
// this run was started with (QT_SCALE_FACTOR 1, 1.5 and 2 run as separate tests).
#include "program.h"
#include "screencheck.h"

#include "text/texttable.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace tq;
using namespace tq::test;

namespace {

// A full-HD screen in the scale factor's logical pixels, less room for a
// window manager's title bar and panel.
QSize usableScreen()
{
    const qreal factor = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QSize(qFloor(1920 / factor), qFloor(1080 / factor) - 64);
}

} // namespace

class TestReadability : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionFitsEveryWindowFitsTheScreen_data();
    void everyCaptionFitsEveryWindowFitsTheScreen();
};

void TestReadability::everyCaptionFitsEveryWindowFitsTheScreen_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<int>("pointSize");   // 0: the system font
    const std::pair<const char*, int> languages[] = {
        {"English", English}, {"Hungarian", Hungarian}, {"Spanish", Spanish}, {"French", French}};
    for (const auto& [language, base] : languages) {
        QTest::addRow("%s, system font", language) << base << 0;
        QTest::addRow("%s, 16 pt", language) << base << 16;
    }
}

void TestReadability::everyCaptionFitsEveryWindowFitsTheScreen()
{
    QFETCH(int, langBase);
    QFETCH(int, pointSize);
    const QFont systemFont = QApplication::font();
    if (pointSize > 0) {
        QFont large = systemFont;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
    // The whole window on one full-HD screen: with the system font at every
    // factor; with 16 pt type at factor 1 (at factor 2 it would be 32 pt).
    const bool mustFitScreen = pointSize == 0 || QGuiApplication::primaryScreen()->devicePixelRatio() == 1;
    const QSize screen = usableScreen();
    QStringList problems;
    walkThrough(langBase, [&](QWidget* window, const QString& where) {
        settle();
        problems << clippedCaptions(window, where);
        const QSize size = window->frameGeometry().size();
        if (mustFitScreen && !window->isMaximized()
            && (size.width() > screen.width() || size.height() > screen.height()))
            problems << QStringLiteral("%1: the window is %2 x %3, the screen %4 x %5")
                            .arg(where).arg(size.width()).arg(size.height()).arg(screen.width()).arg(screen.height());
    });
    QApplication::setFont(systemFont);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
