#pragma once

#include "shell/register.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "fixture.h"
#include "screenharness.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

namespace tq::testing {

// Every screen of the program over a temporary program folder whose
// "en_data1.mdb" holds `items` and the failed-items rows `failed`.
// It starts nowhere; the test opens the screens it needs, which are
// addressed by name.
struct ProgramHarness : ScreenHarness {
    QString db;

    explicit ProgramHarness(int langBase = English, const std::vector<QuestionRecord>& items = fixture::items(3),
                            const std::vector<FailedItemRecord>& failed = {placeholderFailedItem()})
        : ScreenHarness("MainMenu")
    {
        db = files.questionDb(QStringLiteral("en_data1.mdb"), items, failed);
        ctx.state.langBase = langBase;
        ctx.state.databasePath = db;
        ctx.state.aboutShown = true;
        registerAllScreens(ctx);
    }

    QWidget* window(const QString& screen) const
    {
        const Screen* s = ctx.screens.find(screen);
        return s ? s->window() : nullptr;
    }
    // The screen's window is loaded and shown.
    bool isShown(const QString& screen) const { return window(screen) && window(screen)->isVisible(); }
    template <class T = QWidget>
    T* find(const QString& screen, const QString& name) const
    {
        QWidget* w = window(screen);
        T* found = w ? w->findChild<T*>(name) : nullptr;
        if (!found)
            qFatal("no control %s on %s", qPrintable(name), qPrintable(screen));
        return found;
    }
    // A button or a clickable label.
    void click(const QString& screen, const QString& control) const
    {
        QTest::mouseClick(find(screen, control), Qt::LeftButton);
    }
    void trigger(const QString& screen, const QString& action) const { find<QAction>(screen, action)->trigger(); }
};

} // namespace tq::testing
