#pragma once

#include <memory>

#include "toolkit/screen.h"
#include "text/textid.h"

#include <QString>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tq {

class Announcer;

namespace progress {
class DueChart;
class ScoreChart;
} // namespace progress

struct History;
struct TestResult;
struct TopicFigures;
struct Totals;

// The Progress window: every stored test as a chart of scores with the
// average of the last five and as a table (the chart's text equivalent), the
// topics weakest first with Practise to work on one, and the totals.
class ProgressScreen : public Screen {
public:
    explicit ProgressScreen(AppContext& ctx);
    ~ProgressScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    // Window (progressscreen_build.cpp).
    QWidget* buildTotals();
    QWidget* buildChart();
    QWidget* buildTestsArea();
    QWidget* buildTopicsArea();
    QWidget* buildButtonRow();
    void buildMenus(QMainWindow* window);
    void applyProgressTexts();
    // The learner's memory (progressscreen_memory.cpp).
    QWidget* buildMemoryArea();
    void showMemory();

    // Figures and handlers (progressscreen.cpp).
    void showHistory(const History& history);
    void showEmptyHistory(TextId text);
    void showTotals(const Totals& totals);
    void showChart(const std::vector<double>& percents, const std::vector<double>& averages);
    void showTests(const std::vector<TestResult>& tests, const std::vector<double>& percents,
                   const std::vector<double>& averages);
    void showTopics(const std::vector<TopicFigures>& topics);
    std::optional<int> chosenTopicRow() const;
    void updatePractiseButton();
    void practiseChosenTopic();
    void leaveTo(const QString& screen);

    QString screenTitle;

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui {
        QWidget* historyArea = nullptr;           // everything but the empty-history sentence
        QLabel* emptyHistoryLabel = nullptr;
        QLabel* testsTakenLabel = nullptr;
        QLabel* itemsAnsweredLabel = nullptr;
        QLabel* daysInARowLabel = nullptr;
        progress::ScoreChart* scoreChart = nullptr;
        QLabel* testsHeadingLabel = nullptr;
        QTableWidget* testsTable = nullptr;
        QLabel* topicsHeadingLabel = nullptr;
        QTableWidget* topicsTable = nullptr;
        QLabel* practiseHintLabel = nullptr;
        QPushButton* practiseButton = nullptr;
        QPushButton* closeButton = nullptr;
        QWidget* memoryArea = nullptr;            // shown with or without tests taken
        QLabel* dueNowLabel = nullptr;
        QLabel* dueWeekLabel = nullptr;
        QLabel* learntLabel = nullptr;
        QLabel* inLearningLabel = nullptr;
        progress::DueChart* dueChart = nullptr;
        QLabel* nothingDueLabel = nullptr;
        Announcer* openingAnnouncer = nullptr;    // the totals, spoken as the window opens

        QMenu* tasksMenu = nullptr;
        QAction* mainMenuAction = nullptr;
        QAction* practiceAction = nullptr;
        QAction* testAction = nullptr;
        QAction* progressAction = nullptr;
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
