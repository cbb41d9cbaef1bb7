/*
 * Turns criteria strings into Comparison terms and tests them against a row held in memory. A
 * Lexer splits the text into words, operators, quoted texts and numbers. parseCriteria reads these
 * as field, operator, literal triples joined by And, matches each field against the given column
 * list, and stops at the first error with its 1-based position. matches then looks each field up
 * in a row map and requires every term to hold, comparing numbers as doubles and texts with
 * ASCII-only case folding.
 */
#include "criteria.h"

#include <QMetaType>

namespace tq {

namespace {

// pos is the 0-based index where the token starts, after any skipped spaces, and messages report
// pos + 1; words and operators keep their spelling in text, while texts and numbers keep theirs in
// value.
struct Token {
    enum class Type { Word, Op, Text, Number, End };
    Type type = Type::End;
    QString text;
    QVariant value;
    int pos = 0;
};

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Keeps a reference to the string, which must outlive the lexer, and i_ only moves forward; once
// the string is used up, next keeps returning End tokens.
class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}

    // Returns false with an error message on a character no token starts with.
    bool next(Token& t, QString& error)
    {
        while (i_ < s_.size() && s_.at(i_).isSpace())
            ++i_;
        t = Token();
        t.pos = i_;
        if (i_ >= s_.size())
            return true;
        const QChar c = s_.at(i_);
        if (isWordStart(c)) {
            const int start = i_;
            while (i_ < s_.size() && isWordChar(s_.at(i_)))
                ++i_;
            t.type = Token::Type::Word;
            t.text = s_.mid(start, i_ - start);
            return true;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return quoted(t, error);
        // A minus or dot starts a number only before a digit or a dot, so "-5" and ".5" are
        // numbers, while a lone "-" falls through to the operator check and fails as unexpected.
        if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && i_ + 1 < s_.size()
                            && (s_.at(i_ + 1).isDigit() || s_.at(i_ + 1) == QLatin1Char('.'))))
            return number(t, error);
        // Two-character operators are tried first so that "<=" is not read as "<" and then "=",
        // which would then fail as a missing value.
        static const char* const ops[] = {"<=", ">=", "<>", "=", "<", ">"};
        for (const char* op : ops) {
            const QLatin1String o(op);
            if (QStringView(s_).mid(i_).startsWith(o)) {
                t.type = Token::Type::Op;
                t.text = o;
                i_ += o.size();
                return true;
            }
        }
        error = QStringLiteral("unexpected '%1' at position %2").arg(c).arg(i_ + 1);
        return false;
    }

private:
    // A quote of the same kind is written twice inside the text.
    bool quoted(Token& t, QString& error)
    {
        const QChar q = s_.at(i_++);
        QString text;
        while (i_ < s_.size()) {
            const QChar c = s_.at(i_++);
            if (c != q) {
                text += c;
                continue;
            }
            // A quote followed by the same quote stands for one quote, so 'it''s' gives it's; the
            // other kind of quote needs no doubling.
            if (i_ < s_.size() && s_.at(i_) == q) {
                text += q;
                ++i_;
                continue;
            }
            t.type = Token::Type::Text;
            t.value = text;
            return true;
        }
        error = QStringLiteral("unterminated text starting at position %1").arg(t.pos + 1);
        return false;
    }

    bool number(Token& t, QString& error)
    {
        const int start = i_;
        if (s_.at(i_) == QLatin1Char('-'))
            ++i_;
        bool dot = false;
        while (i_ < s_.size() && (s_.at(i_).isDigit() || (!dot && s_.at(i_) == QLatin1Char('.')))) {
            dot = dot || s_.at(i_) == QLatin1Char('.');
            ++i_;
        }
        // A letter, digit or underscore right after the number, as in "12ab", makes the whole
        // token malformed.
        if (i_ < s_.size() && isWordChar(s_.at(i_))) {
            error = QStringLiteral("malformed number at position %1").arg(start + 1);
            return false;
        }
        const QString text = s_.mid(start, i_ - start);
        bool ok = false;
        // A number without a dot becomes a qlonglong; one beyond its range, such as
        // 99999999999999999999, fails toLongLong and is kept as a double instead, and "." alone
        // fails both conversions.
        if (!dot) {
            const qlonglong v = text.toLongLong(&ok);
            if (ok)
                t.value = v;
        }
        if (!ok) {
            const double v = text.toDouble(&ok);
            if (!ok) {
                error = QStringLiteral("malformed number at position %1").arg(start + 1);
                return false;
            }
            t.value = v;
        }
        t.type = Token::Type::Number;
        return true;
    }

    const QString& s_;
    int i_ = 0;
};

// Only reached with the text of an Op token, one of the six lexed operators, so the last case
// stands for >=.
Comparison::Op opFromText(const QString& op)
{
    if (op == QLatin1String("="))
        return Comparison::Op::Eq;
    if (op == QLatin1String("<>"))
        return Comparison::Op::Ne;
    if (op == QLatin1String("<"))
        return Comparison::Op::Lt;
    if (op == QLatin1String(">"))
        return Comparison::Op::Gt;
    if (op == QLatin1String("<="))
        return Comparison::Op::Le;
    return Comparison::Op::Ge;
}

