// F1 opens the How-to from the main menu and from every task screen of the
// whole program: one window only, brought to the front when already open.
#include "shell/register.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "fixture.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QtTest>

using namespace tq;

namespace {

int visibleWindowsNamed(const QString& name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == name && w->isVisible();
    return n;
}

// The key goes where a learner's key goes: to the control with the focus.
void pressF1(QWidget* window)
{
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
}

} // namespace

class HelpKeyTest : public QObject {
    Q_OBJECT
private slots:
    void opensTheHowToOnce_data();
    void opensTheHowToOnce();
};

void HelpKeyTest::opensTheHowToOnce_data()
{
    QTest::addColumn<QString>("screen");
    for (const char* screen : {"MainMenu", "Practice", "Test", "Review", "Database"})
        QTest::addRow("%s", screen) << QString::fromLatin1(screen);
}

void HelpKeyTest::opensTheHowToOnce()
{
    QFETCH(QString, screen);
    fixture::Fixture files;
    files.questionDb(QStringLiteral("en_data1.mdb"), fixture::items(6));
    ScriptedServices services;
    AppContext ctx(services, withTrailingSeparator(files.dir()));
    ctx.state.langBase = Spanish;
    ctx.state.aboutShown = true;
    ctx.state.databasePath = files.path(QStringLiteral("en_data1.mdb"));
    registerAllScreens(ctx);
    QVERIFY2(ctx.screens.find(screen), "this build lacks the screen");

    ctx.screens.show(screen);
    QWidget* task = ctx.screens.find(screen)->window();
    QVERIFY(task);
    pressF1(task);
    const Screen* howTo = ctx.screens.find(QStringLiteral("HowTo"));
    QVERIFY(howTo->window() && howTo->window()->isVisible());
    QCOMPARE(howTo->window()->windowTitle(), loadText(TextId::HowToTitle, Spanish));
    QTRY_COMPARE(QApplication::activeWindow(), howTo->window());

    // Back on the task screen, F1 brings the open How-to to the front.
    QWidget* first = howTo->window();
    task->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), task);
    pressF1(task);
    QCOMPARE(howTo->window(), first);
    QCOMPARE(visibleWindowsNamed(QStringLiteral("HowTo")), 1);
    QTRY_COMPARE(QApplication::activeWindow(), first);
    QVERIFY(task->isVisible());
}

QTEST_MAIN(HelpKeyTest)
#include "tst_helpkey.moc"
