#pragma once

#include "toolkit/screen.h"

#include <QString>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tq {

class BoundSource;

// The review of the failed items in hiba1: each one again with the old guess,
// a new try lit green or red, and the solution. Closing it deletes the items
// it listed and keeps the placeholder row.
class ReviewScreen : public Screen {
public:
    explicit ReviewScreen(AppContext& ctx);
    ~ReviewScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    // Window (reviewscreen_window.cpp).
    QWidget* buildTopStrip();
    QWidget* buildItemArea();
    QWidget* buildAnswerArea();
    QWidget* buildButtonRow();
    void applyReviewTexts();

    // Flow (reviewscreen.cpp).
    void start();
    void answer(int k);
    void solution();
    void replayNext();
    void endOfReplay();
    void first();
    void previous();
    void next();
    void last();
    void moved();
    void close();
    void showPosition();
    void clearFailedItems();
    void clearAnswer();
    bool pastEnd() const;

    // Screen variables: they live for the run.
    int rowCount = 0;
    bool itemsCleared = false;   // Close has deleted what the screen listed
    QString screenTitle;

    // Controls, made afresh at every opening.
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QFrame* Frame3D1 = nullptr;
    std::array<QRadioButton*, 5> Option3D{};   // Option3D1 .. Option3D5
    std::array<QLabel*, 4> letterLabels{};     // Label1 .. Label4
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;
    BoundSource* Data1 = nullptr;
};

} // namespace tq
