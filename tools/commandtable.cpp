/*
 * Holds the table of tetraquiz-db commands (argument counts, options and help texts) and the
 * argument parsing and help printing built on it. The table is built once, on the first call to
 * commandTable(). Some of its texts are formatted at run time from the interchange formats and the
 * documents' paths, and kept() holds those bytes for the whole run so that the table's const char*
 * members stay valid. parseArguments reads a command's arguments against its row's options and
 * counts. usageLine, commandHelpText and toolHelpText render the same rows as help, so a row added
 * to the table appears in all of them.
 */
#include "commandtable.h"
#include "generated/version.h"

#include "data/interchange/interchange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <deque>

namespace tq::bank {

namespace {

// The name used in usage lines, in help texts and in the first word of every usage error.
const char* const kProgram = "tetraquiz-db";

// Where a document the help refers to is: installed, beside the licence
// terms (/usr/share/doc/tetraquiz from the package); run from a build folder,
// in the source's docs/.
QString documentPath(const QString& name)
{
    // TQ_DOCS_FROM_PROGRAM is joined to the neighbouring literals at compile time, so it must
    // expand to a string literal: the documents' folder relative to the program's own folder.
    // cleanPath folds any "." and ".." parts of the result.
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/" TQ_DOCS_FROM_PROGRAM "/") + name);
    // When no installed copy exists, the help names the document in the source tree instead of
    // giving a path.
    return QFileInfo::exists(installed) ? installed : QStringLiteral("docs/%1 in the source").arg(name);
}

// Texts made from the table of interchange formats, kept for the whole run
// since the command table points into them.
const char* kept(const QString& text)
{
    // std::deque keeps each element in place when more are pushed at the back, so every pointer
    // handed out earlier stays valid. The static is never cleared, so the texts live until the
    // program ends.
    static std::deque<QByteArray> texts;
    texts.push_back(text.toUtf8());
    return texts.back().constData();
}

// The rows are aggregate-initialised in CommandHelp's field order: name, arguments, fewest, most,
// summary, description, options, exit status, files. For example, "failed" takes one or two
// positional arguments, "topics" none, and "class" up to 100000. Texts with a %1 are filled in
// here and passed through kept(), because a temporary QString would not outlive this call.
std::vector<CommandHelp> makeTable()
{
    // Both document paths are looked up once per table build and go into the build and import
    // descriptions.
    const QString bankFormat = documentPath(QStringLiteral("bank-format.md"));
    const QString itemFormats = documentPath(QStringLiteral("item-formats.md"));
    // One kept text, the format names joined by "|", serves as the value shown for --format in
    // both import and export, for example "[--format A|B]" in a usage line.
    const char* const formatChoices = kept(interchange::formatNames(QStringLiteral("|")));
    return {
        {"build", "SOURCE.txt OUT.mdb", 2, 2,
         "turn a question bank's text form into a database file",
         kept(QStringLiteral(
             "Reads the bank text SOURCE.txt, checks every line and every rule of validate,\n"
             "and writes the database file OUT.mdb with the items and an empty failed-items\n"
             "list. An \"edition: N\" line at the start of the text names the bank's edition,\n"
             "which the file records (edition 1 without one). The file is written as\n"
             "OUT.mdb.part first and takes the place of an older OUT.mdb only when the\n"
             "build succeeds; nothing is written when the text has a fault.\n"
             "The bank text's format: %1").arg(bankFormat)),
         {},
         "0 built; 1 the text has faults, or items that validate refuses, each named\n"
         "with its line (and column);\n"
         "2 a usage error, an unreadable source, an output that is the source itself,\n"
         "or an output folder that does not exist or cannot be written.",
         "reads SOURCE.txt; writes OUT.mdb (through OUT.mdb.part)."},
        {"validate", "FILE.mdb", 1, 1,
         "check a database file and print its edition and item count",
         "Checks a database file without changing it: every item's fields (level,\n"
         "right letter, four different fillers that fit the gap, the solution), the\n"
         "topic keys, repeated numbers and order keys, the failed-items list, and that\n"
         "the right letter cannot be guessed: no run of more than three of one letter\n"
         "within a topic, a level or the whole bank, and in each topic of 20 items or\n"
         "more every letter right for 15 to 35 per cent of them. Prints one line per\n"
         "problem, with the item's number or the topic, then the edition, the number\n"
         "of items and the number of problems.",
         {},
         "0 no problem found; 1 problems found; 2 a usage error, or a file that is\n"
         "missing, no question database, damaged or locked by another program.",
         "reads FILE.mdb."},
        {"select", "FILE.mdb 'CRITERIA'", 2, 2,
         "list the items a criteria string selects",
         "Prints the items that CRITERIA selects, in the order of their order keys,\n"
         "one line each: order key, number, level, the two topic keys and the\n"
         "sentence, separated by tabs. CRITERIA is read as the program reads a search,\n"
         "for example \"kulcs1 = '1' And kulcs2 = 'e'\" or \"szint = 3\".",
         {},
         "0 done; 2 a usage error, malformed criteria, or an unusable file.",
         "reads FILE.mdb."},
        {"history", "RESULTS.db", 1, 1,
         "print a learner's stored test results, or write them as CSV",
         "Prints every test stored in a results file (tetraquiz-results.db, beside\n"
         "the learner's question bank) or in a hand-in file (.tqresults, with who\n"
         "handed it in first), one line each, then the topics, weakest first.",
         {{"--csv", "OUT.csv", "write the tests to OUT.csv, one row each, instead of printing"}},
         "0 done; 2 a usage error, a missing or unreadable results file, or a CSV file\n"
         "that cannot be written.",
         "reads RESULTS.db; writes OUT.csv with --csv."},
        {"class", "FOLDER-OR-FILE...", 1, 100000,
         "report on a class from the files its learners handed in",
         "Reads the hand-in files (.tqresults) given, or those in each folder given, as\n"
         "the program's Class results... does, and prints for the class: each learner\n"
         "(tests, answers, percent right, last active, items due now, weakest topic),\n"
         "each topic (percent right, learners weak in it, its items) and each item\n"
         "(answers, facility, discrimination, the share choosing each option, and its\n"
         "flags in words), then a grade sheet. A file that is damaged, no hand-in, or\n"
         "handed in on another bank is named with its reason and left out; a learner\n"
         "who handed in twice counts once, by the newest file. The items come from\n"
         "the teacher's bank. docs/teachers.md says how each figure is made.",
         {{"--bank", "FILE.mdb", "the teacher's bank (default: en_data1.mdb of the program's data folder)"},
          {"--csv", "DIR", "write learners.csv, topics.csv, items.csv and grades.csv to DIR instead of printing"}},
         "0 done (files left out are named); 2 a usage error, a bank that cannot be\n"
         "read, no hand-in file on the bank that could be read, or a CSV file that\n"
         "cannot be written.",
         "reads the hand-in files and FILE.mdb; writes DIR/*.csv with --csv."},
        {"handin", "OUT", 1, 1,
         "write a learner's results as a file to hand in to the teacher",
         "Writes the results of the learner NAME of the data folder as a hand-in file,\n"
         "as the program's Learner > Hand in my results... does: the learner's name and\n"
         "identity, every test and answer, the identity and edition of each question\n"
         "bank, and when it was made. OUT is the file, or a folder, which then takes\n"
         "\"NAME YYYY-MM-DD.tqresults\". The file is a snapshot, consistent even while\n"
         "the program writes, and takes its name only once whole. history reads it.",
         {{"--learner", "NAME", "the learner whose results are handed in (needed)"},
          {"--data-dir", "DIR", "the program's data folder (default: the per-user one)"}},
         "0 written; 2 a usage error, no learner of that name, an unreadable results\n"
         "file, or an output that cannot be written.",
         "reads DIR/learners/; writes OUT (through OUT.part)."},
        {"due", "RESULTS.db", 1, 1,
         "list the items due for review, most overdue first",
         "Lists the items whose next review has come, from the first answers stored in\n"
         "a results file (tetraquiz-results.db): number, sentence, when it fell or\n"
         "falls due, stability in days, reviews and lapses, most overdue first. The\n"
         "sentences come from en_data1.mdb in the results file's folder; without it\n"
         "they are left empty. --at looks at another moment, a date alone meaning its\n"
         "first minute.",
         {{"--at", "YYYY-MM-DD[THH:MM]", "the local date and time to look at instead of now"},
          {"--csv", "OUT.csv", "write the list to OUT.csv instead of printing it"}},
         "0 done; 2 a usage error, a malformed moment, a missing or unreadable results\n"
         "file, or a CSV file that cannot be written.",
         "reads RESULTS.db and en_data1.mdb beside it; writes OUT.csv with --csv."},
        {"import", "FILE DB.mdb", 2, 2,
         kept(QStringLiteral("add the items of a %1 file to a database file").arg(interchange::formatLabels())),
         kept(QStringLiteral(
             "Checks every item of FILE and adds them to DB.mdb with new numbers and order\n"
             "keys, all in one step: when one item is refused, none is written (unless\n"
             "--skip-invalid). The format is told from the file's name or content unless\n"
             "given.\n"
             "Formats and examples: %1").arg(itemFormats)),
         {{"--format", formatChoices, "the format of FILE"},
          {"--level", "N", "give every item level N (1, 2 or 3)"},
          {"--topic", "TOPIC", "give every item this topic: a topic menu name or a key pair such as 1a"},
          {"--skip-invalid", nullptr, "write the valid items and list the refused ones"}},
         "0 every item imported; 1 items refused, nothing written; 2 a usage error or\n"
         "an unusable file or database; 3 (--skip-invalid) the valid items written and\n"
         "the refused ones listed.",
         "reads FILE; writes DB.mdb."},
        {"export", "DB.mdb FILE", 2, 2,
         kept(QStringLiteral("write a database file's items as %1").arg(interchange::formatLabels())),
         "Writes the items of DB.mdb (or those --where selects) to FILE in the format\n"
         "its name tells (.gift, .csv, .xml; .txt with --format aiken or bank) or\n"
         "--format gives.",
         {{"--format", formatChoices, "the format of FILE"},
          {"--where", "'CRITERIA'", "only the items these criteria select"}},
         "0 done; 2 a usage error, malformed criteria, or a file that cannot be read\n"
         "or written.",
         "reads DB.mdb; writes FILE."},
        {"topics", "", 0, 0,
         "list the topics with their key pairs and names",
         "Prints every topic of the Topics menu, one line each: the key pair that the\n"
         "bank text and the item files give an item (kulcs1 and kulcs2, \"1a\"), then its\n"
         "name in English, Hungarian, Spanish and French, separated by tabs. import\n"
         "--topic, a CSV file's topic column and a category path take either.",
         {},
         "0 done.",
         "reads nothing."},
        {"failed", "DB.mdb [FILE.csv]", 1, 2,
         "write the failed items waiting in a database file as CSV",
         "Writes the failed items that wait for review in DB.mdb as CSV, to FILE.csv\n"
         "or, without it, to the terminal.",
         {},
         "0 done; 2 a usage error, or a file that cannot be read or written.",
         "reads DB.mdb; writes FILE.csv when given."},
    };
}

} // namespace

// GenericDataLocation joined with "tetraquiz" gives the same folder whatever this tool's own
// application name is. The folder is only named here and is not created.
QString programDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tetraquiz"));
}

