#include "mainmenuscreen.h"

#include "interchangerules.h"
#include "mainmenurules.h"
#include "toolkit/appcontext.h"
#include "toolkit/fileproblem.h"
#include "data/database.h"
#include "data/dberror.h"

#include <QFileInfo>

namespace tq {

using namespace shell;

namespace {

void tell(AppContext& ctx, QWidget* window, const Summary& summary)
{
    ctx.services.messageBox(window, summary.text, summary.style, ctx.text(TextId::ProgramName));
}

// A database file that does not open is told as such; any other failure on it
// (a write the file refuses, an engine error) as `failed`: the import's items
// were not added, or the export's not read.
void tellDatabaseProblem(AppContext& ctx, QWidget* window, const DbError& error, TextId failed)
{
    if (fileProblem(error) || error.kind() == DbError::Kind::Open)
        tellOpenFailure(ctx, window, ctx.text(TextId::ProgramName), error, ctx.state.databasePath, Exclamation);
    else
        tell(ctx, window, {ctx.text(failed), Exclamation});
}

} // namespace

// Adds a file's items to the database in use: all of them or, when a line is
// refused, none, so that a mended file can simply be imported again.
void MainMenuScreen::importItems()
{
    const QString title = dialogTitle(ctx.text(TextId::ImportItemsAction));
    const std::optional<FileChoice> choice =
        ctx.services.openFileDialog(window(), title, importFileTypes(ctx.state.langBase));
    if (!choice)
        return;
    interchange::ImportOptions options;
    options.format = importFormat(choice->fileType);
    const std::optional<int> topic = ctx.services.choiceBox(window(), ctx.text(TextId::ImportTopicPrompt), title,
                                                            importTopicChoices(ctx.state.langBase), 0);
    if (!topic)
        return;
    options.topic = importTopic(*topic);
    RandomSource& random = ctx.services.random();
    try {
        auto db = Database::open(ctx.state.databasePath);
        const interchange::ImportReport report =
            interchange::importFile(*db, choice->path, options, [&random] { return random.draw(); });
        tell(ctx, window(), importSummary(report, QFileInfo(choice->path).fileName(), ctx.state.langBase));
    } catch (const DbError& error) {
        tellDatabaseProblem(ctx, window(), error, TextId::ItemsNotAdded);
    }
}

void MainMenuScreen::exportItems()
{
    const QString suggestedName = QFileInfo(ctx.state.databasePath).completeBaseName() + QStringLiteral(".gift");
    const std::optional<FileChoice> choice = ctx.services.saveFileDialog(
        window(), dialogTitle(ctx.text(TextId::ExportItemsAction)), suggestedName, exportFileTypes(ctx.state.langBase));
    if (!choice)
        return;
    try {
        auto db = Database::openReadOnly(ctx.state.databasePath);
        tell(ctx, window(),
             exportSummary(interchange::exportItems(*db, choice->path, exportFormat(choice->fileType, choice->path)),
                           ctx.state.langBase));
    } catch (const DbError& error) {
        tellDatabaseProblem(ctx, window(), error, TextId::ItemsNotRead);
    }
}

} // namespace tq
