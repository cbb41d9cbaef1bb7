/*
 * Describes the program to Qt and handles its command line. CommandLine declares its options and
 * positional files on one QCommandLineParser. wantsConsoleOnly parses the raw arguments only to
 * see whether the run just prints and exits. optionProblem parses again after removing the options
 * that Qt's application classes consume, and returns an error line or an empty string. Every call
 * parses into the same parser_, so each parse replaces the results of the one before.
 */
#include "commandline.h"
#include "generated/version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

namespace tq::shell {

namespace {

// Options that QGuiApplication and QApplication take out of the arguments
// before the program's own parser sees them, with whether a value follows.
struct WindowSystemOption {
    // The option's name, without its leading dashes.
    const char* name;
    // Whether the next argument is the option's value, unless the value is written after '='.
    bool takesValue;
};
constexpr WindowSystemOption kWindowSystemOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},     {"qwindowtitle", true},  {"session", true},
    {"display", true},      {"geometry", true},           {"style", true},         {"stylesheet", true},
    {"reverse", false},     {"widgetcount", false},       {"sync", false},         {"nograb", false},
    {"dograb", false}};

// Drops Qt's own options and their values. For example, prog -platform offscreen --learner x gives
// prog --learner x, --style=fusion is dropped alone, and a bare "--" keeps itself and everything
// after it.
QStringList withoutWindowSystemOptions(const QStringList& arguments)
{
    // The program path is always kept, and an empty list stays empty.
    QStringList kept = arguments.mid(0, 1);
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // Strips one or two leading dashes and anything from '=' on, so --platform=offscreen and
        // -platform both give platform. An argument without a dash also loses its first character
        // here, but the next check keeps it whole anyway.
        const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        const auto* option = std::find_if(std::begin(kWindowSystemOptions), std::end(kWindowSystemOptions),
                                          [&name](const WindowSystemOption& o) { return name == QLatin1String(o.name); });
        // An argument is kept unless it starts with a dash and names a listed option. A lone "-"
        // names nothing and is kept. A matched option that takes a separate value also skips the
        // argument after it.
        if (!arg.startsWith(QLatin1Char('-')) || option == std::end(kWindowSystemOptions))
            kept << arg;
        else if (option->takesValue && !arg.contains(QLatin1Char('=')))
            ++i;
    }
    return kept;
}

} // namespace

void describeProgram()
{
    // addVersionOption prints the application name and version set here.
    QCoreApplication::setApplicationName(QStringLiteral("tetraquiz"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TQ_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TQ_APP_ID));
}

// help_ and version_ are taken from parser_ in the initializer list, so parser_ must be declared
// before them in order to be constructed first.
CommandLine::CommandLine()
    : help_(parser_.addHelpOption()),
      version_(parser_.addVersionOption()),
      dataDir_(QStringLiteral("data-dir"),
               QStringLiteral("Work on the question database files in DIR."), QStringLiteral("DIR")),
      showDataDir_(QStringLiteral("show-data-dir"),
                   QStringLiteral("Print the folder of the question database files the program "
                                  "works on (making the learner's copies at first use) and exit.")),
      learner_(QStringLiteral("learner"),
               QStringLiteral("Start as the learner NAME, who is added when new. Each learner keeps "
                              "their own failed items and results."),
               QStringLiteral("NAME")),
      classReport_(QStringLiteral("class"),
                   QStringLiteral("Open the class report of the hand-in files given, or of those in the "
                                  "folders given; without any, ask for them."))
{
    parser_.setApplicationDescription(QStringLiteral(
        "Tetraquiz English: a quiz for learners of English. Without --data-dir the program works "
        "beside its own database files when its folder holds them and can be written, else on "
        "the learner's own copies in the per-user data folder."));
    parser_.addOption(dataDir_);
    parser_.addOption(showDataDir_);
    parser_.addOption(learner_);
    parser_.addOption(classReport_);
    parser_.addPositionalArgument(QStringLiteral("files"), QStringLiteral("With --class: hand-in files or folders."),
                                  QStringLiteral("[FOLDER-OR-FILE...]"));
}

bool CommandLine::wantsConsoleOnly(const QStringList& arguments)
{
    // The parse result is not checked: an unknown or window-system option does not change which of
    // these three options are set.
    parser_.parse(arguments);
    return parser_.isSet(help_) || parser_.isSet(version_) || parser_.isSet(showDataDir_);
}

QString CommandLine::optionProblem(const QStringList& arguments)
{
    // Qt's own options are removed first so that they are not reported as unknown. A clean parse
    // returns an empty string, and a failure returns "tetraquiz: " followed by the parser's error.
    if (parser_.parse(withoutWindowSystemOptions(arguments)))
        return QString();
    return QCoreApplication::applicationName() + QStringLiteral(": ") + parser_.errorText();
}

void CommandLine::process(const QCoreApplication& app)
{
    // QCommandLineParser::process prints help or the version and exits for those options, and
    // exits with an error message on a bad option.
    parser_.process(app);
}

} // namespace tq::shell
