// The How-to window speaks the working language, fits the screen at scale
// factor 2 with large type, scrolls with the reading keys, and carries the
// same keyboard card as the README.
#include "offscreenscreen.h"
#include "shellharness.h"

#include "shell/howto/keyboardcard.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace tq;
using namespace tq::shell;
using tq::test::ShellHarness;

namespace {

// The four working languages in the order of the card's language columns.
const int kBases[] = {English, Hungarian, Spanish, French};

// Shown through the screen switcher as the program would, then looked up as a top-level window by
// name.
QWidget* openHowTo(ShellHarness& h)
{
    h.ctx.screens.show(QStringLiteral("HowTo"));
    return h.window("HowTo");
}

// Direct children only, in child order, which the heading and Tab checks rely on.
QList<QLabel*> textPieces(ShellHarness& h)
{
    return h.control<QWidget>("HowTo", "helpText")->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

// What the learner reads, with non-breaking spaces read as blanks.
QString shownText(ShellHarness& h)
{
    // Rich-text pieces go through QTextDocument so markup is dropped; each piece ends in a newline
    // so text from two pieces never joins into a false match.
    QString text;
    for (const QLabel* label : textPieces(h)) {
        QTextDocument document;
        if (label->textFormat() == Qt::RichText)
            document.setHtml(label->text());
        else
            document.setPlainText(label->text());
        text += document.toRawText() + QLatin1Char('\n');
    }
    return text.replace(QChar::Nbsp, QLatin1Char(' '));
}

QString plain(const QString& text)
{
    return QString(text).replace(QChar::Nbsp, QLatin1Char(' '));
}

QString cell(const QString& text)
{
    // Escapes '|' so a key or caption cannot split a Markdown table cell.
    return QString(text).replace(QLatin1Char('|'), QStringLiteral("\\|"));
}

// The README's keyboard card: the shared keys in English, then each screen's
// underlined letters in the four languages, from the text table.
QString keyboardCardMarkdown()
{
    // Builds the card as the README must hold it; a mismatch fails readmeCarriesTheKeyboardCard
    // and prints this text.
    QString card = QStringLiteral("| Keys | What they do |\n|---|---|\n");
    for (const KeyRow& row : sharedKeyRows(English))
        card += QStringLiteral("| %1 | %2 |\n").arg(cell(row.keys), cell(plain(row.meaning)));
    for (const CardScreen& screen : keyboardCardScreens()) {
        card += QStringLiteral("\n| %1 | English | Magyar | Español | Français |\n|---|---|---|---|---|\n")
                    .arg(cardScreenName(screen, English));
        for (TextId id : screen.captionTexts) {
            // The first column is the English caption without its access key; each language column
            // then shows " - " when the caption has none, or for example " Alt+U Évaluation " for
            // the French caption with U marked.
            card += QStringLiteral("| %1 |").arg(cell(withoutAccessKey(loadText(id, English))));
            for (int base : kBases) {
                const QString caption = loadText(id, base);
                const QChar letter = accessKeyOf(caption);
                card += letter.isNull() ? QStringLiteral(" - |")
                                        : QStringLiteral(" Alt+%1 %2 |").arg(letter).arg(cell(withoutAccessKey(caption)));
            }
            card += QLatin1Char('\n');
        }
    }
    return card;
}

} // namespace

class HowToTest : public QObject {
    Q_OBJECT
private slots:
    // fitsWithLargeType sets an application-wide font; resetting it after each test keeps the
    // other tests at the default size.
    void cleanup() { QApplication::setFont(QFont()); }
    void followsTheWorkingLanguage_data();
    void followsTheWorkingLanguage();
    void fitsWithLargeType_data();
    void fitsWithLargeType();
    void readingKeysScroll();
    void readByHeadingsFromTheText();
    void followsAChangeOfLanguage();
    void readmeCarriesTheKeyboardCard();
};

// langBase 0 means no working language chosen yet, and English must be shown; accessKey is one
// caption as the card writes it, with its access key.
void HowToTest::followsTheWorkingLanguage_data()
{
    QTest::addColumn<int>("langBase");
    QTest::addColumn<int>("shownBase");
    QTest::addColumn<QString>("accessKey");

    QTest::addRow("English") << int(English) << int(English) << "Alt+S Start";
    QTest::addRow("Magyar") << int(Hungarian) << int(Hungarian) << QString::fromUtf8("Alt+M Megoldás");
    QTest::addRow("Español") << int(Spanish) << int(Spanish) << QString::fromUtf8("Alt+S Solución");
    QTest::addRow("Français") << int(French) << int(French) << QString::fromUtf8("Alt+U Évaluation");
    QTest::addRow("no language chosen yet") << 0 << int(English) << "Alt+S Start";
}

void HowToTest::followsTheWorkingLanguage()
{
    QFETCH(int, langBase);
    QFETCH(int, shownBase);
    QFETCH(QString, accessKey);

    ShellHarness h(langBase);
    QWidget* howTo = openHowTo(h);
    QCOMPARE(howTo->windowTitle(), loadText(TextId::HowToTitle, shownBase));
    QCOMPARE(h.control<QPushButton>("HowTo", "closeButton")->text(), loadText(TextId::OkButton, shownBase));

    const QString text = shownText(h);
    // Every section must have text and appear in the window; a failure reports the text number.
    for (TextId id : {TextId::HowToIntro, TextId::HowToPracticeSection, TextId::HowToPracticeOrderSection,
                      TextId::HowToTestSettingsSection, TextId::HowToTestAnswersSection,
                      TextId::HowToFailedItemsSection, TextId::KeysHeading, TextId::HowToReviewSection,
                      TextId::HowToProgressSection, TextId::ImportExportHeading, TextId::HowToImportExportSection})
        QVERIFY2(!loadText(id, shownBase).isEmpty() && text.contains(plain(loadText(id, shownBase))),
                 qPrintable(QString::number(textNumber(id))));
    // Task headings are shown without their access-key marks.
    for (TextId heading :
         {TextId::PracticeTask, TextId::TestTask, TextId::FailedItems, TextId::ReviewTitle, TextId::ProgressTitle})
        QVERIFY(text.contains(withoutAccessKey(loadText(heading, shownBase))));
    for (const KeyRow& row : sharedKeyRows(shownBase))
        QVERIFY2(text.contains(row.keys) && text.contains(plain(row.meaning)), qPrintable(row.keys));
    for (const CardScreen& screen : keyboardCardScreens())
        QVERIFY(text.contains(cardScreenName(screen, shownBase)));
    QVERIFY2(text.contains(accessKey), qPrintable(text));
}

void HowToTest::fitsWithLargeType_data()
{
    QTest::addColumn<int>("langBase");
    // Rows are named by the language's base number.
    for (int base : kBases)
        QTest::addRow("%d", base) << base;
}

// At scale factor 2 (see main), with large type as well.
void HowToTest::fitsWithLargeType()
{
    QFETCH(int, langBase);
    // Set before the harness builds the window so the How-to lays out with 16-point type.
    QFont large = QApplication::font();
    large.setPointSize(16);
    QApplication::setFont(large);

    ShellHarness h(langBase);
    QWidget* howTo = openHowTo(h);
    QVERIFY(QTest::qWaitForWindowExposed(howTo));
    // The 1920 × 1080 offscreen screen at factor 2 gives 960 × 540 logical pixels, and the whole
    // frame must fit in that.
    QCOMPARE(howTo->screen()->devicePixelRatio(), 2.0);
    const QRect screen = howTo->screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(960, 540));
    QVERIFY2(screen.contains(howTo->frameGeometry()), qPrintable(QStringLiteral("%1x%2 on %3x%4")
        .arg(howTo->width()).arg(howTo->height()).arg(screen.width()).arg(screen.height())));

