#pragma once

#include "shell/register.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "fixture.h"
#include "screenharness.h"

#include <QWidget>
#include <memory>

namespace tq::test {

// The shell's screens over a temporary program folder, with scripted services.
struct ShellHarness : testing::ScreenHarness {
    explicit ShellHarness(int langBase = 16) : ScreenHarness("MainMenu")
    {
        ctx.state.langBase = langBase;
        registerShellScreens(ctx);
        testing::addStandIns(ctx, {"Practice", "Test", "Progress", "DueReview"});
    }

    QWidget* window(const char* screen) const
    {
        const Screen* s = ctx.screens.find(QString::fromLatin1(screen));
        return s ? s->window() : nullptr;
    }
    bool loaded(const char* screen) const { return window(screen) != nullptr; }

    template <class T> T* control(const char* screen, const char* name) const
    {
        QWidget* w = window(screen);
        return w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
};

} // namespace tq::test
