/*
 * Builds a fresh question database file at a path: it opens the file for creation, runs the fixed
 * schema statements, and inserts the question rows and failed-item rows, reusing one prepared
 * query per table. It then optionally records an edition and a bank identity. write does all the
 * SQL and throws DbError. createQuestionDatabase wraps write in a transaction, rolls back on a
 * DbError, and deletes the file whenever the commit did not succeed.
 */
#include "schema.h"

#include "bankedition.h"
#include "connection.h"
#include "dberror.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace tq {

namespace {

// The CHECK clauses reject a sorszam or sorrend2 that is not stored as an integer or lies outside
// the signed 16-bit range, and the unique indexes reject duplicates. Either makes that row's
// insert fail, which run reports as Refused.
const char* const kSchema[] = {
    "CREATE TABLE test1 ("
    " sorszam INTEGER NOT NULL CHECK (typeof(sorszam) = 'integer' AND sorszam BETWEEN -32768 AND 32767),"
    " szint INTEGER CHECK (szint IS NULL OR typeof(szint) = 'integer'),"
    " mondat TEXT, a TEXT, b TEXT, c TEXT, d TEXT, felelet1 TEXT, felelet2 TEXT,"
    " kulcs1 TEXT, kulcs2 TEXT,"
    " sorrend2 INTEGER CHECK (sorrend2 IS NULL OR (typeof(sorrend2) = 'integer'"
    " AND sorrend2 BETWEEN -32768 AND 32767)), explanation TEXT, item_id TEXT, notes TEXT)",
    "CREATE UNIQUE INDEX sorszam ON test1 (sorszam)",
    "CREATE UNIQUE INDEX sorrend ON test1 (sorrend2)",
    "CREATE UNIQUE INDEX item_id ON test1 (item_id)",
    "CREATE TABLE hiba1 (id INTEGER PRIMARY KEY, hiba TEXT, mondat TEXT, a TEXT, b TEXT, c TEXT, d TEXT,"
    " felelet1 TEXT, felelet2 TEXT, explanation TEXT, item_id TEXT, notes TEXT)",
};

// Used for every statement after the schema, so a constraint failure on a row surfaces as Refused
// rather than Io.
void run(QSqlQuery& q)
{
    if (!q.exec())
        throw DbError(DbError::Kind::Refused, q.lastError().text());
}

void write(QSqlDatabase& db, const std::vector<QuestionRecord>& items,
           const std::vector<FailedItemRecord>& failed, std::optional<int> edition, const QString& bankId)
{
    QSqlQuery q(db);
    // A failing schema statement is reported as Io, unlike a rejected row.
    for (const char* statement : kSchema)
        if (!q.exec(QString::fromLatin1(statement)))
            throw DbError(DbError::Kind::Io, q.lastError().text());
    q.prepare(QStringLiteral("INSERT INTO test1 (sorszam, szint, mondat, a, b, c, d, felelet1, felelet2,"
                              " kulcs1, kulcs2, sorrend2, explanation, item_id, notes) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QuestionRecord& r : items) {
        // Values are bound by position, so this list must follow the column order of the INSERT
        // above. An empty identity is stored as NULL, which SQLite's unique index on item_id lets
        // many rows share. Notes are stored as NULL when hasAnyNote finds none.
        const QVariantList values = {r.number,     r.level,      r.sentence, r.a,        r.b,
                                     r.c,          r.d,          r.solution, r.answer,   r.topicGroup,
                                     r.topicKey,   r.orderKey,   r.explanation,
                                     r.identity.isEmpty() ? QVariant() : QVariant(r.identity),
                                     hasAnyNote(r.notes) ? QVariant(storedNotes(r.notes)) : QVariant()};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        run(q);
    }
    q.prepare(QStringLiteral("INSERT INTO hiba1 (hiba, mondat, a, b, c, d, felelet1, felelet2, explanation, item_id, notes)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const FailedItemRecord& r : failed) {
        const QVariantList values = {r.guess,    r.sentence, r.a,      r.b,
                                     r.c,        r.d,        r.solution, r.answer,
                                     r.explanation, r.itemId.isEmpty() ? QVariant() : QVariant(r.itemId),
                                     hasAnyNote(r.notes) ? QVariant(storedNotes(r.notes)) : QVariant()};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        run(q);
    }
    // The edition is stored with the largest item number: numbers 3, 7 and -2 give 7, and an empty
    // or all-negative item list gives 0.
    if (edition) {
        int highest = 0;
        for (const QuestionRecord& r : items)
            highest = std::max(highest, r.number);
        writeBankEdition(db, *edition, highest);
    }
    // The bank_identity table exists only in files made with a non-empty bank id.
    if (!bankId.isEmpty()) {
        q.prepare(QStringLiteral("CREATE TABLE bank_identity (bank_id TEXT NOT NULL)"));
        run(q);
        q.prepare(QStringLiteral("INSERT INTO bank_identity (bank_id) VALUES (?)"));
        q.bindValue(0, bankId);
        run(q);
    }
}

} // namespace

void createQuestionDatabase(const QString& path, const std::vector<QuestionRecord>& items,
                            const std::vector<FailedItemRecord>& failed, std::optional<int> edition,
                            const QString& bankId)
{
    // Checked before opening, so an existing file is neither written nor removed.
    if (QFile::exists(path))
        throw DbError(DbError::Kind::Open, QStringLiteral("%1 already exists").arg(path));
    bool ok = false;
    QString error;
    // Io is the kind reported when commit itself fails; a caught DbError replaces it with its own
    // kind.
    DbError::Kind kind = DbError::Kind::Io;
    try {
        SqliteConnection connection(path, SqliteConnection::Access::Create);
        QSqlDatabase& db = connection.db();
        try {
            db.transaction();
            write(db, items, failed, edition, bankId);
            // ok becomes true only here, so a failed commit or any DbError caught below leads to
            // removal of the file.
            ok = db.commit();
            if (!ok)
                error = db.lastError().text();
        } catch (const DbError& e) {
            db.rollback();
            error = e.message();
            kind = e.kind();
        }
    } catch (const DbError& e) {
        error = e.message();
        kind = e.kind();
    }
    if (!ok) {
        // The connection object has already been destroyed at the end of the try block when the
        // file is removed.
        QFile::remove(path);
        throw DbError(kind, error);
    }
}

} // namespace tq
