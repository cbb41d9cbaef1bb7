#include "bankupdate.h"

#include "bankedition.h"
#include "database.h"
#include "dberror.h"
#include "interchange/itemrows.h"
#include "itemidentity.h"
#include "letterruns.h"
#include "orderkey.h"
#include "questionstore.h"
#include "selections.h"
#include "sqlutil.h"
#include "storednames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>
#include <set>

namespace tq {

namespace {

using Outcome = BankUpdateReport::Outcome;

bool sameText(const QuestionRecord& x, const QuestionRecord& y)
{
    return x.level == y.level && x.sentence == y.sentence && x.a == y.a && x.b == y.b && x.c == y.c
           && x.d == y.d && x.solution == y.solution && x.answer == y.answer && x.topicGroup == y.topicGroup
           && x.topicKey == y.topicKey && x.explanation == y.explanation && x.notes == y.notes;
}

// A copy made before editions were recorded does not say which of its items
// were shipped. Imports number their items above every item already there,
// so the shipped ones are those up to the highest number whose item still
// reads as the shipped item of that number (same sentence or same solution).
// Guessing low keeps a shipped item as an own one; it never overwrites an
// own item.
int unrecordedShippedUpTo(const std::vector<QuestionRecord>& copy, const std::map<int, QuestionRecord>& shipped)
{
    int upTo = 0;
    for (const QuestionRecord& r : copy) {
        const auto found = shipped.find(r.number);
        if (found != shipped.end()
            && (found->second.sentence.simplified() == r.sentence.simplified()
                || found->second.solution.simplified() == r.solution.simplified()))
            upTo = std::max(upTo, r.number);
    }
    return upTo;
}

// Gives the copy and its items identities where they lack them, inside the
// caller's transaction: its shipped items (numbered up to `copyUpTo`) the
// shipped item's, the bank the shipped bank's, anything else a new one.
void identifyCopy(Database& copy, const QString& shippedBankId, const std::map<int, QuestionRecord>& shipped,
                  int copyUpTo)
{
    if (hasIdentities(copy))
        return;
    giveIdentities(copy, shippedBankId, [&shipped, copyUpTo](int number) {
        const auto found = shipped.find(number);
        return number <= copyUpTo && found != shipped.end() ? found->second.identity : QString();
    });
}

std::map<int, QuestionRecord> byNumber(const std::vector<QuestionRecord>& items)
{
    std::map<int, QuestionRecord> found;
    for (const QuestionRecord& r : items)
        found[r.number] = r;
    return found;
}

int copyShippedUpTo(const BankEdition& edition, const std::vector<QuestionRecord>& copyItems,
                    const std::map<int, QuestionRecord>& shipped)
{
    return edition.recorded ? edition.shippedUpTo : unrecordedShippedUpTo(copyItems, shipped);
}

QSqlQuery prepared(Database& db, const QString& text)
{
    return sql::prepare(db.connection(), text);
}

void renumber(Database& db, int from, int to)
{
    QSqlQuery q = prepared(db, QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                   .arg(sql::quote(QLatin1String(stored::questionTable)),
                                        sql::quote(QLatin1String(stored::number))));
    q.bindValue(0, to);
    q.bindValue(1, from);
    sql::exec(q, DbError::Kind::Refused);
}

// The later columns a copy has: files made before them lack them.
struct LaterColumns {
    bool explained = false;
    bool noted = false;
};

// The fields an update writes besides the number and the order key; the
// explanation and the notes where the copy has their columns.
std::vector<const char*> textFields(LaterColumns has)
{
    std::vector<const char*> fields = {stored::level,    stored::sentence, stored::fillerA,    stored::fillerB,
                                       stored::fillerC,  stored::fillerD,  stored::solution,   stored::answer,
                                       stored::topicGroup, stored::topicKey};
    if (has.explained)
        fields.push_back(stored::explanation);
    if (has.noted)
        fields.push_back(stored::fillerNotes);
    return fields;
}

QVariantList textValues(const QuestionRecord& r, LaterColumns has)
{
    QVariantList values = {r.level, r.sentence, r.a, r.b, r.c, r.d, r.solution, r.answer, r.topicGroup, r.topicKey};
    if (has.explained)
        values << r.explanation;
    if (has.noted)
        values << (hasAnyNote(r.notes) ? QVariant(storedNotes(r.notes)) : QVariant());
    return values;
}

void takeText(Database& db, const QuestionRecord& shipped, LaterColumns has)
{
    QStringList sets;
    for (const char* field : textFields(has))
        sets << sql::quote(QLatin1String(field)) + QStringLiteral(" = ?");
    QSqlQuery q = prepared(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                   .arg(sql::quote(QLatin1String(stored::questionTable)),
                                        sets.join(QLatin1String(", ")), sql::quote(QLatin1String(stored::number))));
    const QVariantList values = textValues(shipped, has);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    q.bindValue(int(values.size()), shipped.number);
    sql::exec(q, DbError::Kind::Refused);
}

void insertItem(Database& db, const QuestionRecord& r, LaterColumns has)
{
    QStringList fields = {sql::quote(QLatin1String(stored::number)), sql::quote(QLatin1String(stored::orderKey))};
    for (const char* field : textFields(has))
        fields << sql::quote(QLatin1String(field));
    fields << sql::quote(QLatin1String(stored::itemId));
    QSqlQuery q = prepared(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                         .arg(sql::quote(QLatin1String(stored::questionTable)), fields.join(QLatin1String(", ")),
                              QStringLiteral(", ?").repeated(int(fields.size()) - 1)));
    const QVariantList values = QVariantList{r.number, r.orderKey} + textValues(r, has)
                                + QVariantList{r.identity.isEmpty() ? newIdentity() : r.identity};
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    sql::exec(q, DbError::Kind::Refused);
}

// The writes of one update, inside the caller's transaction.
void bringUpToDate(Database& copy, const BankEdition& copyEdition, const std::vector<QuestionRecord>& shippedItems,
                   int shippedEdition, const QString& shippedBankId, const std::function<double()>& draw,
                   BankUpdateReport& report)
{
    const std::map<int, QuestionRecord> shipped = byNumber(shippedItems);
    const int shippedUpTo = shipped.empty() ? 0 : shipped.rbegin()->first;
    // Identities first, by the numbers as they stand: an own item keeps its
    // own when it moves below.
    identifyCopy(copy, shippedBankId, shipped, copyShippedUpTo(copyEdition, readQuestions(copy), shipped));
    // A copy made before explanations gains their column when the shipped items bring some.
    if (std::any_of(shippedItems.begin(), shippedItems.end(),
                    [](const QuestionRecord& r) { return !r.explanation.isEmpty(); }))
        addExplanationColumns(copy);
    if (std::any_of(shippedItems.begin(), shippedItems.end(),
                    [](const QuestionRecord& r) { return hasAnyNote(r.notes); }))
        addNotesColumns(copy);
    const LaterColumns has{hasExplanationColumn(copy), hasNotesColumn(copy)};
    std::vector<QuestionRecord> items = readQuestions(copy);
    const int copyUpTo = copyShippedUpTo(copyEdition, items, shipped);

    // Own items that a shipped number now takes move above every number in use.
    int highest = shippedUpTo;
    for (const QuestionRecord& r : items)
        highest = std::max(highest, r.number);
    std::map<int, QuestionRecord*> shippedInCopy;
    std::vector<QuestionRecord*> ownInTheWay;
    for (QuestionRecord& r : items) {
        if (r.number <= copyUpTo)
            shippedInCopy[r.number] = &r;
        else if (r.number <= shippedUpTo)
            ownInTheWay.push_back(&r);
    }
    std::sort(ownInTheWay.begin(), ownInTheWay.end(),
              [](const QuestionRecord* x, const QuestionRecord* y) { return x->number < y->number; });
    for (QuestionRecord* r : ownInTheWay) {
        if (highest >= kLargestStoredNumber)
            throw DbError(DbError::Kind::Refused, QStringLiteral("no running number is left for the own items"));
        renumber(copy, r->number, ++highest);
        report.moves.emplace_back(r->number, highest);
        r->number = highest;
        ++report.renumbered;
    }

    std::vector<const QuestionRecord*> fresh;
    for (const QuestionRecord& r : shippedItems) {
        const auto found = shippedInCopy.find(r.number);
        if (found == shippedInCopy.end()) {
            fresh.push_back(&r);
        } else if (!sameText(*found->second, r)) {
            takeText(copy, r, has);
            const int key = found->second->orderKey;
            const QString identity = found->second->identity;
            *found->second = r;
            found->second->orderKey = key;
            found->second->identity = identity;
            ++report.changed;
        }
    }

    std::set<int> keys;
    for (const QuestionRecord& r : items)
        keys.insert(r.orderKey);
    OrderKeyPool pool(keys);
    // New items keep the letter-run rule in the whole bank, each level and
    // each topic row, as an import does.
    std::vector<LetterRuns::Item> shown;
    for (const QuestionRecord& r : items)
        shown.push_back(LetterRuns::itemOf(r));
    LetterRuns runs(shown);
    for (const QuestionRecord* source : fresh) {
        QuestionRecord r = *source;
        r.orderKey = runs.chooseKey(LetterRuns::itemOf(r), pool, draw);
        insertItem(copy, r, has);
        ++report.added;
    }
    writeBankEdition(copy.connection(), shippedEdition, shippedUpTo);
}

// Copies the file through a temporary name, so that a half-written backup
// never passes for one.
bool keepBackup(const QString& copyPath, const QString& backupPath)
{
    const QString part = backupPath + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(copyPath, part))
        return false;
    QFile::setPermissions(part, QFile::permissions(part) | QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(backupPath);
    if (QFile::rename(part, backupPath))
        return true;
    QFile::remove(part);
    return false;
}

void removeOlderBackups(const QString& copyPath, const QString& keep)
{
    const QFileInfo copy(copyPath);
    const QDir folder = copy.absoluteDir();
    const QStringList found = folder.entryList({copy.fileName() + QStringLiteral(".edition-*.bak")}, QDir::Files);
    for (const QString& name : found)
        if (folder.filePath(name) != keep)
            QFile::remove(folder.filePath(name));
}

BankUpdateReport leftAlone(BankUpdateReport report, Outcome outcome, const QString& problem)
{
    report.outcome = outcome;
    report.problem = problem;
    return report;
}

} // namespace

QString bankBackupPath(const QString& copyPath, int edition)
{
    return copyPath + QStringLiteral(".edition-%1.bak").arg(edition);
}

BankUpdateReport updateLearnerCopy(const QString& shippedPath, const QString& copyPath,
                                   const std::function<double()>& draw, const std::function<void()>& beforeCommit)
{
    BankUpdateReport report;
    // The editions decide first: at most starts there is nothing more to read.
    std::shared_ptr<Database> shipped;
    BankEdition shippedEdition;
    try {
        shipped = Database::openReadOnly(shippedPath);
        shippedEdition = readBankEdition(*shipped);
    } catch (const DbError& e) {
        return leftAlone(report, Outcome::ShippedUnusable, e.message());
    }
    report.toEdition = shippedEdition.edition;
    std::shared_ptr<Database> copy;
    BankEdition copyEdition;
    try {
        copy = Database::open(copyPath);
        copyEdition = readBankEdition(*copy);
    } catch (const DbError& e) {
        return leftAlone(report, Outcome::CopyUnusable, e.message());
    }
    report.fromEdition = copyEdition.edition;
    if (copyEdition.edition == shippedEdition.edition)
        return report;
    if (copyEdition.edition > shippedEdition.edition)
        return leftAlone(report, Outcome::CopyNewer,
                         QStringLiteral("%1 is of edition %2, newer than the shipped edition %3")
                             .arg(copyPath).arg(copyEdition.edition).arg(shippedEdition.edition));
    if (copy->isReadOnly())
        return leftAlone(report, Outcome::CopyUnusable, QStringLiteral("%1 cannot be written").arg(copyPath));
    std::vector<QuestionRecord> shippedItems;
    try {
        shippedItems = readQuestions(*shipped);
    } catch (const DbError& e) {
        return leftAlone(report, Outcome::ShippedUnusable, e.message());
    }
    const QString backup = bankBackupPath(copyPath, copyEdition.edition);
    if (!keepBackup(copyPath, backup))
        return leftAlone(report, Outcome::Failed, QStringLiteral("no backup %1 could be written").arg(backup));
    try {
        copy->beginTransaction();
        bringUpToDate(*copy, copyEdition, shippedItems, shippedEdition.edition, storedBankId(*shipped), draw, report);
        if (beforeCommit)
            beforeCommit();
        copy->commit();
    } catch (const DbError& e) {
        copy->rollback();
        QFile::remove(backup);
        BankUpdateReport failed;
        failed.fromEdition = report.fromEdition;
        failed.toEdition = report.toEdition;
        return leftAlone(failed, Outcome::Failed, e.message());
    }
    copy->noteWrite();
    removeOlderBackups(copyPath, backup);
    report.outcome = Outcome::Updated;
    report.backupPath = backup;
    return report;
}

} // namespace tq

namespace tq {

void identifyLearnerCopy(const QString& shippedPath, const QString& copyPath)
{
    std::shared_ptr<Database> copy = Database::open(copyPath);
    if (hasIdentities(*copy) || copy->isReadOnly())
        return;
    std::shared_ptr<Database> shipped = Database::openReadOnly(shippedPath);
    // A copy of a newer edition is the learner's to keep as it is.
    if (readBankEdition(*copy).edition > readBankEdition(*shipped).edition)
        return;
    const std::map<int, QuestionRecord> shippedItems = byNumber(readQuestions(*shipped));
    copy->beginTransaction();
    try {
        identifyCopy(*copy, storedBankId(*shipped), shippedItems,
                     copyShippedUpTo(readBankEdition(*copy), readQuestions(*copy), shippedItems));
        copy->commit();
    } catch (const DbError&) {
        copy->rollback();
        throw;
    }
}

} // namespace tq
