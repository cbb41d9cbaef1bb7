#include "toolkit/appcontext.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

using namespace tq;

namespace {

// A screen with one variable that must outlive its window, one text box whose
// design value must come back at every opening, and hooks for its handlers.
class ProbeScreen : public Screen {
public:
    ProbeScreen(AppContext& ctx, QString name, QStringList& log)
        : Screen(ctx, std::move(name)), log(log) {}
    ~ProbeScreen() override { log << "destroy " + name(); }

    int visits = 0;
    QStringList& log;
    std::function<void()> onLoad;
    std::function<void()> onUnload;
    std::function<void()> onClose;     // what the window's Close button does

protected:
    QWidget* build() override
    {
        auto* window = new QWidget;
        auto* textBox = new QLineEdit(QStringLiteral("design"), window);
        textBox->setObjectName("textBox");
        QObject::connect(textBox, &QObject::destroyed,
                         [this] { log << "controls gone " + name(); });
        auto* closeButton = new QPushButton(QStringLiteral("Close"), window);
        closeButton->setObjectName("closeButton");
        QObject::connect(closeButton, &QPushButton::clicked, window, [this] {
            if (onClose)
                onClose();
        });
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(textBox);
        layout->addWidget(closeButton);
        return window;
    }
    void load() override
    {
        ++visits;
        log << "load " + name();
        if (onLoad)
            onLoad();
    }
    void unload() override
    {
        log << "unload " + name();
        if (onUnload)
            onUnload();
    }
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class TestScreenRegistry : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        log.clear();
        ctx = std::make_unique<AppContext>(services, QString());
        a = static_cast<ProbeScreen*>(&ctx->screens.add(std::make_unique<ProbeScreen>(*ctx, "A", log)));
        b = static_cast<ProbeScreen*>(&ctx->screens.add(std::make_unique<ProbeScreen>(*ctx, "B", log)));
    }
    void cleanup()
    {
        ctx.reset();
        flushDeletes();
    }

    void showLoadsOnceThenShows()
    {
        ctx->screens.show("A");
        QVERIFY(a->window());
        QVERIFY(a->window()->isVisible());
        QCOMPARE(a->window()->objectName(), QString("A"));
        ctx->screens.hide("A");
        QVERIFY(a->isLoaded());
        QVERIFY(!a->window()->isVisible());
        ctx->screens.show("A");
        QVERIFY(a->window()->isVisible());
        QCOMPARE(log, QStringList{"load A"});
    }

    void loadWithoutShowing()
    {
        ctx->screens.load("A");
        QVERIFY(a->isLoaded());
        QVERIFY(!a->window()->isVisible());
        QCOMPARE(log, QStringList{"load A"});
        ctx->screens.show("A");
        QVERIFY(a->window()->isVisible());
        QCOMPARE(log, QStringList{"load A"});
    }

    void variablesOutliveTheWindowControlsDoNot()
    {
        ctx->screens.show("A");
        QPointer<QWidget> first = a->window();
        first->findChild<QLineEdit*>("textBox")->setText("typed");
        ctx->screens.unload("A");
        QVERIFY(!a->window());
        QVERIFY(!a->isLoaded());
        flushDeletes();
        QVERIFY(first.isNull());

        ctx->screens.show("A");
        QCOMPARE(a->visits, 2);
        QCOMPARE(a->window()->findChild<QLineEdit*>("textBox")->text(), QString("design"));
        QCOMPARE(log, (QStringList{"load A", "unload A", "controls gone A", "load A"}));
    }

    void unloadingAnUnloadedScreenDoesNothing()
    {
        ctx->screens.unload("A");
        ctx->screens.hide("A");
        QVERIFY(!ctx->screens.find("Nope"));
        QVERIFY(log.isEmpty());
    }

