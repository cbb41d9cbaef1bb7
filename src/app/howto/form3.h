#pragma once

#include "../toolkit/screen.h"

namespace tq {

// The How-to screen: a fixed help text and an OK button.
class Form3 : public Screen {
public:
    explicit Form3(AppContext& ctx);

protected:
    QWidget* build() override;
    void load() override;
};

} // namespace tq
