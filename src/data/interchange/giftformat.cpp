#include "giftformat.h"

#include "gaps.h"
#include "sourcetext.h"
#include "topicnames.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace tq::interchange {

namespace {

const QString kSpecial = QStringLiteral("\\~=#{}:");
// Marks that mean something only in one place: "%" opening an answer (a
// weight) and ">" after "-" (a matching answer). Export writes them with a
// backslash there, and import reads such a backslash anywhere.
const QString kPlaceSpecial = QStringLiteral("%>");
const QStringList kTextFormats = {QStringLiteral("[html]"), QStringLiteral("[moodle]"), QStringLiteral("[plain]"),
                                  QStringLiteral("[markdown]")};
const QString kCategory = QStringLiteral("$CATEGORY:");

// A character of a question with whether it was written with a backslash, so
// that an escaped "=" is text and never starts an answer.
struct Mark {
    QChar c;
    bool escaped;
};
using Marked = std::vector<Mark>;
constexpr size_t kNone = size_t(-1);

Marked marked(const QString& text)
{
    Marked out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') && (kSpecial.contains(next) || kPlaceSpecial.contains(next) || next == QLatin1Char('n'))) {
            out.push_back({next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next, true});
            ++i;
        } else {
            out.push_back({c, false});
        }
    }
    return out;
}

bool isAt(const Marked& m, size_t i, char c)
{
    return i < m.size() && !m[i].escaped && m[i].c == QLatin1Char(c);
}

size_t find(const Marked& m, char c, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (isAt(m, i, c))
            return i;
    return kNone;
}

size_t findRun(const Marked& m, const char* run, size_t from, size_t to)
{
    const size_t length = strlen(run);
    for (size_t i = from; i + length <= to; ++i) {
        size_t k = 0;
        while (k < length && isAt(m, i + k, run[k]))
            ++k;
        if (k == length)
            return i;
    }
    return kNone;
}

// The text of m[from, to); a line break of the file, with the blanks around
// it, becomes one blank (a written "\n" stays a line break).
QString plain(const Marked& m, size_t from, size_t to)
{
    QString out;
    for (size_t i = from; i < to; ++i) {
        if (!isAt(m, i, '\n')) {
            out += m[i].c;
            continue;
        }
        while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('\t')))
            out.chop(1);
        while (i + 1 < to && !m[i + 1].escaped && (m[i + 1].c == QLatin1Char(' ') || m[i + 1].c == QLatin1Char('\t')))
            ++i;
        out += QLatin1Char(' ');
    }
    return out;
}

bool isAnswerStart(const Marked& m, size_t i)
{
    return isAt(m, i, '=') || isAt(m, i, '~');
}

struct Answer {
    bool right;
    QString text;
    QString feedback;   // "~answer#feedback": a wrong answer's is its note
};

// The feedback of a block: the general one ("####...") and the right
// answer's ("=answer#..."); either can be the item's explanation.
struct Feedback {
    QString general;
    QString right;
    bool weight = false;         // an answer carried a weight
};

// The kind of question a block without marked answers belongs to.
QString unmarkedBlockProblem(const QString& block)
{
    static const QStringList truth = {QStringLiteral("T"), QStringLiteral("F"), QStringLiteral("TRUE"),
                                      QStringLiteral("FALSE")};
    if (truth.contains(block.toUpper()))
        return QStringLiteral("a true/false question, not four options");
    if (block.isEmpty())
        return QStringLiteral("an essay question (empty braces), not four options");
    return QStringLiteral("no answers marked with \"=\" or \"~\"");
}

