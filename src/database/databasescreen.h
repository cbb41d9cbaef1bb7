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

// The maintenance view of test1: one item at a time in bound boxes, stepping,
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
    // Runs a handler's record-set steps; a failing step ends it there.
    void guarded(const std::function<void()>& steps);
    void onFailure(const DbError& error);
    bool addNewOpen() const;

    // Screen state, reset at every load.
    QString screenTitle;
    std::unique_ptr<Recordset> itemTable;
    QString searchCriterion;
    bool newRecordPending = false;

    // Controls, made afresh by build().
    BoundSource* Data1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command13 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPlainTextEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QMenu* mnuTasks = nullptr;
    QAction* mnuTetraquiz = nullptr;
    QAction* mnuDatabase = nullptr;
    QAction* mnuPractice = nullptr;
    QAction* mnuTest = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuFonts = nullptr;
    QMenu* mnutopic = nullptr;
    std::array<QAction*, 23> mnutopicItem{};
};

} // namespace tq
