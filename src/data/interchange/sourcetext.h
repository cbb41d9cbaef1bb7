#pragma once

#include "interchange.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tq::interchange {

// The one rule for the text of items, in every format and in the bank
// source: no invalid UTF-8, no NUL, no replacement character U+FFFD (text was
// lost before), no control character but tab and line ends, and no unbroken
// run of more than kLongestRun non-blank characters, which no screen can wrap.
inline constexpr int kLongestRun = 40;
struct TextFault {
    qsizetype at = 0;   // where in the text
    QString message;
};
// The first NUL, U+FFFD or control character other than tab and line ends.
std::optional<TextFault> characterFault(const QString& text);
// The first numeric character reference that names no character ("&#0;",
// a surrogate "&#xD800;", "&#99999999999;"), which htmlText keeps as written:
// refused as the control characters are.
std::optional<TextFault> referenceFault(const QString& text);
// The first run of non-blank characters longer than kLongestRun.
std::optional<TextFault> longRunFault(const QString& text);
// The first fault of one line of a file: bytes that are no UTF-8, or a
// characterFault; `column` counts characters from 1.
std::optional<Note> lineFault(const QByteArray& line, int number);

// A file's bytes as text. Lines that break the character rules above are
// refused by line and column; their text is kept with replacement characters
// so that the other lines keep their numbers. A leading byte-order mark is
// dropped.
struct DecodedText {
    QString text;
    std::vector<Note> badLines;
};
DecodedText decodeSource(const QByteArray& bytes);

// The lines of a text, without their line ends ("\n" or "\r\n").
QStringList sourceLines(const QString& text);

// Characters as a reader counts them: a letter outside the Basic Multilingual
// Plane counts once.
int characterCount(const QString& text);

// The format a file is in: by name when no other format uses its extension
// (".gift", ".csv", ".xml"); else by the format whose content it resembles
// most (Moodle XML starts with "<?xml" or "<quiz", bank text has "sorszam:"
// lines, Aiken "ANSWER:" lines, GIFT answer blocks in braces). None when
// neither tells it.
std::optional<Format> guessFormat(const QString& fileName, const QString& text);

// The text of HTML as Moodle's editor writes it: a script or style goes with
// what it holds, a break or paragraph becomes a blank, other tags go, runs of blanks as written become one, and entities
// are decoded (a blank written as an entity stays).
QString htmlText(const QString& html);

// Text as HTML that htmlText reads back the same: the markup characters,
// controls, no-break blanks and the blanks that HTML would fold are written
// as entities.
QString escapedHtml(const QString& text);

} // namespace tq::interchange