// The answers of the block m[from, to); an empty result with a problem when
// the block is no multiple-choice block.
std::vector<Answer> readAnswers(const Marked& m, size_t from, size_t to, QString& problem, Feedback& feedback)
{
    size_t i = from;
    while (i < to && m[i].c.isSpace())
        ++i;
    if (isAt(m, i, '#')) {
        problem = QStringLiteral("a numerical question, not four options");
        return {};
    }
    if (findRun(m, "->", from, to) != kNone) {
        problem = QStringLiteral("a matching question, not four options");
        return {};
    }
    const size_t general = findRun(m, "####", from, to);
    if (general != kNone) {
        feedback.general = plain(m, general + 4, to).trimmed();
        to = general;
    }
    if (i >= to || !isAnswerStart(m, i)) {
        const bool marked = std::any_of(m.begin() + long(i), m.begin() + long(to),
                                        [](const Mark& k) { return !k.escaped && (k.c == QLatin1Char('=') || k.c == QLatin1Char('~')); });
        problem = marked ? QStringLiteral("text before the first answer") : unmarkedBlockProblem(plain(m, i, to).trimmed());
        return {};
    }
    static const QRegularExpression weight(QStringLiteral("^%-?[0-9]+(\\.[0-9]+)?%"));
    std::vector<Answer> answers;
    while (i < to) {
        const bool right = isAt(m, i, '=');
        size_t end = i + 1;
        while (end < to && !isAnswerStart(m, end))
            ++end;
        size_t textEnd = find(m, '#', i + 1, end);
        QString said;
        if (textEnd == kNone) {
            textEnd = end;
        } else {
            said = plain(m, textEnd + 1, end).trimmed();
            if (right)
                feedback.right = said;
        }
        QString text = plain(m, i + 1, textEnd).trimmed();
        size_t first = i + 1;
        while (first < textEnd && !m[first].escaped && m[first].c.isSpace())
            ++first;
        const QRegularExpressionMatch weighted = weight.match(text);
        if (weighted.hasMatch() && !(first < textEnd && m[first].escaped)) {
            feedback.weight = true;
            text = text.mid(weighted.capturedLength()).trimmed();
        }
        answers.push_back({right, text, right ? QString() : said});
        i = end;
    }
    return answers;
}

struct Category {
    QString level;
    QString topic;
};

// "$CATEGORY: $course$/tetraquiz/level 2/topic 1d", or a path whose deepest
// known part is a topic caption: "$course$/top/Grammar/Modals".
Category readCategory(const QString& line)
{
    const QStringList parts = line.mid(kCategory.size()).split(QLatin1Char('/'));
    return {levelInPath(parts), topicInPath(parts)};
}

// Moodle writes the text format before a question's text: "[html]",
// "[moodle]", "[plain]" or "[markdown]". Steps past it; true for HTML.
bool skipTextFormat(const Marked& m, size_t& start)
{
    static const char* const formats[] = {"[html]", "[moodle]", "[plain]", "[markdown]"};
    size_t i = start;
    while (i < m.size() && m[i].c.isSpace())
        ++i;
    for (const char* format : formats) {
        if (findRun(m, format, i, std::min(m.size(), i + strlen(format))) == i) {
            start = i + strlen(format);
            return format == formats[0];
        }
    }
    return false;
}

struct Question {
    int line;
    int lastLine;
    QString text;
};

// The sentence around the block: a block at the end stands for the gap unless
// the text before it has a gap marker of its own.
QString sentenceAround(const QString& before, const QString& after)
{
    if (after.trimmed().isEmpty() && withStoredGaps(before).contains(kGap))
        return before.trimmed();
    return (before + kGap + after).trimmed();
}

void readQuestion(const Question& q, const Category& category, ReadResult& out)
{
    const Marked m = marked(q.text);
    auto refuse = [&](const QString& problem) { out.refused.push_back({q.line, problem}); };
    size_t start = 0;
    while (start < m.size() && m[start].c.isSpace())
        ++start;
    if (isAt(m, start, ':') && isAt(m, start + 1, ':')) {
        const size_t end = findRun(m, "::", start + 2, m.size());
        if (end == kNone)
            return refuse(QStringLiteral("the title is not closed with \"::\""));
        start = end + 2;
    }
    const bool html = skipTextFormat(m, start);
    auto text = [html](const QString& part) { return html ? htmlText(part) : part; };
    const size_t open = find(m, '{', start, m.size());
    if (open == kNone)
        return refuse(QStringLiteral("no answer block {...}"));
    const size_t close = find(m, '}', open + 1, m.size());
    if (close == kNone)
        return refuse(QStringLiteral("the answer block is not closed with \"}\""));
    if (find(m, '{', open + 1, m.size()) != kNone)
        return refuse(QStringLiteral("more than one answer block"));
    QString problem;
    Feedback feedback;
    const std::vector<Answer> answers = readAnswers(m, open + 1, close, problem, feedback);
    if (!problem.isEmpty())
        return refuse(problem);
    const auto rights = std::count_if(answers.begin(), answers.end(), [](const Answer& a) { return a.right; });
    if (answers.size() != 4)
        return refuse(QStringLiteral("%1 options, not four").arg(answers.size()));
    if (rights == 0)
        return refuse(QStringLiteral("no right answer (marked \"=\")"));
    if (rights > 1)
        return refuse(QStringLiteral("%1 right answers (marked \"=\"); one is needed").arg(rights));
    // The general feedback is the explanation; without it, the right answer's.
    const QString general = text(feedback.general).trimmed();
    const QString right = text(feedback.right).trimmed();
    if (!general.isEmpty() && !right.isEmpty())
        out.warnings.push_back({q.line, QStringLiteral("only one feedback is kept, as the explanation: the general "
                                                       "feedback, else the right answer's")});
    if (feedback.weight)
        out.warnings.push_back({q.line, QStringLiteral("answer weights are ignored")});
    SourceItem item{q.line, q.lastLine, sentenceAround(text(plain(m, start, open)), text(plain(m, close + 1, m.size()))),
                    {}, {}, category.level, category.topic, general.isEmpty() ? right : general, {}, {}};
    for (size_t i = 0; i < answers.size(); ++i) {
        item.fillers << text(answers[i].text).trimmed();
        item.notes << text(answers[i].feedback).trimmed();
        if (answers[i].right)
            item.answer = QChar(QLatin1Char('A' + char(i)));
    }
    out.items.push_back(item);
}

