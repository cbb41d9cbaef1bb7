#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Items to and from the files teachers keep them in: Moodle's GIFT and Aiken
// formats, CSV from a spreadsheet, and the project's own bank text.
namespace tq::interchange {

enum class Format { Gift, Aiken, Csv, Bank };

// "gift", "aiken", "csv", "bank".
QString formatName(Format format);
std::optional<Format> formatNamed(const QString& name);

// The longest values an imported item may hold, in characters. The shipped
// bank's longest sentence has about 100 and its longest filler about 30.
inline constexpr int kLongestSentence = 400;
inline constexpr int kLongestFiller = 100;
// Explanations keep the bank's own limit, kLongestExplanation (220).
// The largest file an import reads.
inline constexpr qint64 kLargestSource = 32 * 1024 * 1024;

// A remark on a line of a source file; line 0 stands for the file as a whole.
struct Note {
    int line = 0;
    QString message;
};

// "name:12: message", or "name: message" for the file as a whole.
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
};

struct ReadResult {
    std::vector<SourceItem> items;   // read, not yet checked
    std::vector<Note> refused;       // items or parts that could not be read
    std::vector<Note> warnings;      // parts read past (feedback, weights)
};

} // namespace tq::interchange
