#pragma once

#include "toolkit/screen.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace tq {

class BoundSource;
class DbError;
class Recordset;

// The maintenance view of the item table: one item at a time in bound boxes, stepping,
// searching by a typed expression, New, Delete, topic keys and box fonts.
class DatabaseScreen : public Screen {
public:
    explicit DatabaseScreen(AppContext& ctx);
    ~DatabaseScreen() override;

protected:
    QWidget* build() override;
    void load() override;
    void unload() override;

private:
    void createControls(QWidget* central);
    void createLayout(QWidget* central);
    void createMenus(QMainWindow* window);
    void connectHandlers();
    void applyDatabaseTexts();

    // Handlers.
    void start();
    void stepFirst();
    void stepPrevious();
    void stepNext();
    void stepLast();
    void findFirst();
    void findNext();
    void newItem();
    void deleteItem();
    void chooseTopic(int k);
    void chooseFont();
    void leaveTo(const QString& target, bool hideReview);

    // Shared routines.
    void step(void (BoundSource::*move)(), bool (BoundSource::*atEnd)() const);
    void showTopicName();
    void restoreOrderIndex();
    void storePendingNew();
    void reportNoMatch();
    void showItemControls();
    void lockItemBoxes();
    void lockExplanationBox();
    // Runs a handler's record-set steps; a failing step ends it there. True
    // when every step ran.
    bool guarded(const std::function<void()>& steps);
    bool addNewOpen() const;

    // Screen state, reset at every load.
    QString screenTitle;
    std::unique_ptr<Recordset> itemTable;
    QString searchCriterion;
    bool newRecordPending = false;

    // Controls, made afresh by build() and gone at unload: no pointer to
    // one outlives its window.
    struct Ui {
        BoundSource* itemSource = nullptr;
        QLineEdit* numberBox = nullptr;
        QLineEdit* levelBox = nullptr;
        QPlainTextEdit* sentenceBox = nullptr;
        std::array<QLineEdit*, 4> fillerBoxes{};
        QLineEdit* solutionBox = nullptr;
        // Read-only in a file made before explanations existed, which has no place for one.
        QPlainTextEdit* explanationBox = nullptr;
        QLineEdit* answerBox = nullptr;
        // The topic keys are written through the topic menu only; their boxes never show.
        QLineEdit* topicGroupBox = nullptr;
        QLineEdit* topicKeyBox = nullptr;
        QLabel* numberDotLabel = nullptr;
        QLabel* levelCaptionLabel = nullptr;
        QLabel* topicCaptionLabel = nullptr;
        QLabel* topicLabel = nullptr;
        std::array<QLabel*, 4> letterLabels{};
        QLabel* solutionCaptionLabel = nullptr;
        QLabel* explanationCaptionLabel = nullptr;
        QLabel* topicGroupCaptionLabel = nullptr;
        QLabel* topicKeyCaptionLabel = nullptr;
        QPushButton* startButton = nullptr;
        QPushButton* firstButton = nullptr;
        QPushButton* previousButton = nullptr;
        QPushButton* nextButton = nullptr;
        QPushButton* lastButton = nullptr;
        QPushButton* findFirstButton = nullptr;
        QPushButton* findNextButton = nullptr;
        QPushButton* newButton = nullptr;
        QPushButton* deleteButton = nullptr;
        QPushButton* closeButton = nullptr;
        QPushButton* randomButton = nullptr;     // never shown, no action
        QPushButton* cancelButton = nullptr;     // never shown, no action
        QMenu* tasksMenu = nullptr;
        QAction* mainMenuAction = nullptr;
        QAction* databaseAction = nullptr;
        QAction* practiceAction = nullptr;
        QAction* testAction = nullptr;
        QMenu* optionsMenu = nullptr;
        QAction* fontsAction = nullptr;
        QMenu* topicMenu = nullptr;
        std::array<QAction*, 23> topicActions{};
    };
    std::unique_ptr<Ui> ui;
};

} // namespace tq