    auto* area = h.control<QScrollArea>("HowTo", "helpScrollArea");
    auto* label = h.control<QWidget>("HowTo", "helpText");
    // Nothing is cut at the side; everything below is reached by scrolling.
    QVERIFY(label->width() <= area->viewport()->width());
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QCOMPARE(area->verticalScrollBar()->maximum(), label->height() - area->viewport()->height());

    auto* ok = h.control<QPushButton>("HowTo", "closeButton");
    QVERIFY(ok->isVisible());
    QVERIFY(howTo->rect().contains(QRect(ok->mapTo(howTo, QPoint()), ok->size())));
    // The OK caption, without the access-key mark, must fit inside the button.
    QVERIFY(ok->fontMetrics().horizontalAdvance(withoutAccessKey(ok->text())) < ok->width());
}

void HowToTest::readingKeysScroll()
{
    ShellHarness h(English);
    QWidget* howTo = openHowTo(h);
    auto* ok = h.control<QPushButton>("HowTo", "closeButton");
    QScrollBar* bar = h.control<QScrollArea>("HowTo", "helpScrollArea")->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    // The keys are sent to the OK button; scrolling must work while focus sits there.
    QTest::keyClick(ok, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(ok, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(ok, Qt::Key_Up);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(ok, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QVERIFY(h.loaded("HowTo"));

    // Return on the window closes it, and the harness no longer finds it loaded.
    QTest::keyClick(howTo, Qt::Key_Return);
    QVERIFY(!h.loaded("HowTo"));
}

// A screen reader lands on the text, hears each task's name as a heading, and
// Tab walks the text piece by piece up to OK.
void HowToTest::readByHeadingsFromTheText()
{
    ShellHarness h(French);
    QWidget* howTo = openHowTo(h);
    QVERIFY(QTest::qWaitForWindowActive(howTo));
    const QList<QLabel*> pieces = textPieces(h);
    // Focus starts on the first text piece, so a screen reader begins with the text and not with
    // OK.
    QCOMPARE(QApplication::focusWidget(), pieces.first());

    QStringList headings;
    for (QLabel* piece : pieces) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(piece);
        QVERIFY(reader);
        // Heading pieces are collected in order; plain-text pieces must be read exactly as shown,
        // while rich-text pieces are not compared since their markup differs from what is read.
        if (reader->role() == QAccessible::Heading)
            headings << reader->text(QAccessible::Name);
        else if (piece->textFormat() == Qt::PlainText)
            QCOMPARE(reader->text(QAccessible::Name), piece->text());
    }
    QStringList expected;
    for (TextId id : {TextId::PracticeTask, TextId::TestTask, TextId::FailedItems, TextId::ReviewTitle,
                      TextId::ProgressTitle, TextId::ImportExportHeading, TextId::HowToSpeechHeading,
                      TextId::KeysHeading})
        expected << withoutAccessKey(loadText(id, French));
    QCOMPARE(headings, expected);

    // Each Tab must move to the next text piece in child order, and the Tab after the last one
    // lands on OK.
    for (int i = 1; i < pieces.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pieces.at(i));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.control<QPushButton>("HowTo", "closeButton"));
}

// The How-to stays open beside the main menu; a new working language reaches it.
void HowToTest::followsAChangeOfLanguage()
{
    ShellHarness h(Hungarian);
    h.ctx.state.aboutShown = true;
    h.ctx.screens.show(QStringLiteral("MainMenu"));
    h.control<QAction>("MainMenu", "howToAction")->trigger();
    QCOMPARE(h.window("HowTo")->windowTitle(), loadText(TextId::HowToTitle, Hungarian));

    // Action 0 switches the working language to English, as the title check below shows.
    h.control<QAction>("MainMenu", "workingLanguageAction_0")->trigger();
    // Deferred deletions are run so a window replaced by the language change is gone before the
    // top-level windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(h.window("HowTo")->windowTitle(), loadText(TextId::HowToTitle, English));
    QVERIFY(shownText(h).contains(plain(loadText(TextId::HowToPracticeSection, English))));
    // Only one How-to window may remain after the change.
    int howTos = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        howTos += w->objectName() == QLatin1String("HowTo");
    QCOMPARE(howTos, 1);
}

void HowToTest::readmeCarriesTheKeyboardCard()
{
    QFile readme(QStringLiteral(TQ_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString begin = QStringLiteral("<!-- keyboard card begin -->\n");
    const QString end = QStringLiteral("<!-- keyboard card end -->");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    QVERIFY2(from >= 0 && to > from, "README.md lacks the keyboard card markers");
    // The text between the two markers, with the begin marker's own newline left out.
    const QString inReadme = text.mid(from + begin.size(), to - from - begin.size());
    const QString expected = keyboardCardMarkdown();
    // Surrounding blank lines are ignored; on a mismatch the failure shows the full card the
    // README should hold.
    if (inReadme.trimmed() != expected.trimmed())
        QFAIL(qPrintable(QStringLiteral("README.md's keyboard card differs from the text table; it should read:\n")
                         + expected));
}

// A 1920 x 1080 screen at scale factor 2, as a learner with a high-DPI
// display has it.
int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    // The offscreen screen must be set up before QApplication exists; the test fails to start if
    // it cannot be.
    if (!fixture::useOffscreenScreen(dir, 1920, 1080))
        return 1;
    // Read when QApplication is built, so it is set just before.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HowToTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_howto.moc"