// Any count other than exactly 1, zero and negatives included, takes the added "s": counted(0,
// "file") gives "0 files".
QString counted(qint64 n, const char* noun)
{
    return QStringLiteral("%1 %2%3").arg(n).arg(QLatin1String(noun), n == 1 ? QString() : QStringLiteral("s"));
}

const std::vector<CommandHelp>& commandTable()
{
    // A function-local static is initialised once, on the first call, in a thread-safe way as C++
    // guarantees. Every later call returns the same vector, so the pointers findCommand returns
    // stay valid for the run.
    static const std::vector<CommandHelp> table = makeTable();
    return table;
}

// The search is linear and compares names exactly, case included. An unknown or empty name gives
// nullptr, since every row has a non-empty name.
const CommandHelp* findCommand(const QString& name)
{
    for (const CommandHelp& c : commandTable())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

ParsedArguments parseArguments(const CommandHelp& command, const QStringList& arguments)
{
    ParsedArguments parsed;
    // Each argument is read as one of four things: the "--" end marker, a help request, a
    // positional argument, or an option.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        // "--" ends the options: a file may be named "--level" or "-h".
        if (arg == QLatin1String("--")) {
            parsed.positional << arguments.mid(i + 1);
            break;
        }
        // Help is only noted and parsing goes on. runDbTool checks help before errors, so "--help"
        // among bad arguments still prints the help.
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            parsed.help = true;
            continue;
        }
        // Anything not starting with "--" is positional. That includes "-" alone and single-dash
        // words other than -h, so "-v" after a command counts as a file name.
        if (!arg.startsWith(QLatin1String("--"))) {
            parsed.positional << arg;
            continue;
        }
        // The option's name is the part before the first "=": "--format=csv" gives "--format", and
        // "--format" gives itself.
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        const auto option = std::find_if(command.options.begin(), command.options.end(),
                                         [&name](const OptionHelp& o) { return name == QLatin1String(o.name); });
        // An unknown option sets the error but parsing continues. A later fault overwrites it, so
        // only the last fault is reported.
        if (option == command.options.end()) {
            parsed.error = QStringLiteral("unknown option %1").arg(name);
        } else if (!option->value) {
            parsed.flags << name;
        } else if (arg.contains(QLatin1Char('='))) {
            // The value is everything after the first "=", so "--where=a=b" gives "a=b". A
            // repeated option replaces the earlier value, so the last one wins.
            parsed.values.insert(name, arg.section(QLatin1Char('='), 1));
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value even if it starts with "--": "--level
            // --help" sets level to "--help" and asks for no help.
            parsed.values.insert(name, arguments.at(++i));
        } else {
            parsed.error = QStringLiteral("%1 needs a value").arg(name);
        }
    }
    // The count is checked only when no other error was found. Example: "build bank.txt" gives
    // "expected SOURCE.txt OUT.mdb, got 1 argument", and "topics x" gives "expected no argument,
    // got 1 argument".
    const int count = int(parsed.positional.size());
    if (parsed.error.isEmpty() && (count < command.fewest || count > command.most))
        parsed.error = QStringLiteral("expected %1, got %2")
                           .arg(*command.arguments ? QLatin1String(command.arguments) : QLatin1String("no argument"),
                                counted(count, "argument"));
    return parsed;
}

