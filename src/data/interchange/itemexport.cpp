/*
 * Turns stored items into a file's text and writes it to disk. itemsText first adapts the items to
 * what the chosen format can hold: it folds line breaks into blanks where the row says the format
 * cannot keep them. It also warns with counts of the explanations and option notes that will be
 * lost, and only then calls the row's writer. exportItems reads the selected items from the
 * database, builds the text and hands it to writeTextFile, which replaces a file whole and refuses
 * the database's own path.
 */
#include "itemexport.h"

#include "csvformat.h"
#include "itemrows.h"
#include "data/database.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace tq::interchange {

namespace {

// Folds the line breaks of an item's values into blanks; true when there were any.
bool foldLineBreaks(QuestionRecord& r)
{
    // Compiled once. \r\n comes first in the alternation, so a Windows line end becomes one blank
    // rather than two.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    bool folded = false;
    // All four note slots are visited, so this code relies on notes having at least four entries.
    for (QString* value : {&r.sentence, &r.a, &r.b, &r.c, &r.d, &r.solution, &r.explanation, &r.notes[0], &r.notes[1],
                           &r.notes[2], &r.notes[3]}) {
        if (value->contains(lineBreak)) {
            value->replace(lineBreak, QStringLiteral(" "));
            folded = true;
        }
    }
    return folded;
}

} // namespace

// items arrives by value, so folding line breaks never changes the caller's records.
QString itemsText(Format format, std::vector<QuestionRecord> items, QStringList& warnings)
{
    const FormatRow& row = formatRow(format);
    if (!row.holdsLineBreaks) {
        for (QuestionRecord& r : items)
            if (foldLineBreaks(r))
                warnings << QStringLiteral("item %1: a line break is written as a blank, since the %2 format has "
                                           "no way to hold one")
                                .arg(r.number)
                                .arg(formatName(format));
    }
    const auto explained = std::count_if(items.begin(), items.end(),
                                         [](const QuestionRecord& r) { return !r.explanation.isEmpty(); });
    // A single warning carries the count, e.g. "3 explanations are left out", rather than one
    // warning per item.
    if (!row.holdsExplanations && explained > 0)
        warnings << QStringLiteral("%1 explanations are left out, since the %2 format has no place for them")
                        .arg(explained)
                        .arg(formatName(format));
    const auto noted = std::count_if(items.begin(), items.end(), [](const QuestionRecord& r) { return hasAnyNote(r.notes); });
    if (!row.holdsExplanations && noted > 0)
        warnings << QStringLiteral("the notes on the wrong options of %1 items are left out, since the %2 format has no "
                                   "place for them")
                        .arg(noted)
                        .arg(formatName(format));
    return row.write(items);
}

ExportReport exportItems(Database& db, const QString& path, Format format, const QString& criteria)
{
    ExportReport report;
    const std::vector<QuestionRecord> items = readQuestions(db, criteria);
    const QString text = itemsText(format, items, report.warnings);
    // exported is set only after a successful write; on a file error it stays 0, while the
    // warnings already gathered remain in the report.
    report.fileError = writeTextFile(path, text, db.path());
    if (report.fileError.isEmpty())
        report.exported = int(items.size());
    return report;
}

QString failedItemsText(Database& db)
{
    return writeCsvFailedItems(readFailedItems(db));
}

QString writeTextFile(const QString& path, const QString& text, const QString& databasePath)
{
    // canonicalFilePath is empty for a path that does not exist yet, so a new file is never taken
    // for the database. For an existing file, links and relative parts are resolved on both sides
    // before the comparison.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (!target.isEmpty() && target == QFileInfo(databasePath).canonicalFilePath())
        return QStringLiteral("%1 is the database itself").arg(path);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and only commit replaces the target, so a failure at
    // open, write or commit leaves an existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
    return QString();
}

} // namespace tq::interchange
