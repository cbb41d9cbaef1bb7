#pragma once

#include "learning/practicesession.h"
#include "toolkit/itemview.h"
#include "toolkit/screen.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tq {

class ClickLabel;

// The Practice screen: one item at a time, answered with a to d or a click,
// lit green or red at once, in random or shuffled (sequential) order, with a
// browsing bar and level, topic and starting-point menus.
class PracticeScreen : public Screen {
public:
    explicit PracticeScreen(AppContext& ctx);
    ~PracticeScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    // Window construction (practicescreen_build.cpp).
    QWidget* buildTopRow();
    QWidget* buildItemArea();
    QWidget* buildRecordNumberRow();
    QWidget* buildButtonArea();
    QWidget* buildBrowseBar();
    void buildMenus(QMenu* tasks, QMenu* settings);
    void connectHandlers();
    void applyPracticeTexts();

    // Exercise flow (practicescreen.cpp).
    void start();
    void randomPick();
    void sequentialNext();
    void answer(int option);
    void solution();
    void focusNextButton();
    void leaveTo(const QString& screen);
    void leaveToTest();
    // Shows the session's item, counts, guess and verdict.
    void refresh();
    TextId emptySelectionText() const;

    // Record browsing (practicescreen_browse.cpp).
    void browse(PracticeSession::Browse step);
    void showRecordNumber();

    // Settings menus (practicescreen_settings.cpp).
    void chooseLevel(int k);
    void chooseTopic(int k);
    void chooseStartingPoint(int k);
    void openDeveloperSelection();
    void showSequentialControls();
    void showMarks();
    // The starting points the bank offers, made afresh for each file.
    void fillStartingPoints();

    void message(TextId text, int style);
    void message(const QString& text, int style);
    // Why the file opened at load has nothing to practise, told again at
    // Start; empty when it opened.
    QString unusableFileMessage;
    // Runs session steps; a failing step ends them there, silently unless
    // the file itself is at fault (damaged, or locked by another program):
    // that is told, and fileProblemTold says so until the next guarded run.
    bool guarded(const std::function<void()>& steps);
    bool fileProblemTold = false;

    // What outlives the window: the exercise itself.
    PracticeSession session;
    QString screenTitle;
    int shownItemSerial = 0;

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui : ItemControls {
        QPushButton* startButton = nullptr;
        QPushButton* closeButton = nullptr;
        QPushButton* solutionButton = nullptr;
        QPushButton* sequentialNextButton = nullptr;
        QPushButton* randomNextButton = nullptr;   // lies over the sequential one
        QPushButton* firstButton = nullptr;
        QPushButton* previousButton = nullptr;
        QPushButton* browseNextButton = nullptr;   // the browsing bar's Next, which keeps the item number
        QPushButton* lastButton = nullptr;
        ItemView* itemView = nullptr;              // its controls are the ItemControls
        QLabel* guessLabel = nullptr;              // hidden: the letter chosen, as the session holds it
        QLabel* rightLetterLabel = nullptr;        // hidden: the item's right letter
        QLabel* levelLabel = nullptr;
        ClickLabel* levelCaptionLabel = nullptr;   // a click opens the developer's selection
        QLabel* topicLabel = nullptr;
        QLabel* topicCaptionLabel = nullptr;
        QLabel* positionLabel = nullptr;
        QLabel* positionSeparatorLabel = nullptr;
        QLabel* totalLabel = nullptr;
        QLabel* browseCaptionLabel = nullptr;
        ClickLabel* recordNumberLink = nullptr;
        QLabel* recordNumberCaptionLabel = nullptr;
        QLabel* recordNumberLabel = nullptr;

        QMenu* tasksMenu = nullptr;
        QMenu* settingsMenu = nullptr;
        QMenu* parametersMenu = nullptr;
        QMenu* sentenceCountMenu = nullptr;
        QMenu* delayMenu = nullptr;
        QMenu* levelMenu = nullptr;
        QMenu* topicMenu = nullptr;
        QMenu* startingPointMenu = nullptr;
        QAction* mainMenuAction = nullptr;
        QAction* databaseAction = nullptr;
        QAction* practiceAction = nullptr;
        QAction* testAction = nullptr;
        std::array<QAction*, 4> levelActions {};
        std::array<QAction*, 23> topicActions {};
        std::vector<QAction*> startingPointActions;
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
