/*
 * Turns a DbError into what the learner is told about the database file, and shows it.
 * fileProblem() is the one classification that every other function here starts from.
 * openFailureText() and openFailureMessage() add the missing-file and foreign-file cases for
 * opening. tellFileProblem(), tellOpenFailure() and runStep() show the result in a message box
 * through the context's services.
 */
#include "fileproblem.h"

#include "appcontext.h"
#include "data/dberror.h"

#include <QDir>
#include <QFileInfo>

namespace tq {

std::optional<FileProblem> fileProblem(const DbError& error)
{
    switch (error.kind()) {
    case DbError::Kind::Damaged: return FileProblem{TextId::DatabaseDamaged, Stop};
    case DbError::Kind::Busy: return FileProblem{TextId::DatabaseInUse, Exclamation};
    // Any other kind gives no problem, and callers fall back to their own answer.
    default: return std::nullopt;
    }
}

TextId openFailureText(const DbError& error, const QString& path)
{
    if (const auto problem = fileProblem(error))
        return problem->text;
    const QFileInfo file(path);
    // Example: a path that names a readable regular file that still failed to open gives
    // NotAQuestionDatabase; a folder, an absent path or an unreadable file gives DatabaseMissing.
    return file.isFile() && file.isReadable() ? TextId::NotAQuestionDatabase : TextId::DatabaseMissing;
}

QString openFailureMessage(const AppContext& ctx, const DbError& error, const QString& path)
{
    const TextId text = openFailureText(error, path);
    if (text != TextId::DatabaseMissing)
        return ctx.text(text);
    const QFileInfo file(path);
    // The missing-file text takes two arguments: the file name first, then its absolute folder in
    // the platform's own separators.
    return ctx.text(TextId::DatabaseFileMissing)
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

bool tellFileProblem(AppContext& ctx, QWidget* parent, const QString& title, const DbError& error)
{
    const auto problem = fileProblem(error);
    if (problem)
        ctx.services.messageBox(parent, ctx.text(problem->text), problem->style, title);
    return problem.has_value();
}

void tellOpenFailure(AppContext& ctx, QWidget* parent, const QString& title, const DbError& error,
                     const QString& path, int style)
{
    const auto problem = fileProblem(error);
    // A damaged or locked file keeps its own box style; only other failures use the caller's
    // style.
    ctx.services.messageBox(parent, openFailureMessage(ctx, error, path), problem ? problem->style : style, title);
}

bool runStep(const std::function<void()>& steps, const TellFileProblem& tell, const StepFailure& onFailure)
{
    // Only DbError is caught here; any other exception passes on to the caller. tell runs before
    // onFailure, so the screen's own answer comes after any box already shown.
    try {
        steps();
        return true;
    } catch (const DbError& error) {
        const auto problem = fileProblem(error);
        if (problem)
            tell(*problem);
        if (onFailure)
            onFailure(error, problem.has_value());
        return false;
    }
}

bool runStep(AppContext& ctx, QWidget* parent, const QString& title, const std::function<void()>& steps,
             const StepFailure& onFailure)
{
    // The lambda captures by reference and is used only within the runStep call below.
    const auto tell = [&](const FileProblem& problem) {
        ctx.services.messageBox(parent, ctx.text(problem.text), problem.style, title);
    };
    return runStep(steps, tell, onFailure);
}

} // namespace tq
