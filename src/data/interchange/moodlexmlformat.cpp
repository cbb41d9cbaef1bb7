#include "moodlexmlformat.h"

#include "gaps.h"
#include "sourcetext.h"
#include "topicnames.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

namespace tq::interchange {

namespace {

// Deeper than any question Moodle writes; a file nested deeper is no quiz.
constexpr int kDeepestElement = 32;
// Far more than any question Moodle writes (its files, often large, are
// read past unkept): a question past these is no quiz question, and reading
// on would hold the whole file in memory.
constexpr int kMostQuestionElements = 2000;
constexpr qsizetype kLargestQuestionText = qsizetype(1) << 20;
// Past this many refused questions the file is no quiz for Tetraquiz: it is
// refused whole rather than listed to the end.
constexpr std::size_t kMostRefusedQuestions = 1000;

// One element of a question, read whole before it is looked at.
struct Element {
    QString name;
    QXmlStreamAttributes attributes;
    QString text;   // the character data directly inside, CDATA included
    std::vector<Element> children;
    int line = 0;
    int lastLine = 0;

    const Element* child(const QString& childName) const
    {
        for (const Element& e : children)
            if (e.name == childName)
                return &e;
        return nullptr;
    }
    std::vector<const Element*> all(const QString& childName) const
    {
        std::vector<const Element*> out;
        for (const Element& e : children)
            if (e.name == childName)
                out.push_back(&e);
        return out;
    }
    // The text of its <text> child, as written.
    QString rawText() const
    {
        const Element* t = child(QStringLiteral("text"));
        return t ? t->text : QString();
    }
};

// What one question may still hold as it is read.
struct QuestionBudget {
    int elements = kMostQuestionElements;
    qsizetype characters = kLargestQuestionText;
};

// Reads the element whose start the reader stands on, to its end. A <file>
// (an image, often megabytes of base64) is kept as its name only: the
// question that holds it is refused for it anyway.
bool readElement(QXmlStreamReader& xml, Element& out, int depth, QuestionBudget& budget)
{
    out.name = xml.name().toString();
    out.attributes = xml.attributes();
    out.line = int(xml.lineNumber());
    if (depth > kDeepestElement) {
        xml.raiseError(QStringLiteral("elements are nested deeper than a Moodle question's"));
        return false;
    }
    if (--budget.elements < 0) {
        xml.raiseError(QStringLiteral("a question of more than %1 elements, which no Moodle question has")
                           .arg(kMostQuestionElements));
        return false;
    }
    if (out.name == QLatin1String("file")) {
        xml.skipCurrentElement();
        out.lastLine = int(xml.lineNumber());
        return !xml.hasError();
    }
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            out.children.emplace_back();
            if (!readElement(xml, out.children.back(), depth + 1, budget))
                return false;
            break;
        case QXmlStreamReader::Characters:
            budget.characters -= xml.text().size();
            if (budget.characters < 0) {
                xml.raiseError(QStringLiteral("a question of more than %1 characters, which no Moodle question has")
                                   .arg(kLargestQuestionText));
                return false;
            }
            out.text += xml.text();
            break;
        case QXmlStreamReader::EndElement: out.lastLine = int(xml.lineNumber()); return true;
        default: break;
        }
    }
    return false;
}

// A category path as Moodle writes it: parts split at "/", a "/" within a
// name written "//".
QStringList categoryParts(const QString& path)
{
    static const QRegularExpression separator(QStringLiteral("(?<!/)/(?!/)"));
    QStringList parts = path.split(separator);
    for (QString& part : parts)
        part.replace(QLatin1String("//"), QLatin1String("/"));
    return parts;
}

struct Category {
    QString level;
    QString topic;
};

// The text of an element with a format attribute: HTML unless it says plain.
QString formattedText(const Element* e)
{
    if (!e)
        return QString();
    const QString format = e->attributes.value(QLatin1String("format")).toString();
    const QString raw = e->rawText();
    const bool plain = format == QLatin1String("plain_text") || format == QLatin1String("markdown");
    return (plain ? raw : htmlText(raw)).trimmed();
}

