#pragma once

#include "text/textid.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tq {

class DbError;
struct AppContext;

// What to tell the learner when the file itself stops a step: DatabaseDamaged
// in a stop box for a damaged file, DatabaseInUse in an exclamation box for
// one that another program keeps locked. None for any other failure, which
// each screen answers in its own way.
struct FileProblem {
    TextId text;
    int style;
};
std::optional<FileProblem> fileProblem(const DbError& error);

// The text for a database file that did not open: fileProblem()'s as above,
// else DatabaseMissing when it is missing or unreadable, NotAQuestionDatabase
// when it is some other kind of file (a foreign SQLite file, a missing field,
// a trigger on its tables).
TextId openFailureText(const DbError& error, const QString& path);

// What openFailureText() says in the working language; a missing file is
// named with its folder, so that the learner or teacher knows what the
// program looked for and where.
QString openFailureMessage(const AppContext& ctx, const DbError& error, const QString& path);

// Shows fileProblem() in a message box titled `title`; false when there is none.
bool tellFileProblem(AppContext& ctx, QWidget* parent, const QString& title, const DbError& error);
// Says why the database file at `path` did not open: openFailureText() in a
// box of fileProblem()'s style, or of `style` for a missing or foreign file.
void tellOpenFailure(AppContext& ctx, QWidget* parent, const QString& title, const DbError& error,
                     const QString& path, int style);

// Runs a learner's action on a database file: a failing step ends it where it
// stands, and the screen stays usable. The file's own problem (damaged, locked)
// is told through `tell`; every failure, told or not, then goes to
// `onFailure` for the screen's own answer. True when every step ran.
using TellFileProblem = std::function<void(const FileProblem&)>;
using StepFailure = std::function<void(const DbError&, bool told)>;
bool runStep(const std::function<void()>& steps, const TellFileProblem& tell, const StepFailure& onFailure = {});
// The same, telling in a message box titled `title`.
bool runStep(AppContext& ctx, QWidget* parent, const QString& title, const std::function<void()>& steps,
             const StepFailure& onFailure = {});

} // namespace tq
