/*
 * Qt Test cases that pin down the behaviour of the toolkit window helpers: path and folder
 * strings, centring arithmetic and on-screen placement, the stay-on-top flag, the mouse pointer,
 * default-button and Enter handling, key preview and Gauge clamping. Each `_data` slot fills a
 * table whose rows run through the same-named slot via QFETCH and QTEST. The key-handling tests
 * share the KeyWindow fixture, which builds a shown window whose clicks and returnPressed signals
 * are counted.
 */
#include "toolkit/windowutil.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

using namespace tq;

namespace {

// A window with a text box, a default button and another push button.
struct KeyWindow {
    // Declared before the widget pointers because their initialisers take &window; members are
    // built in declaration order, so moving it lower would parent the widgets to an unbuilt
    // object.
    QWidget window;
    QLineEdit* text = new QLineEdit(&window);
    QPushButton* ok = new QPushButton("OK", &window);
    QPushButton* other = new QPushButton("Other", &window);
    // Bumped by the lambdas below, which capture `this`; the tests compare these counts against
    // the expected columns.
    int okClicks = 0;
    int otherClicks = 0;
    int returnPressed = 0;

    KeyWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(text);
        layout->addWidget(ok);
        layout->addWidget(other);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherClicks; });
        QObject::connect(text, &QLineEdit::returnPressed, [this] { ++returnPressed; });
        // Set before show so the window already has a default button when the first key arrives.
        setDefaultButton(&window, ok);
        window.show();
    }
};

} // namespace