// Decides by the variant's stored type, not by its content: a QString "5" is not a number here and
// is compared as text.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float:
    case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Folds ASCII letters only and compares UTF-8 bytes, as SQLite's NOCASE does,
// so that a search in memory and a filter in SQL agree.
int compareNoCase(const QString& a, const QString& b)
{
    QByteArray x = a.toUtf8();
    QByteArray y = b.toUtf8();
    for (char& c : x)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    for (char& c : y)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return x < y ? -1 : (y < x ? 1 : 0);
}

bool holds(Comparison::Op op, int cmp)
{
    switch (op) {
    case Comparison::Op::Eq: return cmp == 0;
    case Comparison::Op::Ne: return cmp != 0;
    case Comparison::Op::Lt: return cmp < 0;
    case Comparison::Op::Gt: return cmp > 0;
    case Comparison::Op::Le: return cmp <= 0;
    case Comparison::Op::Ge: return cmp >= 0;
    }
    return false;
}

// A numeric row value needs a literal that converts to double, so '3' equals 3 but 'abc' makes
// every operator false. A text row value is compared with the literal's text byte by byte, so row
// text "10" is < 2 because "10" sorts before "2". Null, missing and empty values make every
// operator false, <> included.
bool compareOne(const Comparison& c, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return false;
    if (isNumber(value)) {
        bool ok = false;
        const double lit = c.value.toDouble(&ok);
        if (!ok)
            return false;
        const double v = value.toDouble();
        return holds(c.op, v < lit ? -1 : (v > lit ? 1 : 0));
    }
    const QString text = value.toString();
    if (text.isEmpty())
        return false;
    return holds(c.op, compareNoCase(text, literalText(c.value)));
}

// An exact key wins; otherwise the first key in the map's sorted order that matches when case is
// ignored. A missing field gives an invalid QVariant, which compareOne counts as no match.
QVariant lookup(const QVariantMap& row, const QString& field)
{
    const auto it = row.constFind(field);
    if (it != row.constEnd())
        return it.value();
    for (auto i = row.constBegin(); i != row.constEnd(); ++i)
        if (i.key().compare(field, Qt::CaseInsensitive) == 0)
            return i.value();
    return {};
}

} // namespace

// Doubles are written with 17 significant digits, so no precision is lost; qlonglong and QString
// values use their plain text, 1 giving "1".
QString literalText(const QVariant& literal)
{
    if (literal.metaType().id() == QMetaType::Double)
        return QString::number(literal.toDouble(), 'g', 17);
    return literal.toString();
}

// Reads strictly field, operator, literal, then either the end or And, and returns the first error
// it meets; text that is blank or only spaces gives "empty criteria".
CriteriaResult parseCriteria(const QString& text, const QStringList& columns)
{
    Lexer lexer(text);
    Criteria result;
    QString error;
    Token t;
    auto advance = [&]() { return lexer.next(t, error); };
    if (!advance())
        return CriteriaError{error};
    if (t.type == Token::Type::End)
        return CriteriaError{QStringLiteral("empty criteria")};
    for (;;) {
        if (t.type != Token::Type::Word)
            return CriteriaError{QStringLiteral("field name expected at position %1").arg(t.pos + 1)};
        Comparison c;
        // There is no break, so when columns differ only in case the last one listed is taken.
        for (const QString& col : columns)
            if (col.compare(t.text, Qt::CaseInsensitive) == 0)
                c.field = col;
        if (c.field.isEmpty())
            return CriteriaError{QStringLiteral("unknown field '%1'").arg(t.text)};
        if (!advance())
            return CriteriaError{error};
        if (t.type != Token::Type::Op)
            return CriteriaError{QStringLiteral("comparison operator expected at position %1").arg(t.pos + 1)};
        c.op = opFromText(t.text);
        if (!advance())
            return CriteriaError{error};
        if (t.type != Token::Type::Text && t.type != Token::Type::Number)
            return CriteriaError{QStringLiteral("value expected at position %1").arg(t.pos + 1)};
        c.value = t.value;
        result.terms.push_back(c);
        if (!advance())
            return CriteriaError{error};
        if (t.type == Token::Type::End)
            return result;
        // And is matched without regard to case; any other word, or an operator, after a literal
        // is an error.
        if (t.type != Token::Type::Word || t.text.compare(QLatin1String("And"), Qt::CaseInsensitive) != 0)
            return CriteriaError{QStringLiteral("'And' expected at position %1").arg(t.pos + 1)};
        if (!advance())
            return CriteriaError{error};
    }
}

// Every term must hold; a Criteria with no terms matches any row, though parseCriteria never
// returns one.
bool matches(const Criteria& criteria, const QVariantMap& row)
{
    for (const Comparison& c : criteria.terms)
        if (!compareOne(c, lookup(row, c.field)))
            return false;
    return true;
}

} // namespace tq
