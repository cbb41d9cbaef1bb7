/*
 * Drives the main menu through a shell harness to check the About window ("sobre") and the How-to
 * window ("Form3"). The tests cover how each opens from a menu action, its captions and texts per
 * language, the About logo animation, and the one message reachable from the About window. They
 * also check that each window unloads on its button or key while the main menu stays visible.
 * Every test first calls openMainMenu, which sets aboutShown and then shows the "Tetrasp" window
 * that the helper functions look controls up in.
 */
#include "shellharness.h"

#include "app/sobre/sobre.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace tq;
using tq::test::ShellHarness;

namespace {

QWidget* openMainMenu(ShellHarness& h)
{
    h.ctx.state.aboutShown = true;
    h.ctx.screens.show(QStringLiteral("Tetrasp"));
    return h.window("Tetrasp");
}

void trigger(const ShellHarness& h, const char* name)
{
    h.control<QAction>("Tetrasp", name)->trigger();
}

int visibleWindowsNamed(const QString& name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

} // namespace

class AboutAndHowToTest : public QObject {
    Q_OBJECT
private slots:
    void aboutFromTheMenuStaysUntilOk_data();
    void aboutFromTheMenuStaysUntilOk();
    void logoCyclesThroughItsFrames();
    void onlyTheDiscOpensTheInformation();
    void howToOpensOnce();
};

void AboutAndHowToTest::aboutFromTheMenuStaysUntilOk_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<int>("base");

    // Columns: the language action to trigger, the expected About title, the OK button text and
    // the base passed to loadText for Label3's expected text.
    QTest::addRow("English") << "worklang_0" << "About" << "&OK" << 16;
    QTest::addRow("Magyar") << "worklang_1" << QString::fromUtf8("Névjegy") << "&OK" << 116;
    QTest::addRow("Espanol") << "worklang_3" << "Acerca de" << "&ACEPTAR" << 216;
}

void AboutAndHowToTest::aboutFromTheMenuStaysUntilOk()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, ok);
    QFETCH(int, base);

    ShellHarness h;
    QVERIFY(openMainMenu(h));
    trigger(h, language.toLatin1());
    trigger(h, "mnuabout");

    QWidget* about = h.window("sobre");
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), caption);
    QCOMPARE(about->cursor().shape(), Qt::ArrowCursor);
    auto* button = h.control<QPushButton>("sobre", "Command1");
    QVERIFY(button->isVisible());
    QCOMPARE(button->text(), ok);
    QCOMPARE(h.control<QLabel>("sobre", "Label3")->text(), loadText(88, base));
    QCOMPARE(h.control<QLabel>("sobre", "Label2")->text(),
             QStringLiteral("by the Tetraquiz English developers"));
    // Opened from the menu, Timer1 is idle while Timer2 runs.
    QVERIFY(!h.control<QTimer>("sobre", "Timer1")->isActive());
    QVERIFY(h.control<QTimer>("sobre", "Timer2")->isActive());
    QVERIFY(h.window("Tetrasp")->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    // OK unloads the About window entirely, not just hiding it, and the main menu stays shown.
    QVERIFY(!h.loaded("sobre"));
    QVERIFY(h.window("Tetrasp")->isVisible());
}

void AboutAndHowToTest::logoCyclesThroughItsFrames()
{
    ShellHarness h;
    QVERIFY(openMainMenu(h));
    // The loop runs twice, so a reopened About window must again start on Image3's frame.
    for (int opening = 0; opening < 2; ++opening) {
        trigger(h, "mnuabout");
        auto frameKey = [&h](const char* name) {
            return h.control<QLabel>("sobre", name)->pixmap().cacheKey();
        };
        auto* logo = h.control<QLabel>("sobre", "Image1");
        // Frames are compared by pixmap cacheKey; the three source frames must be distinct or the
        // sequence below would prove nothing.
        const qint64 first = frameKey("Image3");
        QVERIFY(first != frameKey("Image4") && first != frameKey("Image5"));
        QCOMPARE(logo->pixmap().cacheKey(), first);

        auto* sobre = h.ctx.screens.get<Sobre>(QStringLiteral("sobre"));
        // Calling onTimer2 directly steps one frame per call without waiting on the timer; the
        // order wraps from Image5 back to Image3.
        for (const char* next : {"Image4", "Image5", "Image3", "Image4"}) {
            sobre->onTimer2();
            QCOMPARE(logo->pixmap().cacheKey(), frameKey(next));
        }
        // Closing here makes the next iteration open a fresh About window.
        QTest::mouseClick(h.control<QPushButton>("sobre", "Command1"), Qt::LeftButton);
    }
}

void AboutAndHowToTest::onlyTheDiscOpensTheInformation()
{
    ShellHarness h(316);
    QVERIFY(openMainMenu(h));
    trigger(h, "mnuabout");

    auto* greyed = h.control<QLabel>("sobre", "Label3");
    QVERIFY(!greyed->isEnabled());
    // A click on the disabled Label3 must post no message, while one click on Image2 must post
    // exactly one.
    QTest::mouseClick(greyed, Qt::LeftButton);
    QVERIFY(h.services.messages.empty());

    QTest::mouseClick(h.control<QLabel>("sobre", "Image2"), Qt::LeftButton);
    QCOMPARE(h.services.messages.size(), size_t(1));
    const auto& message = h.services.messages.front();
    QCOMPARE(message.title, QStringLiteral("Mi ez?"));
    QCOMPARE(message.style, 64);
    // The prompt is checked for fixed phrases rather than compared whole, and must contain no '@'.
    for (const char* point : {"ingyenesen", "felelősséget", "azonos mappában", "észrevételeket",
                              "Tetraquiz English fejlesztői", "hibakövető"})
        QVERIFY2(message.prompt.contains(QString::fromUtf8(point)), point);
    QVERIFY(!message.prompt.contains(QLatin1Char('@')));
}

void AboutAndHowToTest::howToOpensOnce()
{
    ShellHarness h(116);
    QVERIFY(openMainMenu(h));
    trigger(h, "mnuhow");
    // Triggering twice must still leave exactly one visible Form3.
    trigger(h, "mnuhow");

    QCOMPARE(visibleWindowsNamed(QStringLiteral("Form3")), 1);
    QWidget* howTo = h.window("Form3");
    QCOMPARE(howTo->windowTitle(), QStringLiteral("How to ..."));
    QVERIFY(h.window("Tetrasp")->isVisible());
    const QString first = h.control<QLabel>("Form3", "Label1")->text();
    const QString second = h.control<QLabel>("Form3", "Label2")->text();
    // The fragments must match exactly, embedded newlines, quotes and spacing included.
    QVERIFY(first.startsWith(QStringLiteral(" ")));
    QVERIFY(first.contains(QString::fromUtf8("történik.\nHa a \"Gyakorlás\" formát választjuk, a helyes és a  helytelen")));
    QVERIFY(second.contains(QString::fromUtf8("nem működnek.\n\"Teszt\" üzemmód")));
    QVERIFY(second.endsWith(QString::fromUtf8("majd visszatérhetünk a tesztfeladathoz.")));
    QCOMPARE(h.control<QPushButton>("Form3", "Command1")->text(), QStringLiteral("OK"));

    // Return on the How-to window unloads it and leaves the main menu visible.
    QTest::keyClick(howTo, Qt::Key_Return);
    QVERIFY(!h.loaded("Form3"));
    QVERIFY(h.window("Tetrasp")->isVisible());
}

QTEST_MAIN(AboutAndHowToTest)
#include "tst_aboutandhowto.moc"
