#pragma once

#include "results/learners.h"
#include "toolkit/screen.h"
#include "toolkit/settingsmenus.h"

#include <QWidget>
#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tq {

class BoundSource;
class ClickLabel;

// The main menu, the hub: task, database and working language, How-to and
// About, the sentence-order shuffle, and the end of the program.
class MainMenuScreen : public Screen {
public:
    explicit MainMenuScreen(AppContext& ctx);
    ~MainMenuScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void shown() override;
    void unload() override;

private:
    void openChosenTask();                  // the OK button: opens the chosen task
    bool reviewReady();                     // something is due for the Review task
    void showDueCount();
    void endProgram();                      // the exit button
    void chooseDatabase(int item);          // a database menu item
    void chooseWorkingLanguage(int item);   // a working-language menu item
    void openHowTo();
    void openAbout();
    void shuffleSentences();                // the shuffle link
    void importItems();                     // adds a file's items to the database in use
    void exportItems();                     // writes the items of the database in use to a file
    void openClassResults();                // the class report of the hand-in files the teacher picks
    void switchLearner();                   // the Learner menu (mainmenuscreen_learners.cpp)
    void addLearner();
    void renameLearner();
    void removeLearner();
    void restoreLearner();
    void handIn();                          // writes the learner's hand-in file
    void becomeLearner(const Learner& learner);
    void showLearner();
    bool learnerChanged(LearnerChange change, const QString& name);
    void buildLearnerMenu(QWidget* window);
    QWidget* buildChoiceFrame(QWidget* parent);
    void buildMenus(QWidget* window);
    void applyMainMenuTexts();
    void clearDatabaseChecks();
    void clearLanguageChecks();
    void checkItemsInForce();
    bool reshuffle(BoundSource& itemSource);

    // Controls, made afresh by build() and gone at unload.
    struct Ui {
        QLabel* databaseHeadingLabel = nullptr;
        QLabel* learnerLabel = nullptr;
        QLabel* selectedDatabaseLabel = nullptr;
        QLabel* tasksLabel = nullptr;
        QRadioButton* practiceOption = nullptr;
        QRadioButton* testOption = nullptr;
        QRadioButton* reviewOption = nullptr;
        QRadioButton* progressOption = nullptr;
        QRadioButton* databaseOption = nullptr;   // never shown
        ClickLabel* dueCountLabel = nullptr;
        QPushButton* openTaskButton = nullptr;
        QPushButton* exitButton = nullptr;
        ClickLabel* shuffleLink = nullptr;
        BoundSource* itemSource = nullptr;
        QMenu* databaseMenu = nullptr;
        std::array<QAction*, 4> databaseFileActions{};     // objectNames "databaseFileAction_k"
        QAction* importItemsAction = nullptr;
        QAction* exportItemsAction = nullptr;
        QAction* classResultsAction = nullptr;
        QMenu* learnerMenu = nullptr;
        QAction* switchLearnerAction = nullptr;
        QAction* addLearnerAction = nullptr;
        QAction* renameLearnerAction = nullptr;
        QAction* removeLearnerAction = nullptr;
        QAction* restoreLearnerAction = nullptr;
        QAction* handInAction = nullptr;
        QMenu* helpMenu = nullptr;
        QMenu* workingLanguageMenu = nullptr;
        std::array<QAction*, 4> workingLanguageActions{};  // objectNames "workingLanguageAction_k"
        QAction* howToAction = nullptr;
        QAction* aboutAction = nullptr;
        SettingsMenus settingsMenus;   // Help > Speech and Help > Colours
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
