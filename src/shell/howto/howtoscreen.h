#pragma once

#include "toolkit/screen.h"

namespace tq {

// The How-to screen: a fixed help text and an OK button.
class HowToScreen : public Screen {
public:
    explicit HowToScreen(AppContext& ctx);

protected:
    QWidget* build() override;
    void load() override;
};

} // namespace tq
