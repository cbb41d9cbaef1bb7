#pragma once

#include "toolkit/itemview.h"
#include "toolkit/screen.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tq {

class ClickLabel;
class Database;
class Recordset;

// The Practice screen: one item at a time, answered with a to d or a click,
// lit green or red at once, in random or shuffled (sequential) order, with a
// browsing bar and level, topic and starting-point menus.
class PracticeScreen : public Screen, private ItemControls {
public:
    explicit PracticeScreen(AppContext& ctx);
    ~PracticeScreen() override;

protected:
    QWidget* build() override;
    void load() override;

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
    bool seekRandomItem(Recordset& table);
    void sequentialNext();
    void answer(int option);
    void checkAnswer();
    void solution();
    void focusNextButton();
    void leaveTo(const QString& screen);
    void leaveToTest();
    void showItemFields(const Recordset& record, bool withLevel = true);
    void countRecords();
    void clearAnswer();
    int emptySelectionText() const;

    // Record browsing (practicescreen_browse.cpp).
    void showCurrentItem();
    void browseFirst();
    void browsePrevious();
    void browseNext();
    void browseLast();
    void showRecordNumber();

    // Settings menus (practicescreen_settings.cpp).
    void chooseLevel(int k);
    void chooseTopic(int k);
    void chooseStartingPoint(int k);
    bool findStartItem();
    void openDeveloperSelection();
    void showSequentialControls();
    void showMarks();

    // The database file, opened again when it did not open before (it was
    // locked at load, say); throws DbError when it still does not.
    Database& database();
    // The current selection; an empty one is held as none, and every step on
    // it fails like a step on an empty set.
    Recordset& records() const;
    bool recordsBof() const;
    bool recordsEof() const;
    void message(int text, int style);
    // Runs record-set steps; a failing step ends them there, silently unless
    // the file itself is at fault (damaged, or locked by another program):
    // that is told, and fileProblemTold says so until the next guarded run.
    bool guarded(const std::function<void()>& steps);
    bool fileProblemTold = false;

    // Screen variables: they outlive the window.
    std::shared_ptr<Database> practiceDatabase;
    std::unique_ptr<Recordset> practiceRecords;
    QString startCriterion;
    int sequentialMode = 0;
    qint32 recordTotal = 0;
    int recordPosition = 0;
    QString screenTitle;
    qint16 highestNumber = 0;
    // The highest number belongs to the file it was read from, and so do the
    // running numbers the random pick draws among.
    QString highestNumberFile;
    std::optional<std::vector<int>> runningNumbers;
    // The menu items whose choice is in force, -1 for none; the check marks
    // show exactly these.
    int markedLevel = -1;
    int markedTopic = -1;
    int markedStart = -1;

    // Controls, made afresh at every load.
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
    QLabel* guessLabel = nullptr;              // hidden: the letter chosen
    QLabel* rightLetterLabel = nullptr;        // hidden: what the guess is compared with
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
    std::array<QAction*, 11> startingPointActions {};
};

} // namespace tq
