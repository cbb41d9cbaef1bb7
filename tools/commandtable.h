#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace tq::bank {

// One option of a command: "--format FORMAT", or a flag without a value.
struct OptionHelp {
    const char* name;    // "--format"
    const char* value;   // "N", "TOPIC"; nullptr for a flag
    const char* text;    // what it does
};

// One command of tetraquiz-db: what its --help prints, the arguments and
// options it takes, and what the overall --help says of it. A new command
// is one more row of commandTable(), plus its line in runDbTool.
struct CommandHelp {
    const char* name;
    const char* arguments;        // "SOURCE.txt OUT.mdb"; optional ones in brackets
    int fewest;                   // positional arguments it needs
    int most;                     // and takes at most
    const char* summary;          // one line
    const char* description;      // what it does, in lines of at most 76 characters
    std::vector<OptionHelp> options;
    const char* exitStatus;       // "0 ...; 1 ...; 2 ..."
    const char* files;            // the files it reads and writes
};

const std::vector<CommandHelp>& commandTable();
const CommandHelp* findCommand(const QString& name);

// The arguments after the command. Options may stand anywhere, as
// "--name value" or "--name=value"; -h or --help anywhere asks for help;
// after "--" every argument is a file.
struct ParsedArguments {
    QStringList positional;
    QHash<QString, QString> values;   // "--format" -> "csv"
    QStringList flags;                // "--skip-invalid"
    bool help = false;
    QString error;                    // what was wrong, in one line; empty when nothing
};
ParsedArguments parseArguments(const CommandHelp& command, const QStringList& arguments);

// "tetraquiz-db build SOURCE.txt OUT.mdb [options]"
QString usageLine(const CommandHelp& command);
// What `tetraquiz-db COMMAND --help` prints.
QString commandHelpText(const CommandHelp& command);
// What `tetraquiz-db --help` prints.
QString toolHelpText();

// "1 item", "2 items", "0 problems": a count and its noun, in the plural
// unless the count is one.
QString counted(qint64 n, const char* noun);

// The program's own per-user data folder: the tool has a name of its own,
// so its own AppDataLocation would be another folder.
QString programDataFolder();

// A usage error: one line saying what was wrong, then where to read more.
// Returns exit status 2.
int usageError(QTextStream& err, const QString& command, const QString& problem);

} // namespace tq::bank