class TestWindowUtil : public QObject {
    Q_OBJECT

private slots:
    void trailingSeparator_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plain folder") << "/opt/tq" << "/opt/tq/";
        QTest::addRow("already ends in one") << "/opt/tq/" << "/opt/tq/";
        QTest::addRow("root") << "/" << "/";
        QTest::addRow("drive root") << "C:/" << "C:/";
        // An empty folder must stay empty rather than turn into a lone separator.
        QTest::addRow("unknown") << "" << "";
    }
    void trailingSeparator()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(withTrailingSeparator(folder), expected);
    }

    void appFolderIsTheProgramsFolder()
    {
        // appFolder is expected to equal the program's directory with a "/" appended.
        QCOMPARE(appFolder(), QCoreApplication::applicationDirPath() + "/");
    }

    void centring_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("expected");
        // Each axis is (screen - window) / 2: (800-400)/2 = 200 and (600-300)/2 = 150; a larger
        // window gives negatives, such as (800-1000)/2 = -100.
        QTest::addRow("smaller") << QSize(800, 600) << QSize(400, 300) << QPoint(200, 150);
        QTest::addRow("same size") << QSize(800, 600) << QSize(800, 600) << QPoint(0, 0);
        QTest::addRow("wider and taller") << QSize(800, 600) << QSize(1000, 700) << QPoint(-100, -50);
    }
    void centring()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, expected);
        QCOMPARE(centredPosition(screen, window), expected);
    }

    void centreOnScreenUsesOuterAndFullScreenSize()
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Wider than the screen by 200, so the centred frame must start left of zero, which shows
        // the position is not clamped to the screen.
        const QSize size(screen.width() + 200, 90);
        QWidget window;
        window.resize(size);
        centreOnScreen(&window);
        // Compares the frame (outer) geometry, so the centring must count the window decorations,
        // not only the client area.
        QCOMPARE(window.frameGeometry().topLeft(),
                 centredPosition(screen, window.frameGeometry().size()));
        QCOMPARE(window.size(), size);
        QVERIFY(window.frameGeometry().left() < 0);
    }

    void aGrowingWindowStaysCentred_data()
    {
        QTest::addColumn<QSize>("newSize");
        QTest::addColumn<bool>("centred");
        // Sizes are derived from the available area, which leaves out space the desktop reserves,
        // not from the full screen geometry.
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        QTest::addRow("grows within the screen") << QSize(area.width() - 100, 300) << true;
        QTest::addRow("grows beyond the screen") << QSize(area.width() + 100, area.height() + 100) << false;
        QTest::addRow("shrinks") << QSize(100, 60) << false;
    }
    void aGrowingWindowStaysCentred()
    {
        QFETCH(QSize, newSize);
        QFETCH(bool, centred);

        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        window.resize(200, 100);
        centreOnScreen(&window);
        window.show();
        // Waiting for exposure lets the frame geometry include the real decorations before the
        // resize is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint before = window.frameGeometry().topLeft();
        window.resize(newSize);
        const QRect frame = window.frameGeometry();
        // The three expected outcomes: a window that still fits is recentred inside the available
        // area, one wider than the area is pinned to its top-left, and one that shrinks keeps its
        // old position.
        if (centred) {
            QCOMPARE(frame.topLeft() - area.topLeft(), centredPosition(area.size(), frame.size()));
            QVERIFY(area.contains(frame));
        } else if (newSize.width() > area.width()) {
            QCOMPARE(frame.topLeft(), area.topLeft());
        } else {
            QCOMPARE(frame.topLeft(), before);
        }
    }

    void keepOnTopKeepsPlaceAndVisibility()
    {
        QWidget window;
        window.setGeometry(40, 50, 200, 120);
        window.show();
        const QRect before = window.geometry();
        // Changing window flags on a shown QWidget normally hides it; these checks require
        // keepOnTop to leave it visible and in the same place both ways.
        keepOnTop(&window, true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
        keepOnTop(&window, false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), before);
    }

    void keepOnTopBeforeTheFirstShowLeavesItHidden()
    {
        QWidget window;
        // On a window never shown, the flag is set but the helper must not show it.
        keepOnTop(&window, true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window.isVisible());
    }

    void mousePointer()
    {
        QWidget window;
        // The value 11 is expected to give the wait cursor and 0 to restore the arrow.
        setMousePointer(&window, 11);
        QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
        setMousePointer(&window, 0);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    void enterPressesTheDefaultButton_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("okShown");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<int>("okClicks");
        QTest::addColumn<int>("otherClicks");
        QTest::addColumn<int>("returnPressed");
        // Return and keypad Enter press the default button instead of firing the line edit's
        // returnPressed; a focused other button takes the key itself; a hidden or disabled default
        // lets returnPressed through once; Space on the text box triggers nothing.
        QTest::addRow("return in text box") << "text" << int(Qt::Key_Return) << true << true << 1 << 0 << 0;
        QTest::addRow("keypad enter in text box") << "text" << int(Qt::Key_Enter) << true << true << 1 << 0 << 0;
        QTest::addRow("return on the window") << "window" << int(Qt::Key_Return) << true << true << 1 << 0 << 0;
        QTest::addRow("return on another button") << "other" << int(Qt::Key_Return) << true << true << 0 << 1 << 0;
        QTest::addRow("default hidden") << "text" << int(Qt::Key_Return) << false << true << 0 << 0 << 1;
        QTest::addRow("default disabled") << "text" << int(Qt::Key_Return) << true << false << 0 << 0 << 1;
        QTest::addRow("other key") << "text" << int(Qt::Key_Space) << true << true << 0 << 0 << 0;
    }
    void enterPressesTheDefaultButton()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(bool, okShown);
        QFETCH(bool, okEnabled);
        KeyWindow w;
        w.ok->setVisible(okShown);
        w.ok->setEnabled(okEnabled);
        // Chooses the widget that receives the key from the row's target name, with the window
        // itself as the fallback.
        QWidget* receiver = target == "text" ? static_cast<QWidget*>(w.text)
                            : target == "other" ? static_cast<QWidget*>(w.other) : &w.window;
        QTest::keyClick(receiver, Qt::Key(key));
        // QTEST reads the expected count from the current row's column of that name.
        QTEST(w.okClicks, "okClicks");
        QTEST(w.otherClicks, "otherClicks");
        QTEST(w.returnPressed, "returnPressed");
    }

    void defaultButtonCanBeReadAndRemoved()
    {
        KeyWindow w;
        QCOMPARE(defaultButton(&w.window), w.ok);
        // Passing nullptr clears the default, after which Return reaches the line edit as usual.
        setDefaultButton(&w.window, nullptr);
        QCOMPARE(defaultButton(&w.window), nullptr);
        QTest::keyClick(w.text, Qt::Key_Return);
        QCOMPARE(w.okClicks, 0);
        QCOMPARE(w.returnPressed, 1);
    }

    void keyPreviewComesBeforeTheFocusedControl()
    {
        KeyWindow w;
        QString seen;
        installKeyPreview(&w.window, [&seen](QKeyEvent* key) {
            seen += key->text();
            // Returning true consumes the key: the preview records all four letters, but only x
            // and z reach the line edit.
            return key->key() >= Qt::Key_A && key->key() <= Qt::Key_D;
        });
        w.text->setFocus();
        QTest::keyClicks(w.text, "axbz");
        QCOMPARE(seen, QString("axbz"));
        QCOMPARE(w.text->text(), QString("xz"));
    }

    // A key the focused control ignores climbs to the window; the preview
    // must still see it once, and a consumed Enter presses nothing.
    void keyPreviewSeesEachKeyOnce()
    {
        KeyWindow w;
        int calls = 0;
        installKeyPreview(&w.window, [&calls](QKeyEvent* key) {
            ++calls;
            return key->key() == Qt::Key_Return;
        });
        // The button ignores X, so the key climbs to the window; the preview must still run
        // exactly once for it.
        QTest::keyClick(w.other, Qt::Key_X);
        QCOMPARE(calls, 1);
        // A consumed Return neither clicks the default button nor emits returnPressed.
        QTest::keyClick(w.text, Qt::Key_Return);
        QCOMPARE(calls, 2);
        QCOMPARE(w.okClicks, 0);
        QCOMPARE(w.returnPressed, 0);
    }

    void gauge_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addRow("within") << 100 << 40 << 40;
        QTest::addRow("above max") << 50 << 75 << 50;
        QTest::addRow("below zero") << 50 << -5 << 0;
        // The shown value is clamped to the range 0 to max: a maximum of 0 shows 0, and 40000
        // shows 32767.
        QTest::addRow("zero max") << 0 << 10 << 0;
        QTest::addRow("16-bit max") << 32767 << 40000 << 32767;
    }
    void gauge()
    {
        QFETCH(int, max);
        QFETCH(int, value);
        Gauge gauge;
        gauge.setGaugeMax(max);
        gauge.setGaugeValue(value);
        // The stored value and maximum keep exactly what was set; only shownValue clamps.
        QCOMPARE(gauge.gaugeValue(), value);
        QCOMPARE(gauge.gaugeMax(), max);
        QTEST(gauge.shownValue(), "shown");
    }

    void gaugeKeepsTheValueWhenMaxChanges()
    {
        Gauge gauge;
        gauge.setGaugeValue(150);
        // With no maximum set, 150 shows as 100, so the default maximum is 100; raising it to 200
        // shows the kept value 150.
        QCOMPARE(gauge.shownValue(), 100);
        gauge.setGaugeMax(200);
        QCOMPARE(gauge.shownValue(), 150);
    }
};

// Generates main(); the moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestWindowUtil)
#include "tst_windowutil.moc"
