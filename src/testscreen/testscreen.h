#pragma once

#include "toolkit/screen.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tq {

class BoundSource;
class ClickLabel;
class DbError;
class Gauge;
class Recordset;

// The Test screen: items one at a time, judged silently when they end, every
// failed item logged in hiba1, the score at the end and a link to the review.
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
    QWidget* buildAnswerFrame();
    QWidget* buildResultArea();
    QWidget* buildButtonRow();
    void buildMenus(QMainWindow* window);
    void applyTestTexts();

    // Item flow (testscreen.cpp).
    void start();
    void openSources();
    bool databaseReady();
    void nextRandom();
    void nextSequential();
    void endTest();
    void drawRandomItem();
    void nextSequentialRecord();
    void focusNext();
    void clearAnswer();
    void chooseAnswer(int k);
    void leaveTo(const QString& screen);
    void closeScreen();
    static void setShown(std::initializer_list<QWidget*> widgets, bool shown);

    // Judging, score and the link (testscreen_judging.cpp).
    void judgeAnswer();
    void logFailedItem();
    void tellFailedItemsUnsaved();
    bool tellFileProblem(const DbError& error);   // false when the file is not at fault
    void tell(int text, int style);
    void showScore();
    void evaluation();
    void openFailedItems();

    // Settings menus (testscreen_settings.cpp).
    void chooseNumber(int k);
    void chooseDelay(int k);
    void chooseStartingPoint(int k);
    void findStartRecord();
    void showCheckMarks();

    // Screen variables: they live for the run, across openings.
    int sequentialMode = 0;
    QString startCriterion;
    int highestNumber = 0;
    std::unique_ptr<Recordset> drawTable;
    QString screenTitle;
    int chosenStartRow = -1;          // the starting point marked in its menu
    bool failedItemsUnsavedTold = false;

    // Controls, made afresh at every opening.
    QPushButton* sequentialNextButton = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* randomNextButton = nullptr;
    QPushButton* evaluationButton = nullptr;
    QPushButton* closeButton = nullptr;
    QFrame* answerFrame = nullptr;
    std::array<QRadioButton*, 4> answerButtons{};
    QRadioButton* noAnswerButton = nullptr;
    QLabel* itemNumberLabel = nullptr;
    QLabel* itemDotLabel = nullptr;
    QLabel* sentenceLabel = nullptr;
    std::array<QLabel*, 4> fillerLabels{};
    std::array<QLabel*, 4> letterLabels{};
    QLabel* guessLabel = nullptr;          // never shown: "0" or the chosen letter
    QLabel* correctLetterLabel = nullptr;  // never shown: the item's right letter
    QFrame* scoreFrame = nullptr;
    QLabel* scoreLabel = nullptr;
    QLabel* percentLabel = nullptr;
    ClickLabel* failedItemsLink = nullptr;
    QLabel* sentenceCountCaptionLabel = nullptr;
    QLabel* sentenceCountLabel = nullptr;
    QLabel* delayCaptionLabel = nullptr;
    QLabel* delayLabel = nullptr;
    Gauge* countdownGauge = nullptr;
    QTimer* countdownTimer = nullptr;
    QTimer* gaugeTimer = nullptr;
    BoundSource* itemSource = nullptr;
    BoundSource* failedItemsSource = nullptr;

    QMenu* tasksMenu = nullptr;
    QAction* mainMenuAction = nullptr;
    QAction* databaseAction = nullptr;
    QAction* practiceAction = nullptr;
    QAction* testAction = nullptr;
    QMenu* settingsMenu = nullptr;
    QMenu* parametersMenu = nullptr;
    QMenu* sentenceCountMenu = nullptr;
    QMenu* delayMenu = nullptr;
    QMenu* startingPointMenu = nullptr;
    std::array<QAction*, 4> sentenceCountActions{};   // objectNames "sentenceCountAction_k"
    std::array<QAction*, 3> delayActions{};
    std::array<QAction*, 13> startingPointActions{};
};

} // namespace tq
