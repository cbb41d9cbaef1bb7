#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <variant>
#include <vector>

namespace tq {

// A parsed criteria string such as "kulcs1 = '1' And kulcs2  <> 'f' ".
// Grammar: comparison { "And" comparison }, comparison = field op literal,
// op one of = <> < > <= >=, literal a number or a text in single or double quotes.
// Field names are checked against the table's columns and normalised to their
// stored spelling; literals stay values. Nothing here is ever pasted into SQL text.
struct Comparison {
    enum class Op { Eq, Ne, Lt, Gt, Le, Ge };
    QString field;      // column name as the table spells it
    Op op = Op::Eq;
    QVariant value;     // QString for quoted text, qlonglong or double for numbers
};

struct Criteria {
    std::vector<Comparison> terms;   // joined by And
};

struct CriteriaError {
    QString message;    // for developers and the tool; screens stay silent
};

using CriteriaResult = std::variant<Criteria, CriteriaError>;

// columns: the table's column names (matched without regard to case).
CriteriaResult parseCriteria(const QString& text, const QStringList& columns);

// In-memory evaluation over one row (field name -> value), with the engine's
// rules: text compares ignore case; an empty or missing value never compares true.
bool matches(const Criteria& criteria, const QVariantMap& row);

// A literal as the text it is compared as against a text field ("1" for 1).
QString literalText(const QVariant& literal);

} // namespace tq
