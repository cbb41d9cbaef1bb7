/*
 * Reads and writes the CSV interchange form of items. parseCsv splits text into records with a
 * FieldReader that tracks the position and the line number. readCsvItems picks the delimiter from
 * the first line, takes the first record as the header, which readHeader maps to column indices,
 * and builds one item from each later record of matching width. The writers put a byte-order mark
 * and a header before one csvRecord per row. csvRecord guards cells that look like formulas, and
 * unguarded undoes that guard when reading.
 */
#include "csvformat.h"

#include "itemrows.h"
#include "topicnames.h"

#include <QHash>

namespace tq::interchange {

namespace {

const QChar kQuote = QLatin1Char('"');
const QChar kFormulaGuard = QLatin1Char('\'');

bool endsField(QChar c, QChar delimiter)
{
    return c == delimiter || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// A spreadsheet runs a cell that starts with one of these as a formula.
bool startsFormula(const QString& field)
{
    // Leading apostrophes are skipped before the check, so "'=1" counts as formula-like too:
    // guarded writes it "''=1", and unguarded reads it back as "'=1".
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == kFormulaGuard)
        ++i;
    return i < field.size() && QStringLiteral("=+-@\t\r").contains(field.at(i));
}

// Written with a leading apostrophe, so that no cell of ours is ever run.
QString guarded(const QString& field)
{
    return startsFormula(field) ? kFormulaGuard + field : field;
}

QString unguarded(const QString& field)
{
    // Only an apostrophe that guarded could have added is removed: "'abc" stays as it is, because
    // "abc" starts no formula.
    return field.startsWith(kFormulaGuard) && startsFormula(field) ? field.mid(1) : field;
}

// Holds the cursor into text and the 1-based line, both advanced by next(); text is held by
// reference and must outlive the reader. next() counts only the line breaks inside quoted fields;
// parseCsv counts the ones that end records.
struct FieldReader {
    const QString& text;
    QChar delimiter;
    qsizetype i = 0;
    int line = 1;

