#pragma once

#include "toolkit/screen.h"

namespace tq {

// The language-choice screen the program opens on. Its texts are fixed
// English: no text is looked up before a language is chosen.
class LanguageScreen : public Screen {
public:
    explicit LanguageScreen(AppContext& ctx);

protected:
    QWidget* build() override;
    void load() override;

private:
    // A language button: the base it sets, then the hourglass and the splash.
    void chooseLanguage(int langBase);
};

} // namespace tq
