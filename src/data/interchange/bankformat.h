#pragma once

#include "data/questionstore.h"
#include "data/storednames.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tq::bank {

// The question bank's text form: blocks of twelve "field: value" lines in a
// fixed order, separated by blank lines; lines starting with '#' are comments.
inline const QStringList kFieldOrder = {stored::number,  stored::level,   stored::topicGroup, stored::topicKey,
                                        stored::orderKey, stored::sentence, stored::fillerA,  stored::fillerB,
                                        stored::fillerC, stored::fillerD, stored::answer,   stored::solution};
// Then, each where there is one and in this order: the explanation (banks
// written before explanations existed have none) and the item's identity
// (itemidentity.h), which keeps the learners' record with the item whatever
// its number becomes.
inline const QString kExplanationField = QString::fromLatin1(stored::explanation);
inline const QString kIdentityField = QStringLiteral("id");
// Last, any number of "note a:" .. "note d:" lines, at most one a letter:
// why that wrong filler fails.
inline const QString kNoteField = QStringLiteral("note");

struct SourceError {
    int line;          // 1-based
    QString message;
    int column = 0;    // 1-based, in characters; 0 when the whole line is meant
};

// The line that may open the source: "edition: N" names the shipped bank's
// edition (bankedition.h); a source without it is edition 1.
inline const QString kEditionField = QStringLiteral("edition");
// "bank: ID" may open it too: the bank's own identity.
inline const QString kBankField = QStringLiteral("bank");

struct ParsedBank {
    int edition = 1;
    QString bankId;                    // empty when the source names none
    std::vector<QuestionRecord> items;
    std::vector<int> itemLines;        // the first line of each item
    std::vector<SourceError> errors;   // empty when the source is well formed
};

// Reads the whole source; every malformed line or block gets an error with its
// line number. An "edition: N" line (N from 1 to 32767) and a "bank: ID"
// line may stand before the first item, and nowhere else; an identity that
// is malformed or used twice is refused. Also refuses what the store would refuse: numbers that are not
// whole numbers or do not fit 16 bits, and a repeated sorszam or sorrend2;
// a value longer than kLongestValue; and a source without a single item.
ParsedBank parseBank(const QString& text);

// The source file's bytes, read as parseBank reads text. Bytes that are no
// UTF-8, a NUL character and a replacement character U+FFFD (where some text
// was lost before) are refused with their line and column; nothing is
// stored in place of them.
ParsedBank readBankSource(const QByteArray& bytes);

// The byte offset of the first byte in `bytes` that starts no well-formed
// UTF-8 sequence (overlong forms, surrogates and values beyond U+10FFFF are
// not well formed); -1 when there is none.
qsizetype firstInvalidUtf8(const QByteArray& bytes);

// The text form of items, as parseBank reads it back; the explanation and
// identity lines only where an item has one, the bank line only when
// `bankId` is given.
QString formatBank(const std::vector<QuestionRecord>& items, const QString& bankId = QString());

} // namespace tq::bank
