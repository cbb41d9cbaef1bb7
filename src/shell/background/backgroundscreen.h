#pragma once

#include "toolkit/screen.h"

namespace tq {

// The maximized grey background that stays behind every other screen until
// the program ends. No controls, no handlers.
class BackgroundScreen : public Screen {
public:
    explicit BackgroundScreen(AppContext& ctx);

    static const char* const kCaption;

protected:
    QWidget* build() override;
};

} // namespace tq
