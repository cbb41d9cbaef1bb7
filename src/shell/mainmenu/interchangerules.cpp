/*
 * Turns the import and export choices of the main menu into dialog inputs and results. File-type
 * lists come from formatTable, with an "all supported files" entry placed first for import, and
 * dialog indexes are mapped back to formats or topic keys. Reports are turned into a message and a
 * style, listing at most ten note lines.
 */
#include "interchangerules.h"

#include "data/interchange/sourcetext.h"
#include "data/selections.h"
#include "text/accesskey.h"
#include "text/texttable.h"
#include "toolkit/services.h"

namespace tq::shell {

using namespace interchange;

namespace {

// The number of note lines shown before the rest are only counted.
constexpr int kListedLines = 10;

// The lines under a heading, the first ten of them and a count of the rest.
QString listed(const QString& heading, const QStringList& lines, int langBase)
{
    QString out = heading;
    for (int i = 0; i < lines.size() && i < kListedLines; ++i)
        out += QLatin1Char('\n') + lines.at(i);
    // For example, 13 lines show the first 10, then the "and more" text with 3.
    if (lines.size() > kListedLines)
        out += QLatin1Char('\n') + loadText(TextId::AndMoreLines, langBase).arg(lines.size() - kListedLines);
    return out;
}

QStringList noteLines(const QString& fileName, const std::vector<Note>& notes)
{
    QStringList lines;
    for (const Note& note : notes)
        lines << noteText(fileName, note);
    return lines;
}

} // namespace

QList<FileType> importFileTypes(int langBase)
{
    QStringList every;
    QList<FileType> types;
    for (const FormatRow& row : formatTable()) {
        // Extensions are space-separated in each row; the "every" list keeps the first occurrence
        // of each extension, so one shared by two formats appears once.
        const QStringList own = QString::fromLatin1(row.extensions).split(QLatin1Char(' '));
        for (const QString& extension : own)
            if (!every.contains(extension))
                every << extension;
        // A row with a text id gets a localised label; otherwise its fixed Latin-1 label is used.
        const QString label = row.labelText ? loadText(*row.labelText, langBase) : QString::fromLatin1(row.label);
        types << FileType{label, own};
    }
    // Index 0 is "all supported", so file type k stands for formatTable row k-1; importFormat
    // gives none for 0 and for any index past the table.
    return QList<FileType>{FileType{loadText(TextId::AllSupportedFiles, langBase), every}} + types;
}

std::optional<Format> importFormat(int fileType)
{
    if (fileType < 1 || fileType > int(formatTable().size()))
        return std::nullopt;
    return formatTable()[size_t(fileType - 1)].format;
}

QList<FileType> exportFileTypes(int langBase)
{
    // Dropping the first entry shifts the indexes by one: export type 0 is formatTable row 0,
    // which is why exportFormat calls importFormat with fileType + 1.
    return importFileTypes(langBase).mid(1);
}

Format exportFormat(int fileType, const QString& path)
{
    // A format guessed from the typed path wins over the chosen file type; an out-of-range type
    // with no guess falls back to CSV.
    if (const std::optional<Format> named = interchange::guessFormat(path, QString()))
        return *named;
    return importFormat(fileType + 1).value_or(Format::Csv);
}

QStringList importTopicChoices(int langBase)
{
    // Choice 0 leaves the topic to the file, so importTopic maps choice c to topicTable row c-1
    // and gives none for 0.
    QStringList choices = {loadText(TextId::TopicFromFile, langBase)};
    for (const TopicRow& row : topicTable())
        choices << withoutAccessKey(loadText(row.caption, langBase));
    return choices;
}

std::optional<TopicKeys> importTopic(int choice)
{
    if (choice < 1 || choice > int(topicTable().size()))
        return std::nullopt;
    const TopicRow& row = topicTable()[size_t(choice - 1)];
    return TopicKeys{row.topicGroup, row.topicKey};
}

QString dialogTitle(const QString& caption)
{
    QString title = withoutAccessKey(caption);
    // "&Import items..." loses its marker, then its trailing dots, then surrounding spaces, giving
    // "Import items".
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    return title.trimmed();
}

Summary importSummary(const ImportReport& report, const QString& fileName, int langBase)
{
    switch (report.outcome) {
    case ImportReport::Outcome::Imported:
    // A partial import is summarised like a full one; the refused lines come before the warnings
    // in the listed notes.
    case ImportReport::Outcome::SomeLeftOut: {
        Summary summary{loadText(TextId::ItemsImported, langBase).arg(report.imported), Information};
        QStringList notes = noteLines(fileName, report.refused) + noteLines(fileName, report.warnings);
        if (!notes.isEmpty())
            summary.text += QStringLiteral("\n\n") + listed(loadText(TextId::PleaseNote, langBase), notes, langBase);
        return summary;
    }
    case ImportReport::Outcome::NothingWritten:
        return {listed(loadText(TextId::NothingImported, langBase), noteLines(fileName, report.refused), langBase),
                Exclamation};
    case ImportReport::Outcome::Unreadable:
        return {listed(loadText(TextId::FileUnreadable, langBase), noteLines(fileName, report.refused), langBase),
                Exclamation};
    case ImportReport::Outcome::FormatUnknown:
        return {loadText(TextId::FileTypeUnknown, langBase), Exclamation};
    }
    // Reached only for an outcome value outside the cases above; it gives empty text with style 0.
    return {};
}

Summary exportSummary(const ExportReport& report, int langBase)
{
    // A file error replaces the whole summary, so no exported count is shown alongside it.
    if (!report.fileError.isEmpty())
        return {loadText(TextId::FileNotWritable, langBase) + QLatin1Char('\n') + report.fileError, Exclamation};
    Summary summary{loadText(TextId::ItemsExported, langBase).arg(report.exported), Information};
    if (!report.warnings.isEmpty())
        summary.text +=
            QStringLiteral("\n\n") + listed(loadText(TextId::PleaseNote, langBase), report.warnings, langBase);
    return summary;
}

} // namespace tq::shell
