#pragma once

#include "interchange.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace tq::interchange {

// A file's bytes as text. Lines that are no valid UTF-8 or hold a NUL byte
// are refused by line; their text is kept with replacement characters so that
// the other lines keep their numbers. A leading byte-order mark is dropped.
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

// The format a file is in: ".gift" and ".csv" by name; any other name by its
// content (bank text has "sorszam:" lines, Aiken "ANSWER:" lines, GIFT answer
// blocks in braces). None when neither tells it.
std::optional<Format> guessFormat(const QString& fileName, const QString& text);

} // namespace tq::interchange
