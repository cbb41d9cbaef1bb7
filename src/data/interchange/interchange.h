#pragma once

#include "text/textid.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tq {
struct QuestionRecord;
}

// Items to and from the files teachers keep them in: Moodle's GIFT, Aiken and
// XML formats, CSV from a spreadsheet, and the project's own bank text.
namespace tq::interchange {

enum class Format { Gift, Aiken, Csv, MoodleXml, Bank };

struct ReadResult;

// One interchange format: everything the tool, the file dialogs, import and
// export need to know of it, so that a new format is one more row.
struct FormatRow {
    Format format;
    const char* name;            // as --format takes it: "gift"
    const char* label;           // what a teacher calls it: "GIFT"
    std::optional<TextId> labelText;   // the text table's name for it in the dialogs; none: the label
    const char* extensions;      // "gift txt": the dialogs' patterns, the first one for a new file
    ReadResult (*read)(const QString& text);
    QString (*write)(const std::vector<QuestionRecord>& items);
    // How surely a text is of the format: 0 not at all, up to 3 beyond doubt.
    int (*evidence)(const QString& text);
    bool holdsLineBreaks;        // a line break inside a value comes back
    bool holdsExplanations;
};

// The formats in the order the dialogs list them.
const std::vector<FormatRow>& formatTable();
const FormatRow& formatRow(Format format);

// "gift", "aiken", "csv", "moodlexml", "bank".
QString formatName(Format format);
std::optional<Format> formatNamed(const QString& name);
// The names joined by `separator`: "gift|aiken|csv|moodlexml|bank".
QString formatNames(const QString& separator);
// "GIFT, Aiken, CSV, Moodle XML or bank text".
QString formatLabels();

// The longest values an imported item may hold, in characters. The shipped
// bank's longest sentence has about 100 and its longest filler about 30.
inline constexpr int kLongestSentence = 400;
inline constexpr int kLongestFiller = 100;
// Explanations keep the bank's own limit, kLongestExplanation (220), and a
// wrong filler's note kLongestFillerNote (160).
// The largest file an import reads.
inline constexpr qint64 kLargestSource = 32 * 1024 * 1024;

// A remark on a line of a source file; line 0 stands for the file as a whole.
struct Note {
    int line = 0;
    QString message;
    int column = 0;   // in characters, from 1; 0 when the whole line is meant
};

// "name:12: message", "name:12:5: message" with a column, or "name: message"
// for the file as a whole.
QString noteText(const QString& fileName, const Note& note);

// One item as a file gives it, before it is checked.
struct SourceItem {
    int line = 0;           // the item's first line
    int lastLine = 0;       // its last line
    QString sentence;       // gaps in any of their written forms
    QStringList fillers;    // in letter order, as many as the file gives
    QString answer;         // the right letter as written
    QString level;          // as written; empty when the file gives none
    QString topic;          // a topic name or key pair as written; empty: none
    QString explanation;    // why the right answer is right; empty: none
    QString identity;       // the item's identity where the format keeps one; empty: none
    QStringList notes;      // why each wrong filler fails, beside `fillers`; empty or missing: none
};

struct ReadResult {
    std::vector<SourceItem> items;   // read, not yet checked
    std::vector<Note> refused;       // items or parts that could not be read
    std::vector<Note> warnings;      // parts read past (feedback, weights)
};

} // namespace tq::interchange
