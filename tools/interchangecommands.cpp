/*
 * Runs the import, export and failed commands on arguments that are already parsed and counted.
 * runInterchangeCommand picks the runner by command name, and any name other than import or export
 * runs failed. Import reads its options into ImportOptions, checks the order of its two arguments,
 * opens the database for writing and maps the import outcome to an exit status. Export chooses a
 * format and writes items from a read-only database; failed prints the failed-items text or writes
 * it to a file. Database failures are not caught here and reach the caller as DbError.
 */
#include "interchangecommands.h"
#include "commandtable.h"
#include "topiclist.h"

#include "data/database.h"
#include "data/dberror.h"
#include "data/interchange/itemexport.h"
#include "data/interchange/itemimport.h"
#include "data/interchange/sourcetext.h"

#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

namespace tq::bank {

using namespace interchange;

namespace {

// Exit statuses of these commands. SomeLeftOut is returned only when an import writes some items
// and leaves others out.
enum Status { Done = 0, Refused = 1, Unusable = 2, SomeLeftOut = 3 };

// A count of 1 gives "1 item"; 0 and 2 give "0 items" and "2 items".
QString items(qsizetype count)
{
    return QStringLiteral("%1 item%2").arg(count).arg(count == 1 ? "" : "s");
}

using Arguments = ParsedArguments;

// --format, or the format the file's name tells.
std::optional<Format> chosenFormat(const Arguments& parsed, const QString& fileName, const QString& text, QString& error)
{
    // An explicit --format takes precedence over the file name; a name that is not a known format
    // sets error and yields no format.
    if (parsed.values.contains(QStringLiteral("--format"))) {
        const std::optional<Format> format = formatNamed(parsed.values.value(QStringLiteral("--format")));
        if (!format)
            error = QStringLiteral("--format is one of %1").arg(formatNames(QStringLiteral(", ")));
        return format;
    }
    // Otherwise guessFormat decides. Every caller in this file passes an empty text, so only the
    // name can tell the format.
    const std::optional<Format> format = guessFormat(fileName, text);
    if (!format)
        error = QStringLiteral("the format of %1 cannot be told from its name; give --format").arg(fileName);
    return format;
}

// What refuses a --topic that names no topic: the nearest names, and where to see them all.
QString unknownTopicText(const QString& topic)
{
    // When no name is near, the suggestion part drops out and only the hint to give a menu name or
    // a key pair remains.
    const QString near = nearestTopicNames(topic);
    return QStringLiteral("unknown topic '%1': %2give a topic menu name or a key pair such as 1a "
                          "(tetraquiz-db topics lists them)")
        .arg(topic, near.isEmpty() ? QString() : QStringLiteral("did you mean %1? ").arg(near));
}

// Every option is checked even after an earlier one has failed. error keeps the last message, and
// the result is true only when no option failed. A --level that is not a number reads as 0 through
// toInt and is refused.
bool readOptions(const Arguments& parsed, ImportOptions& options, QString& error)
{
    if (parsed.values.contains(QStringLiteral("--format")))
        options.format = chosenFormat(parsed, QString(), QString(), error);
    if (parsed.values.contains(QStringLiteral("--level"))) {
        const int level = parsed.values.value(QStringLiteral("--level")).toInt();
        if (level < 1 || level > 3)
            error = QStringLiteral("--level is 1, 2 or 3");
        options.level = level;
    }
    if (parsed.values.contains(QStringLiteral("--topic"))) {
        const QString topic = parsed.values.value(QStringLiteral("--topic"));
        options.topic = topicNamed(topic);
        if (!options.topic)
            error = unknownTopicText(topic);
    }
    // --skip-invalid is a flag and takes no value.
    options.skipInvalid = parsed.flags.contains(QStringLiteral("--skip-invalid"));
    return error.isEmpty();
}

int runImport(const Arguments& parsed, QTextStream& out, QTextStream& err)
{
    ImportOptions options;
    QString error;
    if (!readOptions(parsed, options, error)) {
        err << "error: " << error << "\n";
        return Unusable;
    }
    const QString& source = parsed.positional.at(0);
    const QString& target = parsed.positional.at(1);
    // "import copy.mdb items.gift": the two names in the wrong order.
    const auto isDatabaseName = [](const QString& name) { return name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive); };
    if (isDatabaseName(source) && !isDatabaseName(target)) {
        err << "error: " << source << " is a database file and " << target
            << " is not: give the item file first, then the database: tetraquiz-db import " << target << " " << source
            << "\n";
        return Unusable;
    }
    // The database is opened for writing; if that fails, the DbError reaches runDbTool before the
    // source is read.
    auto db = Database::open(target);
    // importFile draws doubles from Qt's global random generator through this callback.
    const ImportReport report = importFile(*db, source, options, [] { return QRandomGenerator::global()->generateDouble(); });
    const QString name = QFileInfo(source).fileName();
    // Warnings and refused notes both go to err, labelled with the source's file name without its
    // folder; warnings keep their line and gain a "warning: " prefix.
    for (const Note& note : report.warnings)
        err << noteText(name, {note.line, QStringLiteral("warning: ") + note.message}) << "\n";
    for (const Note& note : report.refused)
        err << noteText(name, note) << "\n";
    // Maps the outcome to an exit status: everything imported gives 0, some left out 3, nothing
    // written 1, and an unknown format or an unreadable source 2. The return after the switch
    // covers any other value.
    switch (report.outcome) {
    case ImportReport::Outcome::Imported:
        out << target << ": " << items(report.imported) << " imported\n";
        return Done;
    case ImportReport::Outcome::SomeLeftOut:
        out << target << ": " << items(report.imported) << " imported, " << report.refused.size() << " left out\n";
        return SomeLeftOut;
    case ImportReport::Outcome::NothingWritten:
        out << target << ": nothing imported, " << counted(qint64(report.refused.size()), "problem") << "\n";
        return Refused;
    case ImportReport::Outcome::FormatUnknown:
        err << "error: give --format\n";
        return Unusable;
    case ImportReport::Outcome::Unreadable:
        return Unusable;
    }
    return Unusable;
}

int runExport(const Arguments& parsed, QTextStream& out, QTextStream& err)
{
    const QString& target = parsed.positional.at(1);
    QString error;
    const std::optional<Format> format = chosenFormat(parsed, target, QString(), error);
    if (!format) {
        err << "error: " << error << "\n";
        return Unusable;
    }
    // The source database is opened read-only, and --where is passed on as given, which is empty
    // when the option is absent.
    auto db = Database::openReadOnly(parsed.positional.at(0));
    const ExportReport report = exportItems(*db, target, *format, parsed.values.value(QStringLiteral("--where")));
    for (const QString& warning : report.warnings)
        err << "warning: " << warning << "\n";
    // Warnings are printed even when writing the file then fails; a file error gives exit 2.
    if (!report.fileError.isEmpty()) {
        err << "error: " << report.fileError << "\n";
        return Unusable;
    }
    out << target << ": " << items(report.exported) << " exported\n";
    return Done;
}

int runFailed(const Arguments& parsed, QTextStream& out, QTextStream& err)
{
    auto db = Database::openReadOnly(parsed.positional.at(0));
    const QString text = failedItemsText(*db);
    // With DB alone the text goes to out; a second positional argument names the file to write.
    if (parsed.positional.size() == 1) {
        out << text.mid(text.startsWith(QChar(0xFEFF)) ? 1 : 0);   // no byte-order mark on a terminal
        return Done;
    }
    // writeTextFile reports failure as a message and returns empty text on success; it also takes
    // the database's path.
    const QString error = writeTextFile(parsed.positional.at(1), text, db->path());
    if (!error.isEmpty()) {
        err << "error: " << error << "\n";
        return Unusable;
    }
    return Done;
}

} // namespace

int runInterchangeCommand(const QString& command, const ParsedArguments& parsed, QTextStream& out,
                          QTextStream& err)
{
    // A database that fails throws DbError to runDbTool, which names damage and locks as validate does.
    if (command == QLatin1String("import"))
        return runImport(parsed, out, err);
    if (command == QLatin1String("export"))
        return runExport(parsed, out, err);
    return runFailed(parsed, out, err);
}

} // namespace tq::bank
