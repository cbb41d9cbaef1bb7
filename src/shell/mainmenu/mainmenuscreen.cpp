#include "mainmenuscreen.h"

#include "duecount.h"
#include "mainmenurules.h"
#include "shell/startnotices.h"
#include "toolkit/appcontext.h"
#include "toolkit/fileproblem.h"
#include "toolkit/windowutil.h"
#include "toolkit/boundsource.h"
#include "toolkit/clicklabel.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/shuffle.h"
#include "results/resultsstore.h"
#include "results/schedule.h"
#include "text/accesskey.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace tq {

using namespace shell;

MainMenuScreen::MainMenuScreen(AppContext& ctx) : Screen(ctx, QStringLiteral("MainMenu")) {}

MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::load()
{
    QWidget* w = window();
    centreOnScreen(w);
    keepOnTop(w, true);
    ui->practiceOption->setChecked(true);
    showFocusFrameFromStart(w);
    applyMainMenuTexts();

    const DatabaseSlot& slot = databaseSlot(ctx.state.databaseSlot);
    ctx.state.databasePath = ctx.folder + slot.fileName;
    ui->itemSource->setDatabaseName(ctx.state.databasePath);
    checkItemsInForce();
    showLearner();
    showDueCount();

    setMousePointer(w, 0);
    ctx.screens.unload(QStringLiteral("Language"));
}

// What start-up left to tell waits until the menu stands on screen, so that
// the box opens above it (and above the splash), never underneath.
void MainMenuScreen::shown()
{
    tellStartNotices(ctx, window());
    // Started with --class: the report opens over the menu, once.
    if (std::exchange(ctx.state.classReportAsked, false))
        openClassResults();
}

void MainMenuScreen::openClassResults()
{
    if (ctx.state.classReportFiles.isEmpty()) {
        const auto files = ctx.services.openFilesDialog(
            window(), withoutAccessKey(ctx.text(TextId::ClassResultsAction)).remove(QStringLiteral("...")),
            {FileType{ctx.text(TextId::HandInFileType), {QStringLiteral("tqresults")}}});
        if (!files)
            return;
        ctx.state.classReportFiles = *files;
    }
    ctx.screens.show(QStringLiteral("Class"));
}

void MainMenuScreen::unload() { ui.reset(); }

void MainMenuScreen::applyMainMenuTexts()
{
    ui->databaseHeadingLabel->setText(ctx.text(TextId::SelectedDatabaseCaption));
    ui->tasksLabel->setText(ctx.text(TextId::TasksCaption));
    ui->practiceOption->setText(ctx.text(TextId::PracticeTask));
    ui->testOption->setText(ctx.text(TextId::TestTask));
    ui->reviewOption->setText(ctx.text(TextId::ReviewTask));
    ui->progressOption->setText(ctx.text(TextId::ProgressTask));
    ui->databaseOption->setText(ctx.text(TextId::DatabaseTask));
    ui->shuffleLink->setText(ctx.text(TextId::ShuffleLink));
    ui->openTaskButton->setText(ctx.text(TextId::OkButton));
    ui->exitButton->setText(ctx.text(TextId::ExitButton));
    ui->helpMenu->setTitle(ctx.text(TextId::HelpMenu));
    ui->workingLanguageMenu->setTitle(ctx.text(TextId::WorkingLanguageMenu));
    // After a tab the menu shows the key that opens the same window.
    // F1 shows beside the item as its shortcut, not inside its name; the
    // program's own key router answers F1 in every window, so the item's
    // shortcut is only for show there.
    ui->howToAction->setText(ctx.text(TextId::HowToAction));
    ui->howToAction->setShortcut(QKeySequence(Qt::Key_F1));
    ui->howToAction->setShortcutContext(Qt::WidgetShortcut);
    ui->aboutAction->setText(ctx.text(TextId::AboutAction));
    applySettingsMenuTexts(ui->settingsMenus, ctx);
    ui->databaseMenu->setTitle(ctx.text(TextId::DatabaseTask));
    ui->importItemsAction->setText(ctx.text(TextId::ImportItemsAction));
    ui->exportItemsAction->setText(ctx.text(TextId::ExportItemsAction));
    for (int i = 0; i < 4; ++i)
        ui->databaseFileActions[std::size_t(i)]->setText(bankMenuItemText(i, ctx.state.langBase));
    ui->selectedDatabaseLabel->setText(
        bankShownName(menuItemForSlot(ctx.state.databaseSlot), ctx.state.langBase, false));
    ui->classResultsAction->setText(ctx.text(TextId::ClassResultsAction));
    ui->learnerLabel->setText(ctx.text(TextId::LearnerCaption) + QLatin1Char(' ') + ctx.state.learnerName);
    ui->learnerMenu->setTitle(ctx.text(TextId::LearnerMenu));
    ui->switchLearnerAction->setText(ctx.text(TextId::SwitchLearnerAction));
    ui->addLearnerAction->setText(ctx.text(TextId::AddLearnerAction));
    ui->renameLearnerAction->setText(ctx.text(TextId::RenameLearnerAction));
    ui->removeLearnerAction->setText(ctx.text(TextId::RemoveLearnerAction));
    ui->restoreLearnerAction->setText(ctx.text(TextId::RestoreLearnerAction));
    ui->handInAction->setText(ctx.text(TextId::HandInAction));
}

