// Colour contrast: every text of every window against the colour behind it
// meets WCAG 2.1 AA, in the light scheme and in the dark one; and every pair
// of colours the program sets (docs/colours.md) meets its own threshold in both.
#include "program.h"
#include "screencheck.h"

#include "text/texttable.h"
#include "toolkit/accessibility.h"
#include "toolkit/focusstyle.h"
#include "toolkit/itemview.h"
#include "toolkit/colourscheme.h"

#include <QApplication>
#include <QtTest>
#include <string_view>

using namespace tq;
using namespace tq::test;

// Each data function builds rows that its matching slot fetches by column name: the ratio function
// itself, the program's declared colour pairs, every window's text in both schemes, and focus
// indicators.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratio_data();
    void ratio();
    void colourPairs_data();
    void colourPairs();
    void everyTextMeetsAA_data();
    void everyTextMeetsAA();
    void focusIndicatorsStandOut_data();
    void focusIndicatorsStandOut();
};

void TestContrast::ratio_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<double>("expected");
    // Black on white is the largest possible ratio, 21:1; identical colours give 1:1; the grey
    // sits just above the 4.5 AA threshold; the swapped row shows the ratio does not depend on
    // argument order.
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
    // The 0.01 tolerance lets a two-place expectation such as 4.54 match any computed value
    // strictly between 4.53 and 4.55.
    QVERIFY(qAbs(contrastRatio(ink, paper) - expected) < 0.01);
}

void TestContrast::colourPairs_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<double>("needed");
    // One row per pair per scheme, so every pair is checked twice; the colours come from shade for
    // that scheme, and the row name starts with the scheme so a failure names it.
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
    // The failure message gives both colours as hex names and the ratio actually reached.
    QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), paper.name()).arg(ratio)));
}

void TestContrast::everyTextMeetsAA_data()
{
    // The scheme travels as an int and is cast back to Scheme when applied.
    QTest::addColumn<int>("scheme");
    QTest::addRow("light") << int(Scheme::Light);
    QTest::addRow("dark") << int(Scheme::Dark);
}

void TestContrast::everyTextMeetsAA()
{
    QFETCH(int, scheme);
    applyScheme(Scheme(scheme));
    // Delivers any events posted by the scheme change before the walk reads colours.
    QCoreApplication::sendPostedEvents();
    QStringList problems;
    // Problems are collected over every window rather than failing at the first, so one run
    // reports them all.
    walkThrough(English, [&](QWidget* window, const QString& where) {
        settle();
        problems << lowContrastTexts(window, where);
    });
    // The light scheme is restored before the verify, because a failing QVERIFY2 returns at once
    // and later rows would otherwise start dark.
    applyScheme(Scheme::Light);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Each focus indicator against what it is drawn on, from the colours the
// windows use: WCAG 2.2 asks 3:1 of the indicator, 4.5:1 of words on it.
void TestContrast::focusIndicatorsStandOut_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("indicator");
    for (const char* screen : {"Practice", "Test", "Review", "DueReview"})
        QTest::addRow("%s: the focused answer's letter and filler", screen) << screen << "answerFrame" << "answer";
    for (const char* screen : {"MainMenu", "Practice", "Test", "Review", "DueReview", "Progress"})
        QTest::addRow("%s: a focused button's frame", screen)
            << screen << (screen == std::string_view("MainMenu") ? "openTaskButton" : "closeButton") << "button";
    QTest::addRow("main menu: an option's focus frame") << "MainMenu" << "practiceOption" << "frame";
    QTest::addRow("Progress: the focused table cell") << "Progress" << "topicsTable" << "cell";
    QTest::addRow("Progress: a selected row, focused or not") << "Progress" << "topicsTable" << "selection";
}

void TestContrast::focusIndicatorsStandOut()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, indicator);
    Program p(English);
    // A test is run through to its evaluation before the screen under check is shown; for any
    // screen but Test, the Test screen is then unloaded.
    p.show("Test");
    p.click("Test", "startButton");
    p.click("Test", "evaluationButton");
    if (screen != QLatin1String("Test"))
        p.ctx.screens.unload(QStringLiteral("Test"));
    QWidget* window = p.show(screen.toLatin1().constData());
    QVERIFY(window);
    QApplication::setActiveWindow(window);
    QWidget* widget = p.find(screen.toLatin1().constData(), control.toLatin1().constData());
    // The parent's background colour; only the frame case uses it.
    const QColor behind = widget->parentWidget()->palette().color(widget->parentWidget()->backgroundRole());
    QList<std::pair<QColor, QColor>> pairs;   // the indicator, what it stands on
    // 3:1 is the indicator threshold; only the cell case raises it to 4.5.
    double needed = 3.0;
    if (indicator == QLatin1String("answer")) {
        // The focus fill must stand 3:1 against the window colour it sits on, and its text 4.5:1
        // against the fill.
        const FocusFill fill = focusFillOn(widget->palette().color(QPalette::Window));
        pairs << std::pair{fill.background, widget->palette().color(QPalette::Window)};
        const FocusFill words = fill;
        QVERIFY(contrastRatio(words.text, words.background) >= 4.5);
    } else if (indicator == QLatin1String("button")) {
        const QColor face = widget->palette().color(QPalette::Button);
        pairs << std::pair{focusInkOn(face), face};
    } else if (indicator == QLatin1String("frame")) {
        pairs << std::pair{focusInkOn(behind), behind};
    } else if (indicator == QLatin1String("cell")) {
        // With the table focused, the focus ink must reach 4.5:1 on the highlight colour, as it
        // carries text.
        widget->setFocus();
        const QColor selected = widget->palette().color(QPalette::Highlight);
        pairs << std::pair{focusInkOn(selected), selected};
        needed = 4.5;
    } else {
        // Highlight colours are read while the table has focus, then focus moves to closeButton to
        // read the resting ones; text must reach 4.5:1 on both, and the focused highlight 3:1
        // against the resting one so focus shows.
        widget->setFocus();
        QVERIFY(widget->hasFocus());
        const QColor focused = widget->palette().color(QPalette::Highlight);
        const QColor focusedText = widget->palette().color(QPalette::HighlightedText);
        p.find(screen.toLatin1().constData(), "closeButton")->setFocus();
        const QColor resting = widget->palette().color(QPalette::Highlight);
        QVERIFY(contrastRatio(widget->palette().color(QPalette::HighlightedText), resting) >= 4.5);
        QVERIFY(contrastRatio(focusedText, focused) >= 4.5);
        pairs << std::pair{focused, resting};
    }
    // Every collected pair must meet needed; the message prints the ratio to two decimals.
    for (const auto& [ink, paper] : pairs)
        QVERIFY2(contrastRatio(ink, paper) >= needed,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), paper.name()).arg(contrastRatio(ink, paper), 0, 'f', 2)));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