// Example: the history row gives "tetraquiz-db history RESULTS.db [--csv OUT.csv]". A row with
// empty arguments, such as topics, adds nothing after the name.
QString usageLine(const CommandHelp& command)
{
    QString line = QStringLiteral("%1 %2").arg(QLatin1String(kProgram), QLatin1String(command.name));
    if (*command.arguments)
        line += QLatin1Char(' ') + QLatin1String(command.arguments);
    for (const OptionHelp& o : command.options)
        line += o.value ? QStringLiteral(" [%1 %2]").arg(QLatin1String(o.name), QLatin1String(o.value))
                        : QStringLiteral(" [%1]").arg(QLatin1String(o.name));
    return line;
}

// The sections come in this order: usage, description, options, files, exit status. The Options
// section always lists -h, --help, so it is never empty, even for a command with no options of its
// own.
QString commandHelpText(const CommandHelp& command)
{
    QString text = QStringLiteral("usage: %1\n\n%2\n").arg(usageLine(command), QLatin1String(command.description));
    text += QStringLiteral("\nOptions:\n");
    for (const OptionHelp& o : command.options) {
        const QString name = o.value ? QStringLiteral("%1 %2").arg(QLatin1String(o.name), QLatin1String(o.value))
                                     : QLatin1String(o.name);
        text += QStringLiteral("  %1\n      %2\n").arg(name, QLatin1String(o.text));
    }
    text += QStringLiteral("  -h, --help\n      print this help and exit\n");
    text += QStringLiteral("\nFiles: %1\n").arg(QLatin1String(command.files));
    text += QStringLiteral("\nExit status: %1\n").arg(QLatin1String(command.exitStatus));
    return text;
}