// The marks show what is in force: the slot chosen (0 counts as 1) and the
// working language, whichever way it was chosen.
void MainMenuScreen::checkItemsInForce()
{
    clearDatabaseChecks();
    ui->databaseFileActions[std::size_t(menuItemForSlot(ctx.state.databaseSlot))]->setChecked(true);
    clearLanguageChecks();
    const int language = menuItemForLangBase(ctx.state.langBase);
    if (language >= 0)
        ui->workingLanguageActions[std::size_t(language)]->setChecked(true);
}

void MainMenuScreen::clearDatabaseChecks()
{
    for (QAction* action : ui->databaseFileActions)
        action->setChecked(false);
}

void MainMenuScreen::clearLanguageChecks()
{
    for (QAction* action : ui->workingLanguageActions)
        action->setChecked(false);
}

// Counted afresh at every opening of the menu, so that it follows each answer
// given in the tasks; a results file that cannot be read shows no count.
void MainMenuScreen::showDueCount()
{
    QLabel* label = ui->dueCountLabel;
    const std::optional<int> due =
        dueItemCount(resultsStorePath(ctx.folder), ctx.state.databasePath, ctx.services.now());
    label->setVisible(due.has_value());
    label->setText(due ? dueCountSentence(*due, ctx.state.langBase) : QString());
}

// The Review task opens only with something due; otherwise it says why.
bool MainMenuScreen::reviewReady()
{
    const std::optional<int> due =
        dueItemCount(resultsStorePath(ctx.folder), ctx.state.databasePath, ctx.services.now());
    if (due && *due > 0)
        return true;
    ctx.services.messageBox(window(), ctx.text(due ? TextId::NothingDueNow : TextId::ResultsUnreadable),
                            due ? Information : Exclamation, withoutAccessKey(ctx.text(TextId::ReviewTask)));
    return false;
}

void MainMenuScreen::openChosenTask()
{
    const bool review = ui->reviewOption->isChecked();
    if (review && !reviewReady())
        return;
    const char* target = ui->practiceOption->isChecked()   ? "Practice"
                         : ui->testOption->isChecked()     ? "Test"
                         : review                          ? "DueReview"
                         : ui->progressOption->isChecked() ? "Progress"
                                                           : "Database";
    // A task screen that is not part of this build leaves the learner here
    // rather than on an empty background.
    if (!ctx.screens.find(QString::fromLatin1(target)))
        return;
    // A help screen left open would outlive the menu, and About's OK would
    // bring the menu back beside the task screen.
    ctx.screens.unload(QStringLiteral("About"));
    ctx.screens.unload(QStringLiteral("HowTo"));
    ctx.screens.show(QString::fromLatin1(target));
    // A task that found nothing to show closed itself again: the learner stays here.
    if (const Screen* task = ctx.screens.find(QString::fromLatin1(target)); task && task->isLoaded())
        ctx.screens.unload(name());
}

void MainMenuScreen::endProgram()
{
    ctx.screens.end();
}

void MainMenuScreen::chooseDatabase(int item)
{
    clearDatabaseChecks();
    const DatabaseSlot& slot = databaseList()[item];
    ctx.state.databasePath = ctx.folder + slot.fileName;
    ctx.state.databaseSlot = qint16(slot.slot);
    ui->itemSource->setDatabaseName(ctx.state.databasePath);
    ui->selectedDatabaseLabel->setText(bankShownName(item, ctx.state.langBase, true));
    ui->databaseFileActions[std::size_t(item)]->setChecked(true);
    showDueCount();
}

void MainMenuScreen::chooseWorkingLanguage(int item)
{
    clearLanguageChecks();
    ctx.state.langBase = langBaseForMenuItem(item);
    ui->workingLanguageActions[std::size_t(item)]->setChecked(true);
    applyMainMenuTexts();
    showDueCount();
    // An open How-to is made anew, so that it speaks the new language too.
    const QString howTo = QStringLiteral("HowTo");
    if (const Screen* help = ctx.screens.find(howTo); help && help->isLoaded()) {
        ctx.screens.unload(howTo);
        ctx.screens.show(howTo);
    }
}

void MainMenuScreen::openHowTo()
{
    ctx.screens.show(QStringLiteral("HowTo"));
}

void MainMenuScreen::openAbout()
{
    ctx.state.aboutShown = true;
    ctx.state.aboutBoxRequest = true;
    ctx.screens.show(QStringLiteral("About"));
    // An About already open (the request not taken) is left as it is.
    ctx.state.aboutBoxRequest = false;
}

void MainMenuScreen::shuffleSentences()
{
    const bool changed = reshuffle(*ui->itemSource);
    ui->shuffleLink->setText(ctx.text(changed ? TextId::ShuffleDone : TextId::ShuffleFailed));
    // The link took the focus with its click; Enter means OK here as everywhere on the menu.
    ui->openTaskButton->setFocus();
}

// Reopens the item source on the file in force and rewrites every order key
// in one transaction; false leaves the file as it was.
bool MainMenuScreen::reshuffle(BoundSource& itemSource)
{
    try {
        itemSource.refresh();
    } catch (const DbError& error) {
        if (fileProblem(error) || error.kind() == DbError::Kind::Open)
            tellOpenFailure(ctx, window(), ctx.text(TextId::ProgramName), error, itemSource.databaseName(),
                            Exclamation);
        return false;
    }
    bool changed = false;
    runStep(ctx, window(), ctx.text(TextId::ProgramName), [&] {
        RandomSource& random = ctx.services.random();
        const bool shuffled = shuffleOrder(*itemSource.recordset(), [&random] {
            random.reseed();
            return random.draw();
        });
        itemSource.refresh();
        changed = shuffled;
    });
    return changed;
}

} // namespace tq
