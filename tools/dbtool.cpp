#include "dbtool.h"

#include "bankcheck.h"
#include "bankformat.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/storednames.h"
#include "interchangecommands.h"

#include <QFile>
#include <QFileInfo>

namespace tq::bank {

namespace {

const char* const kUsage =
    "usage: tetraquiz-db build SOURCE.txt OUT.mdb\n"
    "       tetraquiz-db validate FILE.mdb\n"
    "       tetraquiz-db select FILE.mdb 'CRITERIA'\n";

// Writes beside the target first, so a failed build never leaves half a file.
int build(const QString& source, const QString& target, QTextStream& out, QTextStream& err)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        err << "error: cannot read " << source << "\n";
        return 2;
    }
    const ParsedBank bank = parseBank(QString::fromUtf8(in.readAll()));
    for (const SourceError& e : bank.errors)
        err << source << ":" << e.line << ": " << e.message << "\n";
    if (!bank.errors.empty())
        return 1;
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    try {
        createQuestionDatabase(part, bank.items);
    } catch (const DbError& e) {
        err << "error: " << e.message() << "\n";
        return 1;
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

} // namespace

int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString command = args.value(0);
    if (isInterchangeCommand(command))
        return runInterchangeCommand(args, out, err);
    const bool known = (command == QLatin1String("build") && args.size() == 3)
                       || (command == QLatin1String("validate") && args.size() == 2)
                       || (command == QLatin1String("select") && args.size() == 3);
    if (!known) {
        err << kUsage << interchangeUsage();
        return 2;
    }
    try {
        if (command == QLatin1String("build"))
            return build(args.at(1), args.at(2), out, err);
        if (command == QLatin1String("validate"))
            return validate(args.at(1), out, err);
        return select(args.at(1), args.at(2), out, err);
    } catch (const DbError& e) {
        err << "error: " << e.message() << "\n";
        return 2;
    }
}

} // namespace tq::bank
