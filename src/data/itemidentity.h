#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace tq {

class Database;
class Recordset;

// A new identity for an item or a bank, never given before.
QString newIdentity();

// Whether a text may stand as an identity in a file or a bank text: 1 to 64
// letters, digits, '-', '_' or '.'.
bool isValidIdentity(const QString& text);

// What an item and a bank go by where the file keeps no identity: the
// running number ("#12") and the file name ("file:en_data1.mdb"). Results
// written before identities existed name items this way, by the numbers of
// that time.
QString numberedIdentity(int number);
QString fileIdentity(const QString& fileName);

// The identities of one question bank's items, for the results file, which
// refers to items by (bank identity, item identity) and shows them by their
// running number today.
struct ItemIdentities {
    QString bankId;         // stored, or fileIdentity() for a file without one
    QString fileBankId;     // fileIdentity() of its file name
    QHash<int, QString> byNumber;     // stored item identities
    QHash<QString, int> numberOf;

    // The identity of the item numbered `number`: stored, else numbered.
    QString itemId(int number) const;
    // The running number of the item with identity `itemId` in this bank, if
    // it holds it: a stored identity, or a numbered one for an item without.
    std::optional<int> number(const QString& itemId) const;
};

// Reads a bank's identities. A file without them gives the file identity
// and numbered items. Throws DbError when the file cannot be read.
ItemIdentities readItemIdentities(Database& db);
// The same for the bank at `path`, opened read-only; a file that cannot be
// read gives only its file identity.
ItemIdentities readItemIdentities(const QString& path);

// The bank's stored identity; empty when it has none.
QString storedBankId(Database& db);

// Whether the bank and every item in it have a stored identity.
bool hasIdentities(Database& db);

// Gives the bank (`bankId` where it has none) and every item without one an
// identity, adding the columns, table and index a file made before them
// lacks: `known(number)` where it names one not in use, else a new one.
// Part of the caller's transaction; throws DbError(Refused) for a file that
// cannot be written. Returns the number of items given one.
int giveIdentities(Database& db, const QString& bankId, const std::function<QString(int)>& known = {});

// Gives the item being added in `row` (a record set on test1) a new
// identity, where the table keeps identities.
void giveNewIdentity(Recordset& row);

// Gives the bank at `path` and its items identities where they lack them,
// new ones, in one transaction; nothing is done to a file that has them or
// cannot be written. Throws DbError when the file cannot be used.
void identifyBank(const QString& path);

} // namespace tq
