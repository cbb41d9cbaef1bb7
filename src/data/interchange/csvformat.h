#pragma once

#include "interchange.h"
#include "data/questionstore.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace tq::interchange {

// CSV as RFC 4180 writes it: fields in double quotes may hold the delimiter,
// line breaks and quotes (written twice).
struct CsvRecord {
    int line = 0;        // where the record starts
    int lastLine = 0;    // where it ends
    QStringList fields;
};
struct CsvTable {
    std::vector<CsvRecord> records;   // blank lines left out
    std::vector<Note> refused;        // records that break the quoting rules
};
CsvTable parseCsv(const QString& text, QChar delimiter);

// One record with its line end (CRLF); a field is quoted when it holds the
// delimiter, a quote or a line break. Every CSV the program and the tool write
// (items, failed items, the history) keeps one convention: UTF-8 behind a
// byte-order mark, CRLF, and date-times as "YYYY-MM-DD HH:MM:SS" local time,
// which spreadsheets read as dates.
QString csvRecord(const QStringList& fields);

// Items from a table with the header
// sentence,a,b,c,d,answer[,level][,topic][,explanation] (any order, any letter case); a header with a semicolon and no comma makes
// the semicolon the delimiter, as spreadsheets in many countries write it.
ReadResult readCsvItems(const QString& text);
// The items with the header sentence,a,b,c,d,answer,level,topic,explanation, behind a
// byte-order mark so that spreadsheets take it as UTF-8.
QString writeCsvItems(const std::vector<QuestionRecord>& items);
// The failed items of hiba1 for a teacher: guess,sentence,a,b,c,d,answer,solution;
// the guess is empty where the learner gave none.
QString writeCsvFailedItems(const std::vector<FailedItemRecord>& rows);

} // namespace tq::interchange
