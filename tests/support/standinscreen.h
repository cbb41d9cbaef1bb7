#pragma once

#include "toolkit/appcontext.h"
#include "toolkit/screen.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>

namespace tq::testing {

// Stands in for a screen that a test does not build: a screen under test opens
// it by name, and the test checks that it appeared.
class StandInScreen : public Screen {
public:
    using Screen::Screen;

protected:
    QWidget* build() override { return new QWidget; }
};

inline void addStandIns(AppContext& ctx, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        ctx.screens.add(std::make_unique<StandInScreen>(ctx, QString::fromLatin1(name)));
}

} // namespace tq::testing
