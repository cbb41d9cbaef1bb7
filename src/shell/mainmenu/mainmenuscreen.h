#pragma once

#include "toolkit/screen.h"

#include <QWidget>

namespace tq {

class BoundSource;

// The main menu, the hub: task, database and working language, How-to and
// About, the sentence-order shuffle, and the end of the program.
class MainMenuScreen : public Screen {
public:
    explicit MainMenuScreen(AppContext& ctx);

protected:
    QWidget* build() override;
    void load() override;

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
    QWidget* buildChoiceFrame(QWidget* parent);
    void buildMenus(QWidget* window);
    void applyMainMenuTexts();
    void clearDatabaseChecks();
    void clearLanguageChecks();
    void checkItemsInForce();
    bool reshuffle(BoundSource& itemSource);
    template <class T> T* control(const QString& objectName) const
    {
        return window()->findChild<T*>(objectName);
    }
    template <class T> T* control(const char* objectName) const
    {
        return control<T>(QString::fromLatin1(objectName));
    }
};

} // namespace tq
