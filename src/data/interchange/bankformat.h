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

struct SourceError {
    int line;          // 1-based
    QString message;
};

struct ParsedBank {
    std::vector<QuestionRecord> items;
    std::vector<int> itemLines;        // the first line of each item
    std::vector<SourceError> errors;   // empty when the source is well formed
};

// Reads the whole source; every malformed line or block gets an error with its
// line number. Also refuses what the store would refuse: numbers that are not
// whole numbers or do not fit 16 bits, and a repeated sorszam or sorrend2.
ParsedBank parseBank(const QString& text);

// The text form of items, as parseBank reads it back.
QString formatBank(const std::vector<QuestionRecord>& items);

} // namespace tq::bank