QString escaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            continue;   // a line end is "\n" alone
        else if (kSpecial.contains(c) || (c == QLatin1Char('>') && i > 0 && text.at(i - 1) == QLatin1Char('-')))
            out += QString(QLatin1Char('\\')) + c;
        else
            out += c;
    }
    return out;
}

// An answer's text; a "%" that opens it would read as a weight.
QString escapedAnswer(const QString& text)
{
    const QString out = escaped(text);
    return out.startsWith(QLatin1Char('%')) ? QLatin1Char('\\') + out : out;
}

// The text before the block; one that starts as a comment or a text format
// would be read as one, so it gets the plain format in front.
QString escapedOpening(const QString& text)
{
    const bool misread = text.startsWith(QLatin1String("//"))
                         || std::any_of(kTextFormats.begin(), kTextFormats.end(),
                                        [&](const QString& format) { return text.startsWith(format); });
    return (misread ? QStringLiteral("[plain]") : QString()) + escaped(text);
}

} // namespace

ReadResult readGiftItems(const QString& text)
{
    ReadResult out;
    const QStringList lines = sourceLines(text);
    Category category;
    QStringList question;
    int first = 0;
    int last = 0;
    auto flush = [&] {
        if (!question.isEmpty())
            readQuestion({first, last, question.join(QLatin1Char('\n'))}, category, out);
        question.clear();
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines.at(i).trimmed();
        if (trimmed.startsWith(QLatin1String("//")))
            continue;
        if (trimmed.isEmpty() || trimmed.startsWith(kCategory, Qt::CaseInsensitive)) {
            flush();
            if (!trimmed.isEmpty())
                category = readCategory(trimmed);
            continue;
        }
        if (question.isEmpty())
            first = i + 1;
        last = i + 1;
        question << lines.at(i);
    }
    flush();
    return out;
}

QString writeGiftItems(const std::vector<QuestionRecord>& items)
{
    QString out = QStringLiteral("// Tetraquiz English items: one right answer (=) and three wrong ones (~) each.\n");
    QString category;
    for (const QuestionRecord& r : items) {
        // A teacher reads the topic's name in Moodle's category list; keys only where no name gives them back.
        const QString caption = topicCaption(r.topicGroup, r.topicKey);
        const QString topic = caption.isEmpty() ? topicPairText(r.topicGroup, r.topicKey) : caption;
        const QString itemCategory = QStringLiteral("tetraquiz/level %1").arg(r.level)
                                     + (topic.isEmpty() ? QString() : QStringLiteral("/topic ") + topic);
        if (itemCategory != category)
            out += QStringLiteral("\n%1 %2\n").arg(kCategory, itemCategory);
        category = itemCategory;
        const qsizetype gap = r.sentence.indexOf(kGap);
        const QString before = gap < 0 ? r.sentence : r.sentence.left(gap);
        const QString after = gap < 0 ? QString() : r.sentence.mid(gap + kGap.size());
        QStringList answers;
        const QStringList fillers = {r.a, r.b, r.c, r.d};
        for (int i = 0; i < 4; ++i) {
            const QString& note = r.notes[std::size_t(i)];
            answers << (r.answer == QChar(QLatin1Char('A' + char(i))) ? QStringLiteral("=") : QStringLiteral("~"))
                           + escapedAnswer(fillers.at(i)) + (note.isEmpty() ? QString() : QStringLiteral("#") + escaped(note));
        }
        if (!r.explanation.isEmpty())
            answers << QStringLiteral("####") + escaped(r.explanation);
        out += QStringLiteral("\n%1{%2}%3\n").arg(escapedOpening(before), answers.join(QLatin1Char(' ')), escaped(after));
    }
    return out;
}

} // namespace tq::interchange
