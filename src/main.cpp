/*
 * Starts the quiz program in one of two ways, chosen from the raw arguments. The console-only way
 * parses the options, prepares the data folder, prints the folder path and returns without any
 * display. The windowed way checks the options, the chosen folder and the display, and only then
 * builds the guarded application. It then prepares the data folder and learner and fills the
 * AppContext with the folder, learner, queued start notices, settings and colour scheme. Last it
 * registers the screens and shows "Language". Exit codes are 0 for a console success, 1 for an
 * option or display problem, and 2 for a folder or learner problem.
 */
#include "shell/commandline.h"
#include "shell/common/pictures.h"
#include "shell/datafolder.h"
#include "shell/displaycheck.h"
#include "shell/register.h"
#include "text/texttable.h"
#include "toolkit/appcontext.h"
#include "toolkit/desktopscheme.h"
#include "toolkit/guardedapplication.h"
#include "toolkit/qtservices.h"
#include "toolkit/settingsmenus.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QIcon>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>

namespace {

// Converts every argument with the local 8-bit encoding; argc of 0 yields an empty list, and the
// list is built afresh for each check that needs it.
QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Both the console and windowed paths use this, so they resolve the same places from the chosen
// data directory; the callable draws a uniform value in [0, 1) whenever preparation needs one.
tq::shell::PreparedDataFolder preparedDataFolder(const tq::shell::CommandLine& commandLine)
{
    return tq::shell::prepareDataFolder(tq::shell::placesOfThisProgram(commandLine.dataDir()),
                                        [] { return QRandomGenerator::global()->generateDouble(); });
}

// Prefixes the program name so folder and learner problems are recognisable on standard error.
void printProblem(const QString& problem)
{
    std::fprintf(stderr, "tetraquiz: %s\n", problem.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    tq::shell::describeProgram();
    tq::shell::CommandLine commandLine;
    // Help, version and the data folder are printed without a display.
    if (commandLine.wantsConsoleOnly(argumentsOf(argc, argv))) {
        QCoreApplication app(argc, argv);
        commandLine.process(app);
        const tq::shell::PreparedDataFolder prepared = preparedDataFolder(commandLine);
        if (!prepared.problem.isEmpty()) {
            printProblem(prepared.problem);
            // Folder problems end with 2 here too, matching the windowed path.
            return 2;
        }
        // The folder alone goes to standard output, for scripts; what the update did to standard error.
        for (const tq::shell::CopyUpdate& update : prepared.updates)
            std::fprintf(stderr, "%s\n", tq::shell::copyUpdateNotice(update, tq::English).toLocal8Bit().constData());
        // cleanPath drops redundant separators and "." or ".." parts; native separators make the
        // printed path usable as typed on the platform.
        const QString folder = QDir::cleanPath(prepared.folder);
        std::printf("%s\n", QDir::toNativeSeparators(folder).toLocal8Bit().constData());
        return 0;
    }

    // A wrong option or folder reads the same with or without a display, so
    // it is told before the display is looked for.
    if (const QString problem = commandLine.optionProblem(argumentsOf(argc, argv)); !problem.isEmpty()) {
        // Option problems are printed as they come, without the program prefix that printProblem
        // adds.
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    if (const QString problem = tq::shell::chosenFolderProblem(commandLine.dataDir()); !problem.isEmpty()) {
        printProblem(problem);
        return 2;
    }

    // Without a display Qt would abort with a long platform-plugin report.
    const QString problem = tq::shell::missingDisplayMessage(
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"),
        QString::fromLocal8Bit(argc > 0 ? argv[0] : "tetraquiz"));
    // argv[0] names the program in the message; "tetraquiz" stands in only when argc is 0.
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }

    // Made only after every check above passed, so each early return happens without a GUI
    // application.
    tq::GuardedApplication app(argc, argv);
    commandLine.process(app);
    app.setWindowIcon(QIcon(tq::shell::logoFrame(0)));
    tq::QtServices services;
    tq::shell::PreparedDataFolder prepared = preparedDataFolder(commandLine);
    if (!prepared.problem.isEmpty()) {
        printProblem(prepared.problem);
        // With shipped files still usable, the problem is printed but the program runs on, and the
        // unusable-folder notice is queued below; otherwise it stops with 2.
        if (!prepared.onShippedFiles)
            return 2;
    }
    const auto draw = [] { return QRandomGenerator::global()->generateDouble(); };
    tq::shell::PreparedLearner learner =
        tq::shell::prepareLearner(prepared, commandLine.learner(), tq::shell::accountName(), draw);
    if (!learner.nameProblem.isEmpty()) {
        printProblem(learner.nameProblem);
        return 2;
    }
    // The context's folder is the learner's own when one was prepared; dataFolder and the learner
    // fields are set only in that case.
    tq::AppContext ctx(services, learner.learner ? learner.learner->folder : prepared.folder);
    if (learner.learner) {
        ctx.dataFolder = prepared.folder;
        ctx.state.learnerId = learner.learner->id;
        ctx.state.learnerName = learner.learner->name;
    }
    // Each notice captures its data by value and is given the language base only when called. The
    // queue order is learner problem, learner updates, shipped-files notice, then folder updates.
    if (!learner.problem.isEmpty())
        ctx.state.startNotices.push_back(
            [learner](int langBase) { return tq::shell::learnersNotMadeNotice(learner, langBase); });
    for (tq::shell::CopyUpdate& update : learner.updates)
        ctx.state.startNotices.push_back(
            [update](int langBase) { return tq::shell::copyUpdateNotice(update, langBase); });
    // The captions are looked up on every call, so they follow the context's current language; ctx
    // outlives exec(), which keeps the reference capture valid.
    services.useButtonCaptions([&ctx] { return ctx.text(tq::TextId::OkButton); },
                               [&ctx] { return ctx.text(tq::TextId::CancelButton); });
    if (prepared.onShippedFiles)
        ctx.state.startNotices.push_back(
            [prepared](int langBase) { return tq::shell::unusableFolderNotice(prepared, langBase); });
    for (tq::shell::CopyUpdate& update : prepared.updates)
        ctx.state.startNotices.push_back(
            [update](int langBase) { return tq::shell::copyUpdateNotice(update, langBase); });
    // Derived from ctx.folder, so a prepared learner reads settings from their own folder.
    ctx.state.settingsPath = tq::learnerSettingsPath(ctx.folder);
    ctx.state.settings = tq::readLearnerSettings(ctx.state.settingsPath);
    // The desktop's light or dark, before the first window; followed while the program runs.
    tq::DesktopScheme desktopScheme(QDBusConnection::sessionBus());
    ctx.state.desktopScheme = desktopScheme.read();
    // The scheme is applied once before any window, then again on every change the desktop
    // reports.
    tq::applyChosenScheme(ctx);
    QObject::connect(&desktopScheme, &tq::DesktopScheme::changed, &app, [&ctx](tq::Scheme scheme) {
        ctx.state.desktopScheme = scheme;
        tq::applyChosenScheme(ctx);
    });
    // Only recorded here, for a screen that reads the context later.
    if (commandLine.classReport()) {
        ctx.state.classReportAsked = true;
        ctx.state.classReportFiles = commandLine.classReportFiles();
    }
    app.reportTo(ctx);
    tq::registerAllScreens(ctx);
    // Screens must be registered before the first one is shown.
    ctx.screens.show(QStringLiteral("Language"));
    return app.exec();
}
