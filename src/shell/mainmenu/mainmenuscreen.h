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
    void onOk();
    void onExi();
    void onData(int item);
    void onWorklang(int item);
    void onHow();
    void onAbout();
    void onChange();        // the shuffle link
    QWidget* buildFrame(QWidget* parent);
    void buildMenus(QWidget* window);
    void applyMainMenuTexts();
    void clearDatabaseChecks();
    void clearLanguageChecks();
    void checkItemsInForce();
    bool reshuffle(BoundSource& data);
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