// Whether anything in the element is a file or shows one.
bool holdsFile(const Element& e)
{
    static const QRegularExpression media(QStringLiteral("<(img|audio|video|object|embed|iframe)\\b|@@PLUGINFILE@@"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (e.name == QLatin1String("file") || media.match(e.text).hasMatch())
        return true;
    return std::any_of(e.children.begin(), e.children.end(), holdsFile);
}

class QuestionReader {
public:
    QuestionReader(const Element& q, const Category& category, ReadResult& out) : q_(q), out_(out)
    {
        item_.line = q.line;
        item_.lastLine = q.lastLine;
        item_.topic = category.topic;
        item_.level = category.level;
    }

    void read(const QString& type)
    {
        if (holdsFile(q_))
            return refuse(QStringLiteral("the question holds an image, audio or another file, which the items "
                                         "cannot show"));
        for (const Element* tags : q_.all(QStringLiteral("tags")))
            for (const Element* tag : tags->all(QStringLiteral("tag")))
                if (const QString level = levelInPath({tag->rawText()}); !level.isEmpty())
                    item_.level = level;
        item_.explanation = formattedText(q_.child(QStringLiteral("generalfeedback")));
        // Moodle's own identity field carries the item's, so that a bank sent out and back keeps its history.
        if (const Element* id = q_.child(QStringLiteral("idnumber")))
            item_.identity = id->text.trimmed();
        if (type == QLatin1String("multichoice"))
            return multichoice();
        gapselect();
    }

private:
    void refuse(const QString& problem) { out_.refused.push_back({q_.line, problem}); }
    void warn(const QString& warning) { out_.warnings.push_back({q_.line, warning}); }

    void multichoice()
    {
        const std::vector<const Element*> answers = q_.all(QStringLiteral("answer"));
        if (answers.size() != 4)
            return refuse(QStringLiteral("%1 answers, not four").arg(answers.size()));
        int rights = 0;
        bool weighted = false;
        QString rightFeedback;
        for (size_t i = 0; i < answers.size(); ++i) {
            const double fraction = answers[i]->attributes.value(QLatin1String("fraction")).toDouble();
            const bool right = fraction >= 99.99;
            const QString feedback = formattedText(answers[i]->child(QStringLiteral("feedback")));
            weighted = weighted || (!right && fraction != 0.0);
            item_.fillers << formattedText(answers[i]);
            // A wrong answer's feedback is its note.
            item_.notes << (right ? QString() : feedback);
            if (right) {
                ++rights;
                item_.answer = QChar(QLatin1Char('A' + char(i)));
                rightFeedback = feedback;
            }
        }
        if (rights == 0)
            return refuse(QStringLiteral("no right answer (fraction 100)"));
        if (rights > 1)
            return refuse(QStringLiteral("%1 right answers (fraction 100); one is needed").arg(rights));
        if (weighted)
            warn(QStringLiteral("answer weights are ignored: only the answer with fraction 100 is right"));
        if (!item_.explanation.isEmpty() && !rightFeedback.isEmpty())
            warn(QStringLiteral("only one feedback is kept, as the explanation: the general feedback, else the "
                                "right answer's"));
        if (item_.explanation.isEmpty())
            item_.explanation = rightFeedback;
        const QString text = formattedText(q_.child(QStringLiteral("questiontext")));
        item_.sentence = withStoredGaps(text).contains(kGap) ? text : text + QStringLiteral(" ") + kGap;
        out_.items.push_back(item_);
    }

    void gapselect()
    {
        static const QRegularExpression place(QStringLiteral("\\[\\[([0-9]+)\\]\\]"));
        const QString text = formattedText(q_.child(QStringLiteral("questiontext")));
        int places = 0;
        for (auto it = place.globalMatch(text); it.hasNext(); it.next())
            ++places;
        struct Choice {
            QString text;
            QString group;
        };
        std::vector<Choice> choices;
        for (const Element* option : q_.all(QStringLiteral("selectoption"))) {
            const Element* group = option->child(QStringLiteral("group"));
            choices.push_back({option->rawText().trimmed(), group ? group->text.trimmed() : QString()});
        }
        if (places != 1)
            return refuse(QStringLiteral("%1 gaps [[n]], not one").arg(places));
        const QRegularExpressionMatch gap = place.match(text);
        const int right = gap.captured(1).toInt() - 1;
        if (right < 0 || right >= int(choices.size()))
            return refuse(QStringLiteral("the gap %1 names no option").arg(gap.captured()));
        QStringList groups;
        for (const Choice& c : choices)
            if (!groups.contains(c.group))
                groups << c.group;
        if (groups.size() != 1 || choices.size() != 4)
            return refuse(QStringLiteral("%1 options in %2 groups, not four in one").arg(choices.size()).arg(groups.size()));
        for (const Choice& c : choices)
            item_.fillers << c.text;
        item_.answer = QChar(QLatin1Char('A' + char(right)));
        item_.sentence = QString(text).replace(gap.capturedStart(), gap.capturedLength(), kGap);
        out_.items.push_back(item_);
    }

    const Element& q_;
    ReadResult& out_;
    SourceItem item_;
};

void readQuestion(const Element& q, Category& category, ReadResult& out)
{
    const QString type = q.attributes.value(QLatin1String("type")).toString();
    if (type == QLatin1String("category")) {
        const Element* path = q.child(QStringLiteral("category"));
        const QStringList parts = categoryParts(path ? path->rawText().trimmed() : QString());
        category = {levelInPath(parts), topicInPath(parts)};
        return;
    }
    if (type != QLatin1String("multichoice") && type != QLatin1String("gapselect")) {
        out.refused.push_back({q.line, QStringLiteral("a %1 question, not four options for one gap")
                                           .arg(type.isEmpty() ? QStringLiteral("untyped") : type)});
        return;
    }
    QuestionReader(q, category, out).read(type);
}

// The quiz, question by question: one question at a time is held in memory.
// A file that is no quiz for Tetraquiz (more questions than a bank holds,
// more refused ones than anybody would read, a question no Moodle writes)
// is refused whole, at the line where reading stopped, with no item kept.
ReadResult readQuiz(QXmlStreamReader& xml)
{
    ReadResult out;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
        out.refused.push_back({int(xml.lineNumber()), xml.hasError()
                                                          ? QStringLiteral("no XML: %1").arg(xml.errorString())
                                                          : QStringLiteral("no Moodle XML quiz: the file does not start "
                                                                           "with <quiz>")});
        return out;
    }
    Category category;
    bool tooMuch = false;
    while (!tooMuch && xml.readNextStartElement()) {
        Element element;
        QuestionBudget budget;
        if (!readElement(xml, element, 1, budget))
            break;
        if (element.name == QLatin1String("question"))
            readQuestion(element, category, out);
        tooMuch = out.items.size() > std::size_t(kLargestStoredNumber) || out.refused.size() > kMostRefusedQuestions;
    }
    if (!tooMuch && !xml.hasError())
        return out;
    // Past a limit of ours the whole file is refused: nothing read so far is
    // kept. A file that breaks off keeps the questions before the break.
    const bool ours = tooMuch || xml.error() == QXmlStreamReader::CustomError;
    QString reason = QStringLiteral("the XML breaks off: %1").arg(xml.errorString());
    if (ours)
        reason = QStringLiteral("the file is read no further: %1")
                     .arg(!tooMuch ? xml.errorString()
                          : out.refused.size() > kMostRefusedQuestions
                              ? QStringLiteral("more than %1 questions are refused").arg(kMostRefusedQuestions)
                              : QStringLiteral("it holds more questions than a bank can hold (%1)").arg(kLargestStoredNumber));
    if (ours)
        out.items.clear();
    out.refused.push_back({int(xml.lineNumber()), reason});
    return out;
}

} // namespace

ReadResult readMoodleXmlItems(const QString& text)
{
    QXmlStreamReader xml(text);
    return readQuiz(xml);
}

ReadResult readMoodleXmlFile(QIODevice& file)
{
    QXmlStreamReader xml(&file);
    return readQuiz(xml);
}

int moodleXmlEvidence(const QString& text)
{
    const QString start = text.left(100).trimmed();
    return start.startsWith(QLatin1String("<?xml")) || start.startsWith(QLatin1String("<quiz")) ? 3 : 0;
}

} // namespace tq::interchange