    // A name no screen has is a slip in the code: the program stops and says
    // which name it was (run in a process of its own, which it ends).
    void anUnknownScreenNameStopsTheProgram()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TQ_SHOW_UNKNOWN_SCREEN"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY2(child.readAllStandardError().contains("No screen is named \"Nope\""), "no message");
    }

    void unloadFromTheWindowsOwnHandler()
    {
        a->onClose = [this] {
            ctx->screens.show("B");
            ctx->screens.unload("A");
        };
        ctx->screens.show("A");
        QPointer<QWidget> window = a->window();
        QTest::mouseClick(window->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
        QVERIFY(!a->isLoaded());
        QVERIFY(b->window()->isVisible());
        QCOMPARE(log, (QStringList{"load A", "load B", "unload A"}));
        flushDeletes();
        QVERIFY(window.isNull());
    }

    // The start-up road: A's load shows B, and B's load closes A again.
    void loadHandlerThatClosesItsOwnScreen()
    {
        a->onLoad = [this] { ctx->screens.show("B"); };
        b->onLoad = [this] { ctx->screens.unload("A"); };
        ctx->screens.show("A");
        QVERIFY(!a->isLoaded());
        QVERIFY(b->window()->isVisible());
        QCOMPARE(log, (QStringList{"load A", "load B", "unload A"}));
    }

    void unloadHandlerRunsOnceWhenItUnloadsAgain()
    {
        a->onUnload = [this] { ctx->screens.unload("A"); };
        ctx->screens.show("A");
        ctx->screens.unload("A");
        QVERIFY(!a->isLoaded());
        QCOMPARE(log, (QStringList{"load A", "unload A"}));
    }

    // No window has a close box: a close from the window system (Alt+F4) is
    // refused, so a screen never vanishes while it stays loaded.
    void windowSystemCannotCloseAScreen()
    {
        ctx->screens.show("A");
        // What the window system delivers: a close event to the native window.
        QCloseEvent close;
        QCoreApplication::sendEvent(a->window()->windowHandle(), &close);
        QVERIFY(!close.isAccepted());
        QVERIFY(a->window()->isVisible());
        QCOMPARE(log, QStringList{"load A"});
    }

    void endRunsNoUnloadHandler()
    {
        int ended = 0;
        ctx->screens.setEndAction([&] { ++ended; });
        ctx->screens.show("A");
        ctx->screens.end();
        QCOMPARE(ended, 1);
        QCOMPARE(log, QStringList{"load A"});
    }

    // An unloaded window whose deferred deletion has not come yet goes at the
    // end of the run too, before its screen: its controls may still reach it.
    void endOfRunDestroysUnloadedWindowsBeforeScreens()
    {
        ctx->screens.show("A");
        QPointer<QWidget> window = a->window();
        ctx->screens.unload("A");
        QVERIFY(window);
        log.clear();
        ctx.reset();
        QVERIFY(window.isNull());
        QCOMPARE(log.first(), QString("controls gone A"));
    }

    // At the end of the run the windows go while the screen objects are whole,
    // and still no unload handler runs.
    void endOfRunDestroysWindowsBeforeScreens()
    {
        ctx->screens.show("A");
        log.clear();
        ctx.reset();
        QCOMPARE(log.first(), QString("controls gone A"));
        log.sort();
        QCOMPARE(log, (QStringList{"controls gone A", "destroy A", "destroy B"}));
    }

    void endLeavesTheEventLoopByDefault()
    {
        ctx->screens.show("A");
        QEventLoop loop;
        QMetaObject::invokeMethod(&loop, [this] { ctx->screens.end(); }, Qt::QueuedConnection);
        // Fires only if end() failed to leave the loop.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(log, QStringList{"load A"});
    }

    // F1 alone shows the help screen from any window; other keys with F1 do not.
    void helpKeyShowsTheHelpScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("shown");
        QTest::addRow("F1") << int(Qt::Key_F1) << int(Qt::NoModifier) << true;
        QTest::addRow("Shift+F1") << int(Qt::Key_F1) << int(Qt::ShiftModifier) << false;
        QTest::addRow("Ctrl+F1") << int(Qt::Key_F1) << int(Qt::ControlModifier) << false;
        QTest::addRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier) << false;
    }
    void helpKeyShowsTheHelpScreen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, shown);
        ctx->screens.setHelpScreen("B");
        ctx->screens.show("A");
        QTest::keyClick(a->window()->findChild<QLineEdit*>("textBox"), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(b->isLoaded() && b->window()->isVisible(), shown);
    }

    // One help window: F1 while it is open loads nothing anew and brings it to the front.
    void helpKeyRaisesTheOpenHelpWindow()
    {
        ctx->screens.setHelpScreen("B");
        ctx->screens.show("A");
        QTest::keyClick(a->window(), Qt::Key_F1);
        QTRY_COMPARE(QApplication::activeWindow(), b->window());
        a->window()->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), a->window());
        QTest::keyClick(a->window()->findChild<QLineEdit*>("textBox"), Qt::Key_F1);
        QTRY_COMPARE(QApplication::activeWindow(), b->window());
        QCOMPARE(log, (QStringList{"load A", "load B"}));
    }

    // A modal dialog holds the keyboard: a help window shown behind it could not be used.
    void helpKeyWaitsForAModalDialog()
    {
        ctx->screens.setHelpScreen("B");
        ctx->screens.show("A");
        QDialog dialog(a->window());
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_F1);
        QVERIFY(!b->isLoaded());
        dialog.close();
        QTest::keyClick(a->window(), Qt::Key_F1);
        QVERIFY(b->isLoaded());
    }

    // The help key goes with the registry that set it; a later one without a
    // help screen leaves F1 alone.
    void helpKeyEndsWithItsRegistry()
    {
        ctx->screens.setHelpScreen("B");
        init();
        log.clear();
        ctx->screens.show("A");
        QTest::keyClick(a->window(), Qt::Key_F1);
        QVERIFY(!b->isLoaded());
        QCOMPARE(log, QStringList{"load A"});
    }

private:
    ScriptedServices services;
    QStringList log;
    std::unique_ptr<AppContext> ctx;
    ProbeScreen* a = nullptr;
    ProbeScreen* b = nullptr;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TQ_SHOW_UNKNOWN_SCREEN")) {
        ScriptedServices services;
        AppContext ctx(services, QString());
        ctx.screens.show(QStringLiteral("Nope"));
        return 0;
    }
    TestScreenRegistry test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screenregistry.moc"