    // One field from the current position; `problem` says what broke the quoting.
    QString next(QString& problem)
    {
        QString field;
        // A field is quoted only when a quote is its very first character; a quote later in an
        // unquoted field is plain text.
        if (i < text.size() && text.at(i) == kQuote) {
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const QChar c = text.at(i++);
                if (c == kQuote) {
                    // Two quotes in a row inside a quoted field stand for one quote character.
                    if (i < text.size() && text.at(i) == kQuote) {
                        field += kQuote;
                        ++i;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            // Only the first problem of a record is kept; later ones do not overwrite it.
            if (!closed && problem.isEmpty())
                problem = QStringLiteral("a quoted field is not closed");
            if (i < text.size() && !endsField(text.at(i), delimiter) && problem.isEmpty())
                problem = QStringLiteral("text follows the closing quote of a field");
        }
        // Anything after a closing quote is still appended, as is the whole of an unquoted field,
        // up to the delimiter or a line end. For "ab"c the field becomes abc and the problem is
        // reported.
        while (i < text.size() && !endsField(text.at(i), delimiter))
            field += text.at(i++);
        return field;
    }
};

bool allEmpty(const QStringList& fields)
{
    for (const QString& field : fields)
        if (!field.trimmed().isEmpty())
            return false;
    return true;
}

const QStringList kItemColumns = {QStringLiteral("sentence"), QStringLiteral("a"), QStringLiteral("b"),
                                  QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("answer"),
                                  QStringLiteral("level"), QStringLiteral("topic"), QStringLiteral("explanation"),
                                  QStringLiteral("id"), QStringLiteral("note a"), QStringLiteral("note b"),
                                  QStringLiteral("note c"), QStringLiteral("note d")};
// The first six names of kItemColumns must all appear in the header; the rest are optional.
constexpr int kRequiredColumns = 6;   // sentence to answer

// Column index of every known column name; refuses a header it cannot use.
bool readHeader(const CsvRecord& header, QHash<QString, int>& columns, std::vector<Note>& refused)
{
    // Stops at the first unknown or repeated name, so a header gets at most one refusal.
    for (int i = 0; i < header.fields.size(); ++i) {
        // Names compare trimmed and in lower case, so " Sentence" matches "sentence"; the
        // lower-case name is what readCsvItems looks up later.
        const QString name = header.fields.at(i).trimmed().toLower();
        if (!kItemColumns.contains(name)) {
            refused.push_back({header.line, QStringLiteral("unknown column '%1'; the header is %2")
                                                .arg(header.fields.at(i), QStringLiteral("sentence,a,b,c,d,answer[,level][,topic][,explanation][,id][,note a..note d]"))});
            return false;
        }
        if (columns.contains(name)) {
            refused.push_back({header.line, QStringLiteral("column '%1' is named twice").arg(name)});
            return false;
        }
        columns.insert(name, i);
    }
    for (int i = 0; i < kRequiredColumns; ++i) {
        if (!columns.contains(kItemColumns.at(i))) {
            refused.push_back({header.line, QStringLiteral("no column '%1'").arg(kItemColumns.at(i))});
            return false;
        }
    }
    return true;
}

} // namespace

CsvTable parseCsv(const QString& text, QChar delimiter)
{
    CsvTable table;
    FieldReader reader{text, delimiter};
    // Each pass reads one record: fields separated by the delimiter until a line end or the end of
    // the text.
    while (reader.i < text.size()) {
        CsvRecord record;
        record.line = reader.line;
        QString problem;
        for (;;) {
            record.fields << reader.next(problem);
            if (reader.i < text.size() && text.at(reader.i) == delimiter) {
                ++reader.i;
                continue;
            }
            break;
        }
        // lastLine differs from line only when a quoted field held line breaks.
        record.lastLine = reader.line;
        // A record may end in CRLF, LF or a lone CR; a lone CR ends the record without counting a
        // line.
        if (reader.i < text.size() && text.at(reader.i) == QLatin1Char('\r'))
            ++reader.i;
        if (reader.i < text.size() && text.at(reader.i) == QLatin1Char('\n')) {
            ++reader.i;
            ++reader.line;
        }
        // A record with a quoting problem is refused whole. A record whose fields are all blank is
        // dropped without a note; an empty line, for example, gives one empty field.
        if (!problem.isEmpty())
            table.refused.push_back({record.line, problem});
        else if (!allEmpty(record.fields))
            table.records.push_back(record);
    }
    return table;
}

QString csvRecord(const QStringList& fields)
{
    QStringList out;
    for (const QString& raw : fields) {
        QString field = guarded(raw);
        // Both ',' and ';' trigger quoting, whichever of the two delimiters later reads the file,
        // although the join always uses ','.
        if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char(';')) || field.contains(kQuote)
            || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
            field = kQuote + field.replace(kQuote, QStringLiteral("\"\"")) + kQuote;
        out << field;
    }
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

ReadResult readCsvItems(const QString& text)
{
    ReadResult result;
    // The delimiter comes from the first line only. With no '\n', indexOf gives -1 and left(-1)
    // returns the whole text.
    const QString header = text.left(text.indexOf(QLatin1Char('\n')));
    const QChar delimiter = !header.contains(QLatin1Char(',')) && header.contains(QLatin1Char(';'))
                                ? QLatin1Char(';')
                                : QLatin1Char(',');
    CsvTable table = parseCsv(text, delimiter);
    result.refused = std::move(table.refused);
    QHash<QString, int> columns;
    // An empty table or an unusable header gives no items, only refusals.
    if (table.records.empty() || !readHeader(table.records.front(), columns, result.refused))
        return result;
    const int width = int(table.records.front().fields.size());
    for (size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        // The field count must equal the header's exactly: with a six-column header, a seven-field
        // record is refused.
        if (record.fields.size() != width) {
            result.refused.push_back({record.line, QStringLiteral("%1 fields, but the header has %2")
                                                       .arg(record.fields.size()).arg(width)});
            continue;
        }
        // A column missing from the header reads as an empty string.
        auto value = [&](const char* column) {
            const int at = columns.value(QLatin1String(column), -1);
            return at < 0 ? QString() : unguarded(record.fields.at(at));
        };
        // level, topic and id are trimmed; the sentence, fillers, explanation and notes keep their
        // blanks.
        result.items.push_back({record.line, record.lastLine, value("sentence"),
                                {value("a"), value("b"), value("c"), value("d")}, value("answer"),
                                value("level").trimmed(), value("topic").trimmed(), value("explanation"),
                                value("id").trimmed(),
                                {value("note a"), value("note b"), value("note c"), value("note d")}});
    }
    return result;
}

QString writeCsvItems(const std::vector<QuestionRecord>& items)
{
    // The header row is kItemColumns in its own order, which the fields of each row below follow.
    QString out = QChar(0xFEFF) + csvRecord(kItemColumns);
    for (const QuestionRecord& r : items)
        out += csvRecord({r.sentence, r.a, r.b, r.c, r.d, r.answer, QString::number(r.level),
                          topicPairText(r.topicGroup, r.topicKey), r.explanation, r.identity, r.notes[0],
                          r.notes[1], r.notes[2], r.notes[3]});
    return out;
}

QString writeCsvFailedItems(const std::vector<FailedItemRecord>& rows)
{
    QString out = QChar(0xFEFF)
                  + csvRecord({QStringLiteral("guess"), QStringLiteral("sentence"), QStringLiteral("a"),
                               QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                               QStringLiteral("answer"), QStringLiteral("solution")});
    // Only a first row that looks like the placeholder is one.
    for (const FailedItemRecord& r : rows) {
        // Compared by address, so isPlaceholder is only ever tried on the first row.
        if (&r == &rows.front() && isPlaceholder(r))
            continue;
        // A guess of "0" is written as an empty cell.
        const QString guess = r.guess == QLatin1String("0") ? QString() : r.guess;
        // Rows from random-order tests of earlier versions carry a blank in front.
        auto shown = [](const QString& value) {
            // Only leading spaces are stripped, not tabs; answer and solution are written
            // unchanged.
            qsizetype start = 0;
            while (start < value.size() && value.at(start) == QLatin1Char(' '))
                ++start;
            return value.mid(start);
        };
        out += csvRecord({guess, shown(r.sentence), shown(r.a), shown(r.b), shown(r.c), shown(r.d), r.answer,
                          r.solution});
    }
    return out;
}

} // namespace tq::interchange
