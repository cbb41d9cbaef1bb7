#pragma once

#include "text/textid.h"

#include <QApplication>
#include <QString>

namespace tq {

struct AppContext;

// The program's application object. An exception that escapes an event
// handler would unwind through Qt and abort the program; here it ends that
// one event instead: a line on standard error and a message box (UnexpectedError,
// or the file's own problem for a DbError), and the program goes on. Every
// handler catches its own errors first; this is the last net.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    // Where the message box is shown; until set, only standard error hears of it.
    void reportTo(AppContext& ctx);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& what, TextId text);
    AppContext* ctx_ = nullptr;
    bool reporting_ = false;   // an error while the box is up goes to standard error only
};

} // namespace tq
