/*
 * Catches exceptions in QApplication::notify so that a failing event handler ends only its own
 * event. notify() turns the exception into a message and a text id. report() writes the message to
 * standard error and, once reportTo() has set a context, shows a stop box over the active window.
 */
#include "guardedapplication.h"

#include "appcontext.h"
#include "fileproblem.h"
#include "data/dberror.h"

#include <cstdio>
#include <exception>

namespace tq {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void GuardedApplication::reportTo(AppContext& ctx) { ctx_ = &ctx; }

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        const auto problem = fileProblem(error);
        report(error.message(), problem ? problem->text : TextId::UnexpectedError);
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()), TextId::UnexpectedError);
    } catch (...) {
        report(QStringLiteral("an exception of unknown type"), TextId::UnexpectedError);
    }
    // A caught failure is reported to Qt as an unhandled event.
    return false;
}

void GuardedApplication::report(const QString& what, TextId text)
{
    std::fprintf(stderr, "tetraquiz: an event handler failed: %s\n", what.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!ctx_ || reporting_)
        return;
    // The flag keeps an exception raised while the box's own event loop runs from opening a second
    // box.
    reporting_ = true;
    ctx_->services.messageBox(activeWindow(), ctx_->text(text), Stop, ctx_->text(TextId::ProgramName));
    reporting_ = false;
}

} // namespace tq
