#pragma once

#include "classreport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tq {

// The class report's tables as rows of text: the same figures for the
// window, its PDF, the CSV files and the bank tool, each in its own words.
struct ClassWords {
    QStringList learnerColumns;   // learner, tests, answers, % right, last active, due now, weakest topic
    QStringList topicColumns;     // topic, answers, % right, learners weak in it, items
    QStringList itemColumns;      // item, answers, facility, discrimination, A, B, C, D, key, flags
    QStringList gradeColumns;     // learner, tests, average %, last test %
    QString tooEasy, tooHard, noDiscrimination, wrongWay;
    QString optionBeatsKey;       // %1 the options
    QString deadOption;           // %1 the options
    QString fewAnswers;           // %1 the fewest answers for flags
    std::function<QString(const QString& group, const QString& key)> topicName;
    std::function<QString(const QDateTime&)> date;

    // The words of the bank tool and of every CSV file: English.
    static ClassWords english();
};

struct ClassTable {
    QStringList header;
    std::vector<QStringList> rows;
};

ClassTable learnersTable(const ClassReport& report, const ClassWords& words);
ClassTable topicsTable(const ClassReport& report, const ClassWords& words, const ItemIdentities& ids);
ClassTable itemsTable(const ClassReport& report, const ClassWords& words);
// Learner, tests, average and last test's per cent: what a spreadsheet and a
// learning platform's grade import take.
ClassTable gradeSheet(const ClassReport& report, const ClassWords& words);
// An item's flags in words, joined by "; ".
QString flagsText(const ItemFigures& item, const ClassWords& words);

// The figures as the tables write them: per cent with one decimal, shares with two.
QString percentText(double percent);
QString shareText(double share);

// Writes the table as CSV in the tool's convention (a byte-order mark, CRLF,
// the formula guard), whole or not at all; false when it cannot be written.
bool writeClassCsv(const QString& path, const ClassTable& table);

// The spread of the learners' per cent right in ten bands: 0-10 .. 90-100.
std::array<int, 10> percentSpread(const ClassReport& report);

} // namespace tq
