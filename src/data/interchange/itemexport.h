#pragma once

#include "interchange.h"
#include "data/questionstore.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tq {
class Database;
}

namespace tq::interchange {

struct ExportReport {
    int exported = 0;
    QStringList warnings;   // "item 12: ...", by running number
    QString fileError;      // empty when the file was written
};

// The items as a file of the format holds them. A line break in a value is
// written as a blank where the format has no way to hold it (Aiken, bank
// text), with a warning. Aiken has no place for explanations: they are left
// out, with one warning for them all.
QString itemsText(Format format, std::vector<QuestionRecord> items, QStringList& warnings);

// Writes the items of test1 (only those `criteria` selects, when given) to
// `path` in the format. Problems with the database or the criteria throw
// DbError (BadCriteria for the criteria); problems with the file are told in
// fileError.
ExportReport exportItems(Database& db, const QString& path, Format format, const QString& criteria = QString());

// The failed items waiting in hiba1, the placeholder left out, as CSV.
QString failedItemsText(Database& db);

// Writes `text` as UTF-8 to `path`, the whole of it or nothing (an old file
// stays as it was). Refuses the database's own file. Returns what went wrong,
// or an empty string.
QString writeTextFile(const QString& path, const QString& text, const QString& databasePath);

} // namespace tq::interchange
