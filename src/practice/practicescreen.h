#pragma once

#include "toolkit/screen.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace tq {

class ClickLabel;
class Database;
class Recordset;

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

private:
    // Window construction (practicescreen_build.cpp).
    QWidget* buildItemArea();
    QWidget* buildAnswerArea();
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

    // The current selection; an empty one is held as none, and every step on
    // it fails like a step on an empty set.
    Recordset& records() const;
    bool recordsBof() const;
    bool recordsEof() const;
    void message(int text, int style);
    // Runs record-set steps; a failing step ends them there, silently.
    static bool guarded(const std::function<void()>& steps);
    std::array<QRadioButton*, 4> answerButtons() const;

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
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QFrame* Frame3D1 = nullptr;
    QButtonGroup* answerGroup = nullptr;
    QRadioButton* Option3D1 = nullptr;
    QRadioButton* Option3D2 = nullptr;
    QRadioButton* Option3D3 = nullptr;
    QRadioButton* Option3D4 = nullptr;
    QRadioButton* Option3D5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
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
    ClickLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    ClickLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label32 = nullptr;

    QMenu* mnuTasks = nullptr;
    QMenu* mnuSettings = nullptr;
    QMenu* mnuParameters = nullptr;
    QMenu* mnuNumber = nullptr;
    QMenu* mnuDelay = nullptr;
    QMenu* mnuLevel = nullptr;
    QMenu* mnuTopic = nullptr;
    QMenu* mnustart = nullptr;
    QAction* mnuTetraquiz = nullptr;
    QAction* mnuDatabase = nullptr;
    QAction* mnuPractice = nullptr;
    QAction* mnuTest = nullptr;
    std::array<QAction*, 4> mnuNivelItem {};
    std::array<QAction*, 23> mnuTopicItem {};
    std::array<QAction*, 11> beg {};
};

} // namespace tq
