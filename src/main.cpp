#include "shell/common/pictures.h"
#include "shell/displaycheck.h"
#include "shell/register.h"
#include "toolkit/appcontext.h"
#include "toolkit/guardedapplication.h"
#include "toolkit/qtservices.h"
#include "toolkit/windowutil.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort with a long platform-plugin report.
    const QString problem = tq::shell::missingDisplayMessage(
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"),
        QString::fromLocal8Bit(argc > 0 ? argv[0] : "tetraquiz"));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
        return 1;
    }

    tq::GuardedApplication app(argc, argv);
    app.setWindowIcon(QIcon(tq::shell::logoFrame(0)));
    tq::QtServices services;
    tq::AppContext ctx(services, tq::appFolder());
    app.reportTo(ctx);
    tq::registerAllScreens(ctx);
    ctx.screens.show(QStringLiteral("Language"));
    return app.exec();
}
