#pragma once

#include "toolkit/screen.h"

namespace tq {

// The About box, which also passes as the start-up splash: while its 30 ms
// hand-over timer runs, the box hands over to the main menu and closes itself.
// The main menu's About item stops that timer and shows the close button, so
// the box stays until OK.
class AboutScreen : public Screen {
public:
    explicit AboutScreen(AppContext& ctx);

    void handOverToMainMenu();      // the splash's hand-over timer
    void showNextLogoFrame();       // the animation timer

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    void backToMainMenu();          // the close button
    void showInformation();         // the disc link
    void applyAboutTexts();
};

} // namespace tq
