/*
 * Handles the Learner menu and shows who is learning. Learners are listed from ctx.dataFolder.
 * becomeLearner moves ctx.folder, the learner state, the database path and the item source over to
 * the chosen learner, then refreshes the label, the menu and the due count. Add, rename, remove
 * and restore each call the free function of the same name in tq and pass its LearnerChange to
 * learnerChanged, which tells any problem and returns whether the change was done. handIn writes
 * the current learner's hand-in file to a path the user chooses.
 */
#include "mainmenuscreen.h"

#include "interchangerules.h"
#include "shell/datafolder.h"
#include "toolkit/appcontext.h"
#include "toolkit/boundsource.h"
#include "data/dberror.h"
#include "data/questionstore.h"
#include "results/handin.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>

namespace tq {

using namespace shell;

namespace {

// The names are kept in list order, so an index chosen in a choice box maps straight back to
// learners[index].
QStringList namesOf(const std::vector<Learner>& learners)
{
    QStringList names;
    for (const Learner& learner : learners)
        names << learner.name;
    return names;
}

// Gives 0 when the id is not found, or when the list is empty, so the choice box then starts on
// its first item.
int indexOf(const std::vector<Learner>& learners, const QString& id)
{
    for (std::size_t i = 0; i < learners.size(); ++i)
        if (learners[i].id == id)
            return int(i);
    return 0;
}

} // namespace

// Without a learners' folder the program keeps one record, as it always
// did, and the menu offers nothing about learners.
void MainMenuScreen::showLearner()
{
    const bool learners = !ctx.dataFolder.isEmpty();
    ui->learnerLabel->setVisible(learners);
    ui->learnerMenu->menuAction()->setVisible(learners);
    // The caption is set even while it is hidden, so it is already right when a learners' folder
    // appears.
    ui->learnerLabel->setText(ctx.text(TextId::LearnerCaption) + QLatin1Char(' ') + ctx.state.learnerName);
    if (!learners)
        return;
    // With a single listed learner, switching and removing are both disabled.
    const bool others = listLearners(ctx.dataFolder).size() > 1;
    ui->switchLearnerAction->setEnabled(others);
    // The program always has someone learning: the last learner stays.
    ui->removeLearnerAction->setEnabled(others);
    ui->restoreLearnerAction->setEnabled(!listRemovedLearners(ctx.dataFolder).empty());
}

// Everything the menu and the tasks read follows ctx.folder, so the new
// learner's banks, failed items and results are the only ones in reach.
void MainMenuScreen::becomeLearner(const Learner& learner)
{
    // ctx.folder must be set before databasePath is built from it below. Otherwise the path would
    // point into the previous learner's folder.
    ctx.folder = learner.folder;
    ctx.state.learnerId = learner.id;
    ctx.state.learnerName = learner.name;
    setActiveLearner(ctx.dataFolder, learner.id);
    RandomSource& random = ctx.services.random();
    // Each update's notice is shown only after the label, menu and due count are refreshed. An
    // update with an empty notice is skipped.
    const std::vector<CopyUpdate> updates =
        updateLearnerBanks(ctx.dataFolder, learner, [&random] { return random.draw(); });
    ctx.state.databasePath = ctx.folder + databaseSlot(ctx.state.databaseSlot).fileName;
    ui->itemSource->setDatabaseName(ctx.state.databasePath);
    showLearner();
    showDueCount();
    for (const CopyUpdate& update : updates)
        if (const QString notice = copyUpdateNotice(update, ctx.state.langBase); !notice.isEmpty())
            ctx.services.messageBox(window(), notice, Information, ctx.text(TextId::ProgramName));
}

// Done returns true and shows no message. Every other result shows its problem and returns false,
// so callers go on only when the change was made.
bool MainMenuScreen::learnerChanged(LearnerChange change, const QString& name)
{
    QString problem;
    switch (change) {
    case LearnerChange::Done:
        return true;
    case LearnerChange::NameInvalid:
        problem = ctx.text(TextId::LearnerNameInvalid);
        break;
    case LearnerChange::NameTaken:
        problem = ctx.text(TextId::LearnerNameTaken).arg(name.trimmed());
        break;
    case LearnerChange::FolderProblem:
        problem = ctx.text(TextId::LearnersFolderUnchanged).arg(QDir::toNativeSeparators(learnersFolder(ctx.dataFolder)));
        break;
    }
    ctx.services.messageBox(window(), problem, Exclamation, ctx.text(TextId::ProgramName));
    return false;
}

void MainMenuScreen::switchLearner()
{
    const std::vector<Learner> learners = listLearners(ctx.dataFolder);
    const std::optional<int> chosen =
        ctx.services.choiceBox(window(), ctx.text(TextId::SwitchLearnerPrompt),
                               dialogTitle(ctx.text(TextId::SwitchLearnerAction)), namesOf(learners),
                               indexOf(learners, ctx.state.learnerId));
    // The chosen index is checked against the list. Picking the learner who is already current
    // changes nothing.
    if (chosen && *chosen >= 0 && std::size_t(*chosen) < learners.size()
        && learners[std::size_t(*chosen)].id != ctx.state.learnerId)
        becomeLearner(learners[std::size_t(*chosen)]);
}

void MainMenuScreen::addLearner()
{
    const QString name = ctx.services.inputBox(window(), ctx.text(TextId::NewLearnerPrompt),
                                               dialogTitle(ctx.text(TextId::AddLearnerAction)), QString());
    // An empty answer does nothing.
    if (name.isEmpty())
        return;
    Learner made;
    // tq:: calls the free function rather than this member. made is filled by that call, and it is
    // used only when the result is Done.
    if (learnerChanged(tq::addLearner(ctx.dataFolder, name, &made), name))
        becomeLearner(made);
}

void MainMenuScreen::renameLearner()
{
    const QString name =
        ctx.services.inputBox(window(), ctx.text(TextId::RenameLearnerPrompt).arg(ctx.state.learnerName),
                              dialogTitle(ctx.text(TextId::RenameLearnerAction)), ctx.state.learnerName);
    if (name.isEmpty() || !learnerChanged(tq::renameLearner(ctx.dataFolder, ctx.state.learnerId, name), name))
        return;
    // The state takes the name through learnerName rather than the raw input.
    ctx.state.learnerName = learnerName(name);
    showLearner();
}

// Asks twice, the second time with "keep" offered first, so that Enter
// alone never removes anyone.
void MainMenuScreen::removeLearner()
{
    const QString title = dialogTitle(ctx.text(TextId::RemoveLearnerAction));
    const std::vector<Learner> learners = listLearners(ctx.dataFolder);
    const std::optional<int> chosen = ctx.services.choiceBox(window(), ctx.text(TextId::RemoveLearnerPrompt), title,
                                                             namesOf(learners), indexOf(learners, ctx.state.learnerId));
    // With fewer than two learners nothing is removed, so someone is always learning.
    if (!chosen || *chosen < 0 || std::size_t(*chosen) >= learners.size() || learners.size() < 2)
        return;
    const Learner removed = learners[std::size_t(*chosen)];
    const QString keptIn = QDir::toNativeSeparators(removedLearnersFolder(ctx.dataFolder) + removed.id);
    // Choice 0 is keep and is the default; choice 1 is remove. The check sure != 1 below also
    // covers a cancelled box.
    const std::optional<int> sure = ctx.services.choiceBox(
        window(), ctx.text(TextId::RemoveLearnerConfirm).arg(removed.name, keptIn), title,
        {ctx.text(TextId::KeepLearnerChoice).arg(removed.name), ctx.text(TextId::RemoveLearnerChoice).arg(removed.name)},
        0);
    if (sure != 1 || !learnerChanged(tq::removeLearner(ctx.dataFolder, removed.id), removed.name))
        return;
    // Removing the current learner switches to the first learner still listed. Removing anyone
    // else only refreshes the menu.
    if (removed.id == ctx.state.learnerId)
        becomeLearner(listLearners(ctx.dataFolder).front());
    else
        showLearner();
}

void MainMenuScreen::restoreLearner()
{
    const std::vector<Learner> removed = listRemovedLearners(ctx.dataFolder);
    const std::optional<int> chosen =
        ctx.services.choiceBox(window(), ctx.text(TextId::RestoreLearnerPrompt),
                               dialogTitle(ctx.text(TextId::RestoreLearnerAction)), namesOf(removed), 0);
    if (!chosen || *chosen < 0 || std::size_t(*chosen) >= removed.size())
        return;
    const Learner& learner = removed[std::size_t(*chosen)];
    // A restored learner is not made current; only the menu is refreshed.
    if (learnerChanged(tq::restoreLearner(ctx.dataFolder, learner.id), learner.name))
        showLearner();
}

void MainMenuScreen::handIn()
{
    // The hand-in describes the current learner, built from the state and ctx.folder.
    const Learner learner{ctx.state.learnerId, ctx.state.learnerName, ctx.folder};
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(handInFileName(learner.name, ctx.services.now().date()));
    const std::optional<FileChoice> choice = ctx.services.saveFileDialog(
        window(), dialogTitle(ctx.text(TextId::HandInAction)), suggested,
        {FileType{ctx.text(TextId::HandInFileType), {QLatin1String(kHandInExtension)}}});
    // An empty path is treated like a cancelled dialog.
    if (!choice || choice->path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(choice->path);
    try {
        writeHandIn(learner, choice->path, ctx.services.now());
        ctx.services.messageBox(window(), ctx.text(TextId::HandInDone).arg(shown), Information,
                                ctx.text(TextId::ProgramName));
    } catch (const DbError&) {
        ctx.services.messageBox(window(), ctx.text(TextId::HandInFailed).arg(shown), Exclamation,
                                ctx.text(TextId::ProgramName));
    }
}

} // namespace tq
