#pragma once

#include <memory>

#include "howtotext.h"
#include "toolkit/screen.h"

#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace tq {

// The How-to screen: the help text in the working language, scrollable, with
// the keyboard card and an OK button. F1 opens it from every window.
class HowToScreen : public Screen {
public:
    explicit HowToScreen(AppContext& ctx);

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    void fillText(const std::vector<shell::HelpBlock>& blocks);
    void fitToScreen();
    bool scrollByKey(int key);

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui {
        QScrollArea* helpScrollArea = nullptr;
        QWidget* helpText = nullptr;   // a label per heading and paragraph
        QPushButton* closeButton = nullptr;
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
