#pragma once

#include "toolkit/itemview.h"
#include "toolkit/screen.h"
#include "learning/testsession.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTimer;

namespace tq {

class ClickLabel;
class DbError;
class Gauge;

// The Test screen: items one at a time, judged silently when they end, every
// failed item logged, the score at the end and a link to the review.
class TestScreen : public Screen {
public:
    explicit TestScreen(AppContext& ctx);
    ~TestScreen() override;

    // The timers' handlers; tests call them instead of waiting.
    void countdownTimeout();   // the item's time is up
    void gaugeTimerTick();     // the 200 ms gauge tick

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    // Window (testscreen_window.cpp).
    QWidget* buildItemArea();
    QWidget* buildResultArea();
    QWidget* buildButtonRow();
    void buildMenus(QMainWindow* window);
    void applyTestTexts();

    // Item flow (testscreen.cpp).
    void start();
    bool databaseReady();
    void next();
    void endTest();
    void focusNext();
    void chooseAnswer(int k);
    void leaveTo(const QString& screen);
    void closeScreen();
    // Shows the session's item and guess.
    void refresh();
    // Runs the countdown as the session's settings ask: the item's time and
    // the gauge both start afresh.
    void restartCountdown();
    void stopCountdown();

    // Judging, score and the link (testscreen_judging.cpp).
    void tellNotices(const TestSession::Notices& notices);
    // Runs a step of the test; a damaged or locked file is told with the time standing still.
    bool step(const std::function<void()>& steps);
    void tell(TextId text, int style);
    void showScore();
    void evaluation();
    void openFailedItems();
    void showScoreAgain();

    // Settings menus (testscreen_settings.cpp).
    void chooseNumber(int k);
    void chooseDelay(int k);
    void chooseStartingPoint(int k);
    void showCheckMarks();
    // The starting points the bank offers; none while it cannot be read.
    void fillStartingPoints();

    // What outlives the window: the test itself.
    TestSession session;
    QString screenTitle;
    int shownItemSerial = 0;

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui : ItemControls {
        QPushButton* sequentialNextButton = nullptr;
        QPushButton* startButton = nullptr;
        QPushButton* randomNextButton = nullptr;
        QPushButton* evaluationButton = nullptr;
        QPushButton* closeButton = nullptr;
        ItemView* itemView = nullptr;          // its controls are the ItemControls
        QLabel* guessLabel = nullptr;          // never shown: "0" or the chosen letter, as the session holds it
        QLabel* correctLetterLabel = nullptr;  // never shown: the item's right letter
        QFrame* scoreFrame = nullptr;
        QLabel* scoreLabel = nullptr;
        QLabel* percentLabel = nullptr;
        ClickLabel* failedItemsLink = nullptr;
        ClickLabel* progressLink = nullptr;
        QLabel* sentenceCountCaptionLabel = nullptr;
        QLabel* sentenceCountLabel = nullptr;
        QLabel* delayCaptionLabel = nullptr;
        QLabel* delayLabel = nullptr;
        Gauge* countdownGauge = nullptr;
        QTimer* countdownTimer = nullptr;
        QTimer* gaugeTimer = nullptr;

        QMenu* tasksMenu = nullptr;
        QAction* mainMenuAction = nullptr;
        QAction* databaseAction = nullptr;
        QAction* practiceAction = nullptr;
        QAction* testAction = nullptr;
        QAction* progressAction = nullptr;
        QMenu* settingsMenu = nullptr;
        QMenu* parametersMenu = nullptr;
        QMenu* sentenceCountMenu = nullptr;
        QMenu* delayMenu = nullptr;
        QMenu* startingPointMenu = nullptr;
        std::array<QAction*, 4> sentenceCountActions{};   // objectNames "sentenceCountAction_k"
        std::array<QAction*, 3> delayActions{};
        std::vector<QAction*> startingPointActions;   // objectNames "startingPointAction_k"
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
