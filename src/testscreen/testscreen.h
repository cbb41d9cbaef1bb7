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
class Gauge;
class Recordset;

// The Test screen: items one at a time, judged silently when they end, every
// failed item logged in hiba1, the score at the end and a link to the review.
class TestScreen : public Screen {
public:
    explicit TestScreen(AppContext& ctx);
    ~TestScreen() override;

    // The timers' handlers; tests call them instead of waiting.
    void timer1Fired();   // the item's time is up
    void timer2Tick();    // the 200 ms gauge tick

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
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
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
    ClickLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label25 = nullptr;
    QFrame* Frame3D2 = nullptr;
    Gauge* Gauge1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    BoundSource* Data1 = nullptr;
    BoundSource* Data2 = nullptr;

    QMenu* mnuTasks = nullptr;
    QAction* mnuTetraquiz = nullptr;
    QAction* mnuDatabase = nullptr;
    QAction* mnuPractice = nullptr;
    QAction* mnuTest = nullptr;
    QMenu* mnuSettings = nullptr;
    QMenu* mnuParameters = nullptr;
    QMenu* mnuNumber = nullptr;
    QMenu* mnuDelay = nullptr;
    QMenu* mnuStart = nullptr;
    std::array<QAction*, 4> mnuNumeroItem{};   // objectNames "mnuNúmeroItem_k"
    std::array<QAction*, 3> mnuTiempoItem{};
    std::array<QAction*, 13> beg{};
};

} // namespace tq
