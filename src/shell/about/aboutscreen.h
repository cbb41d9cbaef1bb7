#pragma once

#include "toolkit/screen.h"

namespace tq {

// The About box, which also passes as the start-up splash: while its 30 ms
// Timer1 runs, the box hands over to the main menu and closes itself. The main
// menu's About item stops Timer1 and shows Command1, so the box stays until OK.
class AboutScreen : public Screen {
public:
    explicit AboutScreen(AppContext& ctx);

    void onTimer1();        // splash hand-over
    void onTimer2();        // next logo frame

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    void onCommand1();      // OK
    void onImage2();        // the disc: information message
    void applyAboutTexts();
};

} // namespace tq
