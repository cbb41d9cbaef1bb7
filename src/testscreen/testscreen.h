#pragma once

#include "toolkit/itemview.h"
#include "toolkit/screen.h"
#include "results/testrecorder.h"

#include <QString>
#include <QVariant>
#include <array>
#include <initializer_list>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTimer;

namespace tq {

class BoundSource;
class ClickLabel;
class DbError;
class Gauge;
class Recordset;

// The Test screen: items one at a time, judged silently when they end, every
// failed item logged in hiba1, the score at the end and a link to the review.
class TestScreen : public Screen, private ItemControls {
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
    QVariant itemField(const char* name) const;
    void logFailedItem();
    // Says `text` the first time `told` is false; the item's time stands still meanwhile.
    void tellOnce(bool& told, int text);
    bool tellFileProblem(const DbError& error);   // false when the file is not at fault
    void tell(int text, int style);
    void showScore();
    void evaluation();
    void openFailedItems();

    // The results store: every test and judged item (testscreen_results.cpp).
    void beginRecordedTest();
    void recordJudgedItem(bool right);
    void finishRecordedTest(TestEnding ending);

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
    TestRecorder recorder;
    bool resultsUnsavedTold = false;
    int failedItemsSaved = 0;         // of the test in progress: the link needs one

    // Controls, made afresh at every opening.
    QPushButton* sequentialNextButton = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* randomNextButton = nullptr;
    QPushButton* evaluationButton = nullptr;
    QPushButton* closeButton = nullptr;
    ItemView* itemView = nullptr;          // its controls are the ItemControls
    QLabel* guessLabel = nullptr;          // never shown: "0" or the chosen letter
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
    BoundSource* itemSource = nullptr;
    BoundSource* failedItemsSource = nullptr;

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
    std::array<QAction*, 13> startingPointActions{};
};

} // namespace tq
