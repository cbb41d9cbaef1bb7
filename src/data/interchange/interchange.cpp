/*
 * Holds the single table of interchange formats and the lookups over it. Each row pairs a format's
 * name, label and file extensions with its reader, its writer and an evidence function that scores
 * how surely a text is of that format. The bank format gets an adapter here, readBankItems, which
 * turns the bank parser's records and errors into the SourceItem and Note shape the other readers
 * give. The name and label helpers walk the table in its order, so every listing of formats
 * follows the same order.
 */
#include "interchange.h"

#include "aikenformat.h"
#include "bankformat.h"
#include "csvformat.h"
#include "giftformat.h"
#include "moodlexmlformat.h"
#include "sourcetext.h"
#include "topicnames.h"

#include <QRegularExpression>

namespace tq::interchange {

namespace {

// Each parse error becomes a refused note at its line. Each record becomes a SourceItem with the
// level as a number in text and the topic as its group/key pair written back as text, so the
// shared import checks read it like any other format.
ReadResult readBankItems(const QString& text)
{
    const bank::ParsedBank bank = bank::parseBank(text);
    ReadResult out;
    for (const bank::SourceError& e : bank.errors)
        out.refused.push_back({e.line, e.message});
    const int lastLine = int(sourceLines(text).size());
    for (size_t i = 0; i < bank.items.size(); ++i) {
        const QuestionRecord& r = bank.items[i];
        // An item reaches to the next one: comments may stand between its lines.
        const int next = i + 1 < bank.items.size() ? bank.itemLines[i + 1] - 1 : lastLine;
        out.items.push_back({bank.itemLines[i], next, r.sentence, {r.a, r.b, r.c, r.d}, r.answer,
                             QString::number(r.level), topicPairText(r.topicGroup, r.topicKey), r.explanation,
                             r.identity, QStringList(r.notes.begin(), r.notes.end())});
    }
    return out;
}

// MultilineOption lets ^ match at the start of every line, so a single matching line anywhere in
// the text scores the full `evidence`.
int hasLine(const QString& text, const char* pattern, int evidence)
{
    const QRegularExpression line(QLatin1String(pattern), QRegularExpression::MultilineOption);
    return line.match(text).hasMatch() ? evidence : 0;
}

// A brace anywhere scores only 1, the lowest nonzero value, since GIFT's answer blocks need braces
// but other text may hold them too.
int giftEvidence(const QString& text)
{
    return text.contains(QLatin1Char('{')) ? 1 : 0;
}

int aikenEvidence(const QString& text)
{
    return hasLine(text, "^\\s*ANSWER\\s*:", 2);
}

int csvEvidence(const QString&)
{
    return 0;   // any text is a table of one column: only the name tells
}

// A line starting with a sorszam field scores 3, the top of the scale, above Aiken's 2 for an
// ANSWER line.
int bankEvidence(const QString& text)
{
    return hasLine(text, "^\\s*sorszam\\s*:", 3);
}

} // namespace

const std::vector<FormatRow>& formatTable()
{
    // Built once on the first call. The last two flags are holdsLineBreaks and holdsExplanations:
    // Aiken keeps neither, and bank text keeps explanations but not line breaks. Only the bank row
    // names a labelText, and its writer is a capture-free lambda so it converts to the write
    // pointer.
    static const std::vector<FormatRow> table = {
        {Format::Gift, "gift", "GIFT", std::nullopt, "gift txt", readGiftItems, writeGiftItems, giftEvidence, true,
         true},
        {Format::Aiken, "aiken", "Aiken", std::nullopt, "txt", readAikenItems, writeAikenItems, aikenEvidence, false,
         false},
        {Format::Csv, "csv", "CSV", std::nullopt, "csv", readCsvItems, writeCsvItems, csvEvidence, true, true},
        {Format::MoodleXml, "moodlexml", "Moodle XML", std::nullopt, "xml", readMoodleXmlItems, writeMoodleXmlItems,
         moodleXmlEvidence, true, true},
        {Format::Bank, "bank", "bank text", TextId::QuestionBankText, "txt", readBankItems,
         [](const std::vector<QuestionRecord>& items) { return bank::formatBank(items); },
         bankEvidence, false, true},
    };
    return table;
}

const FormatRow& formatRow(Format format)
{
    for (const FormatRow& row : formatTable())
        if (row.format == format)
            return row;
    return formatTable().front();   // every format has its row
}

QString formatName(Format format)
{
    return QLatin1String(formatRow(format).name);
}

// The comparison ignores case, so "GIFT" and "Gift" both give Format::Gift; an unknown name gives
// nullopt.
std::optional<Format> formatNamed(const QString& name)
{
    for (const FormatRow& row : formatTable())
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.format;
    return std::nullopt;
}

QString formatNames(const QString& separator)
{
    QStringList names;
    for (const FormatRow& row : formatTable())
        names << QLatin1String(row.name);
    return names.join(separator);
}

QString formatLabels()
{
    QStringList labels;
    for (const FormatRow& row : formatTable())
        labels << QLatin1String(row.label);
    // takeLast needs at least one row; with five rows, four labels are joined by commas, then " or
    // " and the last one.
    const QString last = labels.takeLast();
    return labels.join(QLatin1String(", ")) + QStringLiteral(" or ") + last;
}

QString noteText(const QString& fileName, const Note& note)
{
    // A line of 0 or below means the whole file, so no position is printed, and a column is
    // printed only together with a line.
    if (note.line <= 0)
        return QStringLiteral("%1: %2").arg(fileName, note.message);
    if (note.column > 0)
        return QStringLiteral("%1:%2:%3: %4").arg(fileName).arg(note.line).arg(note.column).arg(note.message);
    return QStringLiteral("%1:%2: %3").arg(fileName).arg(note.line).arg(note.message);
}

} // namespace tq::interchange
