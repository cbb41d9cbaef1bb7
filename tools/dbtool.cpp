#include "dbtool.h"

#include "bankcheck.h"
#include "bankformat.h"
#include "duereport.h"
#include "historyreport.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/storednames.h"
#include "interchangecommands.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace tq::bank {

namespace {

const char* const kUsage =
    "usage: tetraquiz-db build SOURCE.txt OUT.mdb\n"
    "       tetraquiz-db validate FILE.mdb\n"
    "       tetraquiz-db select FILE.mdb 'CRITERIA'\n"
    "       tetraquiz-db history RESULTS.db [--csv OUT.csv]\n"
    "       tetraquiz-db due RESULTS.db [--at YYYY-MM-DD[THH:MM]] [--csv OUT.csv]\n";
const char* const kHelpUsage = "       tetraquiz-db --help | --version\n";

QString usage()
{
    return QLatin1String(kUsage) + interchangeUsage() + QLatin1String(kHelpUsage);
}

const char* const kCommands =
    "\nCommands:\n"
    "  build     turn a question bank's text form (SOURCE.txt) into a database file\n"
    "  validate  check a database file: each item's fields, the topic keys, repeated\n"
    "            numbers and order keys, and runs of the same right letter in a topic\n"
    "  select    list the items a criteria string selects, such as\n"
    "            \"kulcs1 = '1' And kulcs2 = 'e'\", in order-key order\n"
    "  history   print a learner's stored test results, or export them with --csv\n"
    "  due       list the items due for review now (or --at a local date and time),\n"
    "            most overdue first, with the sentences of en_data1.mdb beside it\n"
    "  import    add the items of a GIFT, Aiken, CSV or bank text file to a database\n"
    "            file: all of them, or none when one is refused (see --skip-invalid)\n"
    "  export    write a database file's items (or those --where selects) as GIFT,\n"
    "            Aiken, CSV or bank text\n"
    "  failed    write the failed items waiting in a database file as CSV\n"
    "\nOptions:\n"
    "  -h, --help     print this help and exit\n"
    "  -v, --version  print the version and exit\n";

// Device and inode: the same file through any link.
bool sameFile(const QString& a, const QString& b)
{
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

// Writes beside the target first, so a failed build never leaves half a file.
int build(const QString& source, const QString& target, QTextStream& out, QTextStream& err)
{
    const QString part = target + QStringLiteral(".part");
    if (sameFile(source, target) || sameFile(source, part)) {
        err << "error: the output " << target << " is the source " << source << "; name another file\n";
        return 2;
    }
    if (const QString problem = unusableFolder(target); !problem.isEmpty()) {
        err << "error: cannot write " << target << ": " << problem << "\n";
        return 2;
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        err << "error: cannot read " << source << "\n";
        return 2;
    }
    const ParsedBank bank = readBankSource(in.readAll());
    for (const SourceError& e : bank.errors) {
        err << source << ":" << e.line;
        if (e.column > 0)
            err << ":" << e.column;
        err << ": " << e.message << "\n";
    }
    if (!bank.errors.empty())
        return 1;
    QFile::remove(part);
    try {
        createQuestionDatabase(part, bank.items);
    } catch (const DbError& e) {
        err << "error: " << e.message() << "\n";
        return e.kind() == DbError::Kind::Open ? 2 : 1;
    }
    if ((QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(part, target)) {
        QFile::remove(part);
        err << "error: cannot write " << target << "\n";
        return 2;
    }
    out << target << ": " << bank.items.size() << " items\n";
    return 0;
}

int validate(const QString& path, QTextStream& out, QTextStream& err)
{
    int count = 0;
    const std::vector<Problem> problems = checkDatabase(path, &count);
    for (const Problem& p : problems) {
        if (p.number)
            err << "item " << p.number << ": " << p.message << "\n";
        else
            err << path << ": " << p.message << "\n";
    }
    out << path << ": " << count << " items, " << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}

int select(const QString& path, const QString& criteria, QTextStream& out, QTextStream& err)
{
    auto db = Database::openReadOnly(path);
    const CriteriaResult parsed = parseCriteria(criteria, db->columns(QLatin1String(stored::questionTable)));
    if (const auto* error = std::get_if<CriteriaError>(&parsed)) {
        err << "error: " << error->message << "\n";
        return 2;
    }
    auto all = db->createSnapshot(QLatin1String(stored::questionTable));
    all->setSort(QLatin1String(stored::orderKey));
    auto sorted = all->createSnapshot();
    sorted->setFilter(criteria);
    auto set = sorted->createSnapshot();
    for (; !set->eof(); set->moveNext()) {
        QStringList fields;
        for (const char* name : {stored::orderKey, stored::number, stored::level, stored::topicGroup, stored::topicKey, stored::sentence})
            fields << set->field(QLatin1String(name)).toString();
        out << fields.join(QLatin1Char('\t')) << "\n";
    }
    return 0;
}

// Damage and locks are named as such: they say what to do about the file.
QString describe(const DbError& e, const QString& path)
{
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
    if (args.size() == 1 && (command == QLatin1String("--help") || command == QLatin1String("-h"))) {
        out << usage() << kCommands;
        return 0;
    }
    if (args.size() == 1 && (command == QLatin1String("--version") || command == QLatin1String("-v"))) {
        out << "tetraquiz-db " << TQ_VERSION << "\n";
        return 0;
    }
    if (isInterchangeCommand(command))
        return runInterchangeCommand(args, out, err);
    if (command == QLatin1String("due"))
        return reportDue(args.mid(1), out, err);
    const bool known = (command == QLatin1String("build") && args.size() == 3)
                       || (command == QLatin1String("validate") && args.size() == 2)
                       || (command == QLatin1String("select") && args.size() == 3)
                       || (command == QLatin1String("history")
                           && (args.size() == 2 || (args.size() == 4 && args.at(2) == QLatin1String("--csv"))));
    if (!known) {
        err << usage();
        return 2;
    }
    try {
        if (command == QLatin1String("build"))
            return build(args.at(1), args.at(2), out, err);
        if (command == QLatin1String("validate"))
            return validate(args.at(1), out, err);
        if (command == QLatin1String("history"))
            return reportHistory(args.at(1), args.value(3), out, err);
        return select(args.at(1), args.at(2), out, err);
    } catch (const DbError& e) {
        err << "error: " << describe(e, args.at(1)) << "\n";
        return 2;
    }
}

} // namespace tq::bank
