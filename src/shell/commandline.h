#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <optional>

class QCoreApplication;

namespace tq::shell {

// Names the program, its version and its desktop entry; called before the
// application object is made.
void describeProgram();

// The program's command line: --help, --version, --data-dir DIR,
// --show-data-dir and --learner NAME.
class CommandLine {
public:
    CommandLine();

    // True when the arguments ask for console output only (help, version,
    // the data folder), which needs no display. Qt's own options and unknown
    // ones are left for process().
    bool wantsConsoleOnly(const QStringList& arguments);
    // What an error in the arguments makes the program say and exit on, in
    // the words process() would use once a display is open; empty when none.
    // Options of the window system (-platform, -style, ...) are left to Qt.
    QString optionProblem(const QStringList& arguments);
    // Reads the application's arguments: --help and --version print and end
    // the process, an unknown option ends it with a message (exit code 1).
    void process(const QCoreApplication& app);

    QString dataDir() const { return parser_.value(dataDir_); }
    // The learner to start as; none when not given.
    std::optional<QString> learner() const
    {
        return parser_.isSet(learner_) ? std::optional<QString>(parser_.value(learner_)) : std::nullopt;
    }

    // --class: the class report opens over the main menu, on these files or folders.
    bool classReport() const { return parser_.isSet(classReport_); }
    QStringList classReportFiles() const { return parser_.positionalArguments(); }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption dataDir_;
    QCommandLineOption showDataDir_;
    QCommandLineOption learner_;
    QCommandLineOption classReport_;
};

} // namespace tq::shell
