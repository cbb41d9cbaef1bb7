#include "commandline.h"
#include "generated/version.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace tq::shell {

void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("tetraquiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TQ_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TQ_APP_ID));
}

CommandLine::CommandLine()
    : help_(parser_.addHelpOption()),
      version_(parser_.addVersionOption()),
      dataDir_(QStringLiteral("data-dir"),
               QStringLiteral("Work on the question database files in DIR."), QStringLiteral("DIR")),
      showDataDir_(QStringLiteral("show-data-dir"),
                   QStringLiteral("Print the folder of the question database files the program "
                                  "works on (making the learner's copies at first use) and exit."))
{
    parser_.setApplicationDescription(QStringLiteral(
        "Tetraquiz English: a quiz for learners of English. Without --data-dir the program works "
        "beside its own database files when its folder holds them and can be written, else on "
        "the learner's own copies in the per-user data folder."));
    parser_.addOption(dataDir_);
    parser_.addOption(showDataDir_);
}

bool CommandLine::wantsConsoleOnly(const QStringList& arguments)
{
    parser_.parse(arguments);
    return parser_.isSet(help_) || parser_.isSet(version_) || parser_.isSet(showDataDir_);
}

void CommandLine::process(const QCoreApplication& app)
{
    parser_.process(app);
}

} // namespace tq::shell
