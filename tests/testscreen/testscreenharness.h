#pragma once

#include "testscreen/register.h"
#include "testscreen/testscreen.h"

#include "screenharness.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QtTest>

namespace tq::testing {

// The Test screen on a database file, with stand-ins for the screens it opens;
// the file's folder is the program's folder, which takes the results store.
struct TestScreenHarness : ScreenHarness {
    explicit TestScreenHarness(const QString& dbPath)
        : ScreenHarness("Test", QFileInfo(dbPath).absolutePath())
    {
        ctx.state.langBase = English;
        ctx.state.databasePath = dbPath;
        registerTestScreens(ctx);
        addStandIns(ctx, {"MainMenu", "Practice", "Review", "Database", "Progress"});
        open();
    }

    TestScreen& screen() const { return static_cast<TestScreen&>(ScreenHarness::screen()); }
    Gauge* gauge() const { return find<Gauge>(QStringLiteral("countdownGauge")); }
    // The letter the learner has marked among the answer buttons; none, an empty string.
    QString markedLetter() const
    {
        for (const char letter : {'A', 'B', 'C', 'D'})
            if (find<QAbstractButton>(QStringLiteral("answerButton%1").arg(QLatin1Char(letter)))->isChecked())
                return QString(QLatin1Char(letter));
        return QString();
    }
};

} // namespace tq::testing
