// Every window of the program in every language on a 1024 x 768 screen: in
// each state a learner meets, it lies wholly on the screen, centred, also
// after it has grown to show more controls.
#include "offscreenscreen.h"
#include "screenwalk.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>

using namespace tq;
using tq::testing::ProgramHarness;

namespace {

// Centring rounds down, and before its first show a window centres itself
// without its frame, whose size only the window system knows: the two
// margins may differ by the frame and one pixel.
bool centredIn(const QRect& area, const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const int left = frame.left() - area.left();
    const int right = area.right() - frame.right();
    const int top = frame.top() - area.top();
    const int bottom = area.bottom() - frame.bottom();
    return qAbs(left - right) <= frame.width() - window->width() + 1
           && qAbs(top - bottom) <= frame.height() - window->height() + 1;
}

} // namespace

class TestScreenGeometry : public QObject {
    Q_OBJECT

private slots:
    void windowsStayCentredOnTheScreen_data() { testing::everyWindowInEveryLanguage(); }
    void windowsStayCentredOnTheScreen();
};

void TestScreenGeometry::windowsStayCentredOnTheScreen()
{
    QFETCH(int, langBase);
    QFETCH(QString, screen);

    ProgramHarness h(langBase, fixture::items(3), testing::reviewableFailures());
    QStringList found;
    testing::walk(h, screen, [&found](QWidget* window, const QString& state) {
        // The layout grows the window when it next runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        if (!area.contains(frame) || !centredIn(area, window))
            found << QStringLiteral("%1: %2,%3 %4x%5").arg(state).arg(frame.x()).arg(frame.y())
                         .arg(frame.width()).arg(frame.height());
    });
    QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));
}

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    if (!fixture::useOffscreenScreen(dir, 1024, 768))
        return 1;
    QApplication app(argc, argv);
    TestScreenGeometry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screengeometry.moc"
