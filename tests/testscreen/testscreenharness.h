#pragma once

#include "testscreen/register.h"
#include "testscreen/testscreen.h"

#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "scriptedservices.h"
#include "standinscreen.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace tq::testing {

// The Test screen on a database file, with stand-ins for the screens it opens;
// the file's folder is the program's folder, which takes the results store.
struct TestScreenHarness {
    ScriptedServices services;
    AppContext ctx;

    explicit TestScreenHarness(const QString& dbPath)
        : ctx(services, withTrailingSeparator(QFileInfo(dbPath).absolutePath()))
    {
        ctx.state.langBase = English;
        ctx.state.databasePath = dbPath;
        registerTestScreens(ctx);
        addStandIns(ctx, {"MainMenu", "Practice", "Review", "Database", "Progress"});
        open();
    }

    void open() { ctx.screens.show(QStringLiteral("Test")); }
    TestScreen& screen() const { return *ctx.screens.get<TestScreen>(QStringLiteral("Test")); }
    QWidget* window() const { return screen().window(); }

    template <class T = QWidget>
    T* find(const QString& name) const
    {
        T* found = window()->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QString text(const QString& label) const { return find<QLabel>(label)->text(); }
    bool shown(const QString& name) const { return !find(name)->isHidden(); }
    void click(const QString& button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void trigger(const QString& action) const { find<QAction>(action)->trigger(); }
    // A key as the learner types it: into whatever control has the focus.
    void key(char k) const { QTest::keyClick(target(), k); }
    void enter() const { QTest::keyClick(target(), Qt::Key_Return); }
    Gauge* gauge() const { return find<Gauge>(QStringLiteral("countdownGauge")); }

private:
    QWidget* target() const { return window()->focusWidget() ? window()->focusWidget() : window(); }
};

} // namespace tq::testing
