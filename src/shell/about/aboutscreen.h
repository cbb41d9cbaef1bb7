#pragma once

#include "toolkit/screen.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace tq {

class ClickLabel;

// The About box, which also passes as the start-up splash: while its 30 ms
// hand-over timer runs, the box hands over to the main menu and closes itself.
// Opened from the main menu's About item (AppState::aboutBoxRequest) it starts
// no hand-over and shows the close button, so the box stays until OK.
class AboutScreen : public Screen {
public:
    explicit AboutScreen(AppContext& ctx);
    ~AboutScreen() override;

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

    // Controls, made afresh by build() and gone at unload.
    struct Ui {
        QPushButton* closeButton = nullptr;
        QLabel* titleLabel = nullptr;
        QLabel* infoPromptLabel = nullptr;
        QLabel* dataFolderLabel = nullptr;
        QLabel* logoImage = nullptr;
        std::array<QLabel*, 3> logoFrames{};   // hidden: the animation's frames, in showing order
        QTimer* handOverTimer = nullptr;
        QTimer* animationTimer = nullptr;
        QTimer* animationEndTimer = nullptr;
        ClickLabel* infoLink = nullptr;
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
