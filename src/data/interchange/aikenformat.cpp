/*
 * Reads and writes question items in the Aiken text layout. readAikenItems passes each trimmed
 * source line, numbered from 1, to an AikenReader. The reader is a state machine that moves from
 * between items to the question text, then to the options, and back to between items on the answer
 * line. Finished items go to ReadResult::items, and each rejected one goes to ReadResult::refused
 * under the line its question began on. A LEVEL or TOPIC line right after an answer line amends
 * the item just finished. writeAikenItems emits the same layout, with those extension lines placed
 * directly after the answer so that a reread attaches them.
 */
#include "aikenformat.h"

#include "sourcetext.h"
#include "topicnames.h"

#include <QRegularExpression>

namespace tq::interchange {

namespace {

const QRegularExpression& optionLine()
{
    // One capital letter, then '.' or ')', then optionally blanks and the option text; "B)" alone
    // matches with an empty capture, while "B.x" does not match at all.
    static const QRegularExpression re(QStringLiteral("^([A-Z])[.)](?:[ \\t]+(.*))?$"));
    return re;
}

const QRegularExpression& answerLine()
{
    static const QRegularExpression re(QStringLiteral("^ANSWER\\s*:\\s*(.*)$"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Tetraquiz's own lines after the answer line.
const QRegularExpression& extensionLine()
{
    // Case-sensitive, unlike the answer line, so "level: 3" is read as question text.
    static const QRegularExpression re(QStringLiteral("^(LEVEL|TOPIC)\\s*:\\s*(.*)$"));
    return re;
}

class AikenReader {
public:
    explicit AikenReader(ReadResult& out) : out_(out) {}

    // Takes one trimmed line whose number is 1-based; blank lines never reach the state handlers
    // and only set the two flags that the next line reads.
    void line(int number, const QString& text)
    {
        if (text.isEmpty()) {
            // After a blank line, "LEVEL:" or "TOPIC:" starts a question.
            blankSeen_ = true;
            finished_ = false;
            return;
        }
        switch (state_) {
        case State::Between: between(number, text); break;
        case State::Question: question(number, text); break;
        case State::Options: options(number, text); break;
        }
        blankSeen_ = false;
    }

    // Called once after the last line: an item still being read has had no answer line, so it is
    // refused at its first line.
    void end()
    {
        if (state_ != State::Between)
            refuse(item_.line, QStringLiteral("no \"ANSWER:\" line"));
    }

private:
    enum class State { Between, Question, Options };

    void between(int number, const QString& text)
    {
        const QRegularExpressionMatch extension = extensionLine().match(text);
        // Holds only while finished_ is set, which the answer line sets and only a blank line or a
        // refusal clears, so several extension lines in a row all amend the same item; the value
        // is kept as trimmed text and is not checked as a number.
        if (extension.hasMatch() && finished_) {
            (extension.captured(1) == QLatin1String("LEVEL") ? out_.items.back().level : out_.items.back().topic)
                = extension.captured(2).trimmed();
            out_.items.back().lastLine = number;
            return;
        }
        finished_ = false;
        // Any other line starts a new item, with this text as the start of its sentence and this
        // line as both its first and last line.
        item_ = SourceItem{number, number, text, {}, {}, {}, {}, {}, {}, {}};
        state_ = State::Question;
    }

    void question(int number, const QString& text)
    {
        if (optionLine().match(text).hasMatch()) {
            state_ = State::Options;
            return options(number, text);
        }
        // The refusal consumes the answer line, so the next line starts afresh between items.
        if (answerLine().match(text).hasMatch())
            return refuse(item_.line, QStringLiteral("no options before \"ANSWER:\""));
        // After a blank line, a line that is no option starts the next question.
        if (blankSeen_) {
            refuse(item_.line, QStringLiteral("no options after the question"));
            return between(number, text);
        }
        // Continuation lines join the sentence with one space, so a question written over three
        // lines becomes one line of text.
        item_.sentence += QLatin1Char(' ') + text;
        item_.lastLine = number;
    }

    void options(int number, const QString& text)
    {
        item_.lastLine = number;
        if (const QRegularExpressionMatch option = optionLine().match(text); option.hasMatch()) {
            // This is the letter the option should carry: with two fillers read so far it is 'C'.
            // Only the first mismatch is kept, and the filler is still taken so that reading goes
            // on to the answer line.
            const QChar expected(QLatin1Char('A' + char(item_.fillers.size())));
            if (option.captured(1) != expected && problem_.isEmpty())
                problem_ = QStringLiteral("option %1 stands where option %2 belongs").arg(option.captured(1), expected);
            item_.fillers << option.captured(2).trimmed();
            return;
        }
        if (const QRegularExpressionMatch answer = answerLine().match(text); answer.hasMatch()) {
            // The answer is taken as written, trimmed; its letter is not matched against the
            // options here.
            item_.answer = answer.captured(1).trimmed();
            if (!problem_.isEmpty())
                return refuse(item_.line, problem_);
            out_.items.push_back(item_);
            finished_ = true;
            state_ = State::Between;
            return;
        }
        // A line that is neither: the answer line is missing, and this line
        // starts the next question.
        refuse(item_.line, QStringLiteral("no \"ANSWER:\" line after the options"));
        between(number, text);
    }

    void refuse(int line, const QString& problem)
    {
        // Drops the item being read, and clears problem_ so that a letter mismatch in one item
        // cannot refuse the next.
        out_.refused.push_back({line, problem});
        problem_.clear();
        finished_ = false;
        state_ = State::Between;
    }

    ReadResult& out_;
    State state_ = State::Between;
    SourceItem item_;
    QString problem_;
    bool finished_ = false;   // the last item ended with its answer line just now
    bool blankSeen_ = false;  // a blank line came before the current one
};

} // namespace

ReadResult readAikenItems(const QString& text)
{
    ReadResult out;
    AikenReader reader(out);
    // Lines are trimmed before the reader sees them, so indented options count like plain ones and
    // whitespace-only lines count as blank.
    const QStringList lines = sourceLines(text);
    for (int i = 0; i < lines.size(); ++i)
        reader.line(i + 1, lines.at(i).trimmed());
    reader.end();
    return out;
}

QString writeAikenItems(const std::vector<QuestionRecord>& items)
{
    QString out;
    for (const QuestionRecord& r : items) {
        // Exactly four options, A to D, are written from a to d, whatever their content.
        const QStringList fillers = {r.a, r.b, r.c, r.d};
        out += r.sentence + QLatin1Char('\n');
        for (int i = 0; i < 4; ++i)
            out += QStringLiteral("%1) %2\n").arg(QChar(QLatin1Char('A' + char(i))), fillers.at(i));
        // LEVEL follows ANSWER with no blank line between, which is what lets the reader attach it
        // to this item.
        out += QStringLiteral("ANSWER: %1\nLEVEL: %2\n").arg(r.answer).arg(r.level);
        const QString topic = topicPairText(r.topicGroup, r.topicKey);
        if (!topic.isEmpty())
            out += QStringLiteral("TOPIC: %1\n").arg(topic);
        // The blank line clears the reader's finished_ state, so a next question whose text begins
        // with "LEVEL:" or "TOPIC:" is not taken as this item's extension.
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace tq::interchange
