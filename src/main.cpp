#include "shell/commandline.h"
#include "shell/common/pictures.h"
#include "shell/datafolder.h"
#include "shell/displaycheck.h"
#include "shell/register.h"
#include "toolkit/appcontext.h"
#include "toolkit/guardedapplication.h"
#include "toolkit/qtservices.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

QString preparedDataFolder(const tq::shell::CommandLine& commandLine)
{
    return tq::shell::prepareDataFolder(tq::shell::placesOfThisProgram(commandLine.dataDir()));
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
        const QString folder = QDir::cleanPath(preparedDataFolder(commandLine));
        std::printf("%s\n", QDir::toNativeSeparators(folder).toLocal8Bit().constData());
        return 0;
    }

    // Without a display Qt would abort with a long platform-plugin report.
    const QString problem = tq::shell::missingDisplayMessage(
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"),
        QString::fromLocal8Bit(argc > 0 ? argv[0] : "tetraquiz"));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }

    tq::GuardedApplication app(argc, argv);
    commandLine.process(app);
    app.setWindowIcon(QIcon(tq::shell::logoFrame(0)));
    tq::QtServices services;
    tq::AppContext ctx(services, preparedDataFolder(commandLine));
    app.reportTo(ctx);
    tq::registerAllScreens(ctx);
    ctx.screens.show(QStringLiteral("Language"));
    return app.exec();
}
