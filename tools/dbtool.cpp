/*
 * Dispatches the tetraquiz-db commands. runDbTool answers the tool's own --help and --version,
 * finds the command's row, parses its arguments, and passes the positional files to build,
 * validate or select here or to the command functions of the other files. build turns a bank text
 * into a database through a .part file, which must pass checkDatabase before it replaces the
 * target. validate prints checkDatabase's problems with the edition, and select lists the rows a
 * criteria string picks. A DbError escaping any command becomes exit status 2, with a message
 * naming the command's database file.
 */
#include "dbtool.h"
#include "generated/version.h"

#include "bankcheck.h"
#include "data/interchange/bankformat.h"
#include "commandtable.h"
#include "duereport.h"
#include "classcommand.h"
#include "handincommand.h"
#include "historyreport.h"
#include "data/bankedition.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/storednames.h"
#include "interchangecommands.h"
#include "topiclist.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace tq::bank {

namespace {

// Device and inode: the same file through any link.
bool sameFile(const QString& a, const QString& b)
{
    // Both stat structs start zeroed. The result is false when either path cannot be stat'ed, as
    // for a target that does not exist yet, so a missing output never counts as the source.
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

// Why the folder of `target` cannot take the new file; empty when it can. A
// folder without any write permission bit counts as read-only, also for the
// superuser, as database files do.
QString unusableFolder(const QString& target)
{
    // The target's absolute path resolves a relative target against the current folder before its
    // folder is taken.
    const QFileInfo folder(QFileInfo(target).absolutePath());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(folder.filePath());
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(folder.filePath());
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!folder.isWritable() || !(folder.permissions() & writeBits))
        return QStringLiteral("the folder %1 cannot be written").arg(folder.filePath());
    return QString();
}

// validate's problems of a file built from `source`, each at its item's first
// line: "bank.txt:14: item 2: level 4 is not 1, 2 or 3".
void reportAtItemLines(const QString& source, const ParsedBank& bank, const std::vector<Problem>& problems,
                       QTextStream& err)
{
    // Maps each item number to its first line. The loop stops at the shorter of the two lists, and
    // a repeated number keeps the line of its last item.
    QHash<int, int> lineOf;
    for (std::size_t i = 0; i < bank.items.size() && i < bank.itemLines.size(); ++i)
        lineOf.insert(bank.items[i].number, bank.itemLines[i]);
    for (const Problem& p : problems) {
        err << source;
        // A problem of the file as a whole (number 0), or one whose number is not in the map, is
        // printed without a line, as "bank.txt: message".
        if (p.number && lineOf.contains(p.number))
            err << ":" << lineOf.value(p.number);
        err << ": ";
        if (p.number)
            err << "item " << p.number << ": ";
        err << p.message << "\n";
    }
}

// Writes beside the target first, so a failed build never leaves half a file.
int build(const QString& source, const QString& target, QTextStream& out, QTextStream& err)
{
    const QString part = target + QStringLiteral(".part");
    // The .part path is compared too, because the QFile::remove(part) below would otherwise delete
    // the source.
    if (sameFile(source, target) || sameFile(source, part)) {
        err << "error: the output " << target << " is the source " << source << "; name another file\n";
        return 2;
    }
    // The folder is checked before the source is read, so a build that cannot be saved fails at
    // once with status 2.
    if (const QString problem = unusableFolder(target); !problem.isEmpty()) {
        err << "error: cannot write " << target << ": " << problem << "\n";
        return 2;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        err << "error: cannot read " << source << "\n";
        return 2;
    }
    // Source faults are printed one per line as "file:line:column: message", and the column is
    // left out when it is 0 or less.
    const ParsedBank bank = readBankSource(in.readAll());
    for (const SourceError& e : bank.errors) {
        err << source << ":" << e.line;
        if (e.column > 0)
            err << ":" << e.column;
        err << ": " << e.message << "\n";
    }
    // Any fault in the text ends the build with status 1 before anything is written.
    if (!bank.errors.empty())
        return 1;
    // A .part left from an earlier run is removed first.
    QFile::remove(part);
    try {
        // The failed-items list gets only the placeholder row that checkDatabase expects, which
        // stands for the empty list.
        createQuestionDatabase(part, bank.items, {placeholderFailedItem()}, bank.edition, bank.bankId);
        // The built file passes validate, or it is not kept: the same rules,
        // told with the same words and the line of each item.
        if (const std::vector<Problem> problems = checkDatabase(part); !problems.empty()) {
            QFile::remove(part);
            reportAtItemLines(source, bank, problems, err);
            return 1;
        }
    } catch (const DbError& e) {
        QFile::remove(part);
        err << "error: " << e.message() << "\n";
        // A file that cannot be opened as a database gives status 2; a DbError of any other kind
        // gives 1.
        return e.kind() == DbError::Kind::Open ? 2 : 1;
    }
    // The old target is removed first because QFile::rename does not replace an existing file. On
    // any failure the .part is removed.
    if ((QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(part, target)) {
        QFile::remove(part);
        err << "error: cannot write " << target << "\n";
        return 2;
    }
    // Prints, for example, "OUT.mdb: edition 1, 12 items".
    out << target << ": edition " << bank.edition << ", " << counted(qint64(bank.items.size()), "item") << "\n";
    return 0;
}

// The file is opened three times: by checkDatabase, which also fills in the item count, for the
// edition, and by readItems. A file that is no question database throws from checkDatabase, and
// runDbTool turns that into status 2. Problems go to err and the summary to out.
int validate(const QString& path, QTextStream& out, QTextStream& err)
{
    int count = 0;
    const std::vector<Problem> problems = checkDatabase(path, &count);
    const BankEdition edition = readBankEdition(*Database::openReadOnly(path));
    for (const Problem& p : problems) {
        if (p.number)
            err << "item " << p.number << ": " << p.message << "\n";
        else
            err << path << ": " << p.message << "\n";
    }
    const std::vector<QuestionRecord> items = readItems(path);
    // Only items with both topic keys empty count. They give a note, not a problem, so the exit
    // status is unchanged.
    const auto topicless = std::count_if(items.begin(), items.end(), [](const QuestionRecord& r) {
        return r.topicGroup.isEmpty() && r.topicKey.isEmpty();
    });
    if (topicless > 0)
        out << path << ": note: " << topicless << (topicless == 1 ? " item has" : " items have")
            << " no topic; they take part in random practice, tests and levels, not in a topic row\n";
    // A file made before editions were recorded counts as the first.
    out << path << ": edition " << edition.edition << (edition.recorded ? "" : " (not recorded)") << ", "
        << counted(count, "item") << ", " << counted(qint64(problems.size()), "problem") << "\n";
    return problems.empty() ? 0 : 1;
}

// The criteria are parsed against the question table's own columns first, so malformed criteria
// end with status 2 before any row is read.
int select(const QString& path, const QString& criteria, QTextStream& out, QTextStream& err)
{
    auto db = Database::openReadOnly(path);
    const CriteriaResult parsed = parseCriteria(criteria, db->columns(QLatin1String(stored::questionTable)));
    if (const auto* error = std::get_if<CriteriaError>(&parsed)) {
        err << "error: " << error->message << "\n";
        return 2;
    }
    auto all = db->createSnapshot(QLatin1String(stored::questionTable));
    // The sort is set before the filtered snapshot is taken from it, so the filtered rows come in
    // order-key order. The third snapshot is the one walked.
    all->setSort(QLatin1String(stored::orderKey));
    auto sorted = all->createSnapshot();
    sorted->setFilter(criteria);
    auto set = sorted->createSnapshot();
    for (; !set->eof(); set->moveNext()) {
        QStringList fields;
        // Six tab-separated fields per row, in this order: order key, number, level, the two topic
        // keys, sentence.
        for (const char* name : {stored::orderKey, stored::number, stored::level, stored::topicGroup, stored::topicKey, stored::sentence})
            fields << set->field(QLatin1String(name)).toString();
        out << fields.join(QLatin1Char('\t')) << "\n";
    }
    return 0;
}

// Damage and locks are named as such: they say what to do about the file.
QString describe(const DbError& e, const QString& path)
{
    // Only Damaged and Busy add the path and a word on the state. Every other kind shows its own
    // message as it stands.
    switch (e.kind()) {
    case DbError::Kind::Damaged: return QStringLiteral("%1 is damaged (%2)").arg(path, e.message());
    case DbError::Kind::Busy: return QStringLiteral("%1 is in use by another program (%2)").arg(path, e.message());
    default: return e.message();
    }
}

} // namespace

int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = args.value(0);
    // --help and --version are the tool's own only as its sole argument. "tetraquiz-db --help x"
    // goes on to findCommand and is refused as unknown command '--help'.
    if (args.size() == 1 && (command == QLatin1String("--help") || command == QLatin1String("-h"))) {
        out << toolHelpText();
        return 0;
    }
    if (args.size() == 1 && (command == QLatin1String("--version") || command == QLatin1String("-v"))) {
        out << "tetraquiz-db " << TQ_VERSION << "\n";
        return 0;
    }
    const CommandHelp* known = findCommand(command);
    if (!known)
        return usageError(err, QString(), command.isEmpty() ? QStringLiteral("no command given")
                                                            : QStringLiteral("unknown command '%1'").arg(command));
    const ParsedArguments parsed = parseArguments(*known, args.mid(1));
    // Help comes before errors, so a command's --help works even with wrong arguments.
    if (parsed.help) {
        out << commandHelpText(*known);
        return 0;
    }
    if (!parsed.error.isEmpty())
        return usageError(err, command, parsed.error);
    // parseArguments has already checked the count against each row's fewest, so files.at(0) and
    // files.at(1) are in range for build and select.
    const QStringList& files = parsed.positional;
    try {
        if (command == QLatin1String("build"))
            return build(files.at(0), files.at(1), out, err);
        if (command == QLatin1String("validate"))
            return validate(files.at(0), out, err);
        if (command == QLatin1String("history"))
            return reportHistory(files.at(0), parsed.values.value(QStringLiteral("--csv")), out, err);
        if (command == QLatin1String("handin"))
            return handIn(parsed, out, err);
        if (command == QLatin1String("class"))
            return reportClass(parsed, out, err);
        // due gets the raw arguments after the command, not the parsed ones.
        if (command == QLatin1String("due"))
            return reportDue(args.mid(1), out, err);
        if (command == QLatin1String("topics"))
            return listTopics(out);
        if (command == QLatin1String("select"))
            return select(files.at(0), files.at(1), out, err);
        // Of the table's commands, only import, export and failed reach this line.
        return runInterchangeCommand(command, parsed, out, err);
    } catch (const DbError& e) {
        // import names the database second, every other command first.
        err << "error: " << describe(e, files.value(command == QLatin1String("import") ? 1 : 0)) << "\n";
        return 2;
    }
}

} // namespace tq::bank