QString toolHelpText()
{
    QString text = QStringLiteral("usage: %1 COMMAND ARGUMENTS [options]\n       %1 COMMAND --help\n"
                                  "       %1 --help | --version\n\nCommands:\n")
                       .arg(QLatin1String(kProgram));
    // arg(name, -9) left-aligns the name in nine characters. No name is longer than eight letters
    // ("validate"), so every summary starts in the same column.
    for (const CommandHelp& c : commandTable())
        text += QStringLiteral("  %1 %2\n").arg(QLatin1String(c.name), -9).arg(QLatin1String(c.summary));
    // These exit statuses sum up the rows' own lists; status 3 comes only from import with
    // --skip-invalid.
    text += QStringLiteral("\nOptions:\n  -h, --help     print this help and exit\n"
                           "  -v, --version  print the version and exit\n\n"
                           "Each command's own arguments, options and exit statuses: %1 COMMAND --help.\n"
                           "The guide for teachers: %2\n"
                           "Exit status: 0 done; 1 problems found or items refused; 2 a usage error or an\n"
                           "unusable file; 3 some items imported, others left out (import --skip-invalid).\n")
                .arg(QLatin1String(kProgram), documentPath(QStringLiteral("teachers.md")));
    return text;
}

// An empty command stands for a fault found before any command was known, and gives "tetraquiz-db:
// unknown command 'x'" and "see tetraquiz-db --help". Otherwise both lines name the command, as in
// "see tetraquiz-db build --help".
int usageError(QTextStream& err, const QString& command, const QString& problem)
{
    const QString who = command.isEmpty() ? QLatin1String(kProgram) : QStringLiteral("%1 %2").arg(QLatin1String(kProgram), command);
    err << who << ": " << problem << "\n";
    err << "see " << who << " --help\n";
    return 2;
}

} // namespace tq::bank
