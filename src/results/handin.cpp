/*
 * Writes and reads the hand-in file. writeHandIn copies the learner's results store into a ".part"
 * file beside the target with VACUUM INTO, then opens that copy for writing. Inside one
 * transaction, fill marks the copy as a hand-in and records the learner, the time and the banks.
 * The copy is then reopened for reading and renamed over the target. Any DbError on the way
 * removes the part and its journal before it is rethrown. readHandIn opens a file as a results
 * connection and, when the file is marked as a hand-in, reads back its handin row and its
 * handin_banks rows.
 */
#include "handin.h"

#include "resultsfile.h"
#include "resultsstore.h"

#include "data/bankedition.h"
#include "data/database.h"
#include "data/dberror.h"
#include "data/itemidentity.h"
#include "data/questionstore.h"
#include "data/sqlutil.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <cstdio>

namespace tq {

namespace {

// Lists each databaseList slot whose file exists in the folder, with the bank identity and edition
// read from that file. The file name is appended directly, so the folder must already end in a
// separator, as Learner::folder does.
std::vector<HandInBank> banksIn(const QString& folder)
{
    std::vector<HandInBank> banks;
    for (const DatabaseSlot& slot : databaseList()) {
        const QString path = folder + slot.fileName;
        if (!QFileInfo::exists(path))
            continue;
        try {
            auto db = Database::openReadOnly(path);
            banks.push_back({readItemIdentities(*db).bankId, slot.fileName, readBankEdition(*db).edition});
        } catch (const DbError&) {
            // Listed below, without an edition, if the results name it.
        }
    }
    return banks;
}

// Runs inside the caller's transaction, so every row goes in together or, once a failure is
// rethrown and rolled back, none does.
void fill(ResultsConnection& out, const Learner& learner, const QDateTime& made)
{
    out.makeCurrent();
    out.makeHandIn();
    out.run(QStringLiteral("INSERT INTO handin (learner_name, learner_id, made) VALUES (?, ?, ?)"),
            DbError::Kind::Refused, {learner.name, learner.id, made.toUTC().toString(Qt::ISODateWithMs)});
    // The banks found in the folder are inserted first. The later INSERT … SELECT then takes only
    // ids not yet listed: one row per id, with the smallest file name, skipping null ids and ids
    // beginning with "file:".
    for (const HandInBank& bank : banksIn(learner.folder))
        out.run(QStringLiteral("INSERT INTO handin_banks (bank_id, database_file, edition) VALUES (?, ?, ?)"),
                DbError::Kind::Refused, {bank.bankId, bank.databaseFile, bank.edition});
    // A bank the results name that is no longer in the folder (or cannot be
    // read) is listed with edition 0: its edition is not known.
    out.run(QStringLiteral("INSERT INTO handin_banks (bank_id, database_file, edition)"
                           " SELECT bank_id, min(database_file), 0 FROM"
                           " (SELECT bank_id, database_file FROM tests UNION SELECT bank_id, database_file FROM answers)"
                           " WHERE bank_id IS NOT NULL AND bank_id NOT LIKE 'file:%'"
                           " AND bank_id NOT IN (SELECT bank_id FROM handin_banks) GROUP BY bank_id"),
            DbError::Kind::Refused);
}

// Clears the part and its SQLite journal. A missing file is no error, so this can run whether or
// not a part exists.
void removePart(const QString& part)
{
    QFile::remove(part);
    QFile::remove(part + QStringLiteral("-journal"));
}

} // namespace

// Example: " .a/b " is trimmed to ".a/b", the slash becomes "_" and the leading dot becomes "_",
// giving "__a_b <ISO date>.tqresults".
QString handInFileName(const QString& learnerName, const QDate& date)
{
    QString name = learnerName.trimmed();
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    if (name.startsWith(QLatin1Char('.')))
        name[0] = QLatin1Char('_');
    // Only a name that was all spaces gets here empty, because replaced characters are kept as "_"
    // rather than removed.
    if (name.isEmpty())
        name = QStringLiteral("_");
    return QStringLiteral("%1 %2.%3").arg(name, date.toString(Qt::ISODate), QLatin1String(kHandInExtension));
}

void writeHandIn(const Learner& learner, const QString& outPath, const QDateTime& made)
{
    // The part sits in the same folder as outPath, so the final rename never has to cross folders.
    const QString part = outPath + QStringLiteral(".part");
    // A part left by an earlier failed run is cleared first, since VACUUM INTO refuses a target
    // that already holds data.
    removePart(part);
    try {
        const QString results = resultsStorePath(learner.folder);
        // When the learner has no results store yet, no snapshot is copied, and the write
        // connection below opens the part on its own.
        if (QFileInfo::exists(results)) {
            // VACUUM INTO reads in one transaction: the snapshot of one moment, whatever is written meanwhile.
            ResultsConnection source(results, ResultsConnection::Use::Read);
            source.run(QStringLiteral("VACUUM INTO ?"), DbError::Kind::Refused, {part});
        }
        {
            // This block closes the write connection before the part is reopened for reading and
            // renamed.
            ResultsConnection out(part, ResultsConnection::Use::Write);
            QSqlDatabase db = out.db();
            if (!db.transaction())
                throw DbError(DbError::Kind::Refused, QStringLiteral("%1: %2").arg(outPath, db.lastError().text()));
            try {
                fill(out, learner, made);
                if (!db.commit())
                    throw DbError(DbError::Kind::Refused, QStringLiteral("%1: %2").arg(outPath, db.lastError().text()));
            } catch (const DbError&) {
                // The transaction is rolled back before rethrowing; the outer catch then deletes
                // the part.
                db.rollback();
                throw;
            }
        }
        // What the teacher's side will read is checked by the teacher's checks before it takes the name.
        ResultsConnection(part, ResultsConnection::Use::Read);
        // A non-zero result from std::rename, whatever its cause, becomes a DbError, and the outer
        // catch then removes the part.
        if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(outPath).constData()) != 0)
            throw DbError(DbError::Kind::Refused, QStringLiteral("%1 cannot be written").arg(outPath));
    } catch (const DbError&) {
        removePart(part);
        throw;
    }
}

std::optional<HandIn> readHandIn(const QString& path)
{
    // A directory or a missing path is refused as Open before any connection is made.
    if (!QFileInfo(path).isFile())
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 does not exist").arg(path));
    const ResultsConnection c(path, ResultsConnection::Use::Read);
    if (!c.handIn())
        return std::nullopt;
    HandIn handIn;
    QSqlQuery who = c.run(QStringLiteral("SELECT learner_name, learner_id, made FROM handin"), DbError::Kind::Open);
    // Only the first handin row is read. With no row, the name and id stay empty and made stays an
    // invalid QDateTime.
    if (sql::next(who)) {
        handIn.learnerName = who.value(0).toString();
        handIn.learnerId = who.value(1).toString();
        handIn.made = QDateTime::fromString(who.value(2).toString(), Qt::ISODateWithMs);
    }
    // finish releases the first query before the second one runs on the same connection.
    who.finish();
    // rowid order is insertion order: the banks found in the folder come first, then the edition-0
    // banks named only by the results.
    QSqlQuery banks = c.run(QStringLiteral("SELECT bank_id, database_file, edition FROM handin_banks ORDER BY rowid"),
                            DbError::Kind::Open);
    while (sql::next(banks))
        handIn.banks.push_back({banks.value(0).toString(), banks.value(1).toString(), banks.value(2).toInt()});
    return handIn;
}

} // namespace tq
