#include "mainmenuscreen.h"

#include "mainmenurules.h"
#include "toolkit/appcontext.h"
#include "toolkit/windowutil.h"
#include "data/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/shuffle.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace tq {

using namespace shell;

MainMenuScreen::MainMenuScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("MainMenu")) {}

void MainMenuScreen::load()
{
    QWidget* w = window();
    centreOnScreen(w);
    keepOnTop(w, true);
    control<QRadioButton>("practice")->setChecked(true);
    applyMainMenuTexts();

    const DatabaseSlot& slot = databaseSlot(ctx.state.databaseSlot);
    control<QLabel>("Label2")->setText(slot.loadLabel);
    ctx.state.databasePath = ctx.folder + slot.fileName;
    control<BoundSource>("Data1")->setDatabaseName(ctx.state.databasePath);
    checkItemsInForce();

    setMousePointer(w, 0);
    ctx.screens.unload(QStringLiteral("Language"));
}

void MainMenuScreen::applyMainMenuTexts()
{
    control<QLabel>("activities")->setText(ctx.text(60));
    control<QRadioButton>("practice")->setText(ctx.text(31));
    control<QRadioButton>("test")->setText(ctx.text(32));
    control<QRadioButton>("database")->setText(ctx.text(33));
    control<QLabel>("change")->setText(ctx.text(74));
    control<QPushButton>("ok")->setText(ctx.text(0));
    control<QPushButton>("Exi")->setText(ctx.text(1));
    control<QMenu>("mnuhelp")->setTitle(ctx.text(25));
    control<QMenu>("mnuworklang")->setTitle(ctx.text(28));
    control<QAction>("mnuhow")->setText(ctx.text(29));
    control<QAction>("mnuabout")->setText(ctx.text(30));
    control<QMenu>("mnudatabases")->setTitle(ctx.text(33));
}

// The marks show what is in force: the slot chosen (0 counts as 1) and the
// working language, whichever way it was chosen.
void MainMenuScreen::checkItemsInForce()
{
    clearDatabaseChecks();
    control<QAction>(itemName("data", menuItemForSlot(ctx.state.databaseSlot)))
        ->setChecked(true);
    clearLanguageChecks();
    const int language = menuItemForLangBase(ctx.state.langBase);
    if (language >= 0)
        control<QAction>(itemName("worklang", language))->setChecked(true);
}

void MainMenuScreen::clearDatabaseChecks()
{
    for (int i = 0; i < 4; ++i)
        control<QAction>(itemName("data", i))->setChecked(false);
}

void MainMenuScreen::clearLanguageChecks()
{
    for (int i = 0; i < 4; ++i)
        control<QAction>(itemName("worklang", i))->setChecked(false);
}

void MainMenuScreen::onOk()
{
    const char* target = control<QRadioButton>("practice")->isChecked() ? "Practice"
                         : control<QRadioButton>("test")->isChecked()     ? "Test"
                                                                          : "Database";
    // A task screen that is not part of this build leaves the learner here
    // rather than on an empty background.
    if (!ctx.screens.find(QString::fromLatin1(target)))
        return;
    ctx.screens.show(QString::fromLatin1(target));
    ctx.screens.unload(name());
}

void MainMenuScreen::onExi()
{
    ctx.screens.end();
}

void MainMenuScreen::onData(int item)
{
    clearDatabaseChecks();
    const DatabaseSlot& slot = databaseList()[item];
    ctx.state.databasePath = ctx.folder + slot.fileName;
    ctx.state.databaseSlot = qint16(slot.slot);
    control<BoundSource>("Data1")->setDatabaseName(ctx.state.databasePath);
    control<QLabel>("Label2")->setText(slot.menuLabel);
    control<QAction>(itemName("data", item))->setChecked(true);
}

void MainMenuScreen::onWorklang(int item)
{
    clearLanguageChecks();
    ctx.state.langBase = langBaseForMenuItem(item);
    control<QAction>(itemName("worklang", item))->setChecked(true);
    applyMainMenuTexts();
}

void MainMenuScreen::onHow()
{
    ctx.screens.show(QStringLiteral("HowTo"));
}

void MainMenuScreen::onAbout()
{
    ctx.state.aboutShown = true;
    ctx.screens.show(QStringLiteral("About"));
    const Screen* about = ctx.screens.find(QStringLiteral("About"));
    if (!about || !about->window())
        return;
    about->window()->findChild<QPushButton*>(QStringLiteral("Command1"))->setVisible(true);
    about->window()->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
}

void MainMenuScreen::onChange()
{
    auto* data = control<BoundSource>("Data1");
    const bool changed = reshuffle(*data);
    control<QLabel>("change")->setText(changed ? shuffleDoneSentence() : shuffleFailedSentence());
}

// Reopens Data1 on the file in force and rewrites every sorrend2 in one
// transaction; false leaves the file as it was.
bool MainMenuScreen::reshuffle(BoundSource& data)
{
    try {
        data.refresh();
    } catch (const DbError& error) {
        if (error.kind() == DbError::Kind::Open)
            ctx.services.messageBox(window(), ctx.text(openProblemText(data.databaseName())),
                                    Exclamation, ctx.text(65));
        return false;
    }
    try {
        RandomSource& random = ctx.services.random();
        const bool changed = shuffleOrder(*data.recordset(), [&random] {
            random.reseed();
            return random.draw();
        });
        data.refresh();
        return changed;
    } catch (const DbError&) {
        return false;
    }
}

} // namespace tq
