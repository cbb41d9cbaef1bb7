#include "moodlexmlformat.h"

#include "gaps.h"
#include "sourcetext.h"
#include "topicnames.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace tq::interchange {

namespace {

// Deeper than any question Moodle writes; a file nested deeper is no quiz.
constexpr int kDeepestElement = 32;
const QString kTopCategory = QStringLiteral("$course$/top/Tetraquiz English");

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

// Reads the element whose start the reader stands on, to its end.
bool readElement(QXmlStreamReader& xml, Element& out, int depth)
{
    out.name = xml.name().toString();
    out.attributes = xml.attributes();
    out.line = int(xml.lineNumber());
    if (depth > kDeepestElement) {
        xml.raiseError(QStringLiteral("elements are nested deeper than a Moodle question's"));
        return false;
    }
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            out.children.emplace_back();
            if (!readElement(xml, out.children.back(), depth + 1))
                return false;
            break;
        case QXmlStreamReader::Characters: out.text += xml.text(); break;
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
        bool wrongFeedback = false;
        QString rightFeedback;
        for (size_t i = 0; i < answers.size(); ++i) {
            const double fraction = answers[i]->attributes.value(QLatin1String("fraction")).toDouble();
            const bool right = fraction >= 99.99;
            const QString feedback = formattedText(answers[i]->child(QStringLiteral("feedback")));
            weighted = weighted || (!right && fraction != 0.0);
            item_.fillers << formattedText(answers[i]);
            if (right) {
                ++rights;
                item_.answer = QChar(QLatin1Char('A' + char(i)));
                rightFeedback = feedback;
            } else {
                wrongFeedback = wrongFeedback || !feedback.isEmpty();
            }
        }
        if (rights == 0)
            return refuse(QStringLiteral("no right answer (fraction 100)"));
        if (rights > 1)
            return refuse(QStringLiteral("%1 right answers (fraction 100); one is needed").arg(rights));
        if (weighted)
            warn(QStringLiteral("answer weights are ignored: only the answer with fraction 100 is right"));
        if (wrongFeedback || (!item_.explanation.isEmpty() && !rightFeedback.isEmpty()))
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

// Plain text for a name: controls, which XML cannot hold, become blanks.
QString printable(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.isPrint() || c.isSurrogate() ? c : QChar(QLatin1Char(' '));
    return out.simplified();
}

QString categoryOf(const QuestionRecord& r)
{
    if (r.topicGroup.isEmpty())
        return kTopCategory;
    const QString caption = topicCaption(r.topicGroup, r.topicKey);
    const QString name = caption.isEmpty() ? QStringLiteral("topic ") + topicPairText(r.topicGroup, r.topicKey) : caption;
    return kTopCategory + QLatin1Char('/') + QString(name).replace(QLatin1Char('/'), QLatin1String("//"));
}

void writeHtml(QXmlStreamWriter& xml, const QString& element, const QString& html,
               const QString& format = QStringLiteral("html"))
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("format"), format);
    xml.writeStartElement(QStringLiteral("text"));
    if (!html.isEmpty())
        xml.writeCDATA(html);
    else
        xml.writeCharacters(QString());   // "<text></text>", as Moodle writes it
    xml.writeEndElement();
    xml.writeEndElement();
}

QString paragraph(const QString& text)
{
    return text.isEmpty() ? QString() : QStringLiteral("<p>") + escapedHtml(text) + QStringLiteral("</p>");
}

void writeCategory(QXmlStreamWriter& xml, const QString& path)
{
    xml.writeComment(QStringLiteral(" question: 0  "));
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    xml.writeTextElement(QStringLiteral("text"), path);
    xml.writeEndElement();
    writeHtml(xml, QStringLiteral("info"), QString(), QStringLiteral("moodle_auto_format"));
    xml.writeTextElement(QStringLiteral("idnumber"), QString());
    xml.writeEndElement();
}

void writeQuestion(QXmlStreamWriter& xml, const QuestionRecord& r)
{
    xml.writeComment(QStringLiteral(" question: %1  ").arg(r.number));
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("multichoice"));
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), printable(QStringLiteral("%1 %2").arg(r.number).arg(r.sentence)).left(60));
    xml.writeEndElement();
    writeHtml(xml, QStringLiteral("questiontext"), paragraph(r.sentence));
    writeHtml(xml, QStringLiteral("generalfeedback"), paragraph(r.explanation));
    const std::pair<const char*, const char*> settings[] = {
        {"defaultgrade", "1.0000000"}, {"penalty", "0.3333333"}, {"hidden", "0"}, {"idnumber", ""},
        {"single", "true"}, {"shuffleanswers", "0"}, {"answernumbering", "ABCD"}, {"showstandardinstruction", "0"}};
    for (const auto& [name, value] : settings)
        xml.writeTextElement(QLatin1String(name), QLatin1String(value));
    for (const char* feedback : {"correctfeedback", "partiallycorrectfeedback", "incorrectfeedback"})
        writeHtml(xml, QLatin1String(feedback), QString());
    const QStringList fillers = {r.a, r.b, r.c, r.d};
    for (int i = 0; i < 4; ++i) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), r.answer == QChar(QLatin1Char('A' + char(i))) ? "100" : "0");
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml.writeStartElement(QStringLiteral("text"));
        xml.writeCDATA(escapedHtml(fillers.at(i)));
        xml.writeEndElement();
        writeHtml(xml, QStringLiteral("feedback"), QString());
        xml.writeEndElement();
    }
    xml.writeStartElement(QStringLiteral("tags"));
    xml.writeStartElement(QStringLiteral("tag"));
    xml.writeTextElement(QStringLiteral("text"), QStringLiteral("level %1").arg(r.level));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

ReadResult readMoodleXmlItems(const QString& text)
{
    ReadResult out;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("quiz")) {
        out.refused.push_back({int(xml.lineNumber()), xml.hasError()
                                                          ? QStringLiteral("no XML: %1").arg(xml.errorString())
                                                          : QStringLiteral("no Moodle XML quiz: the file does not start "
                                                                           "with <quiz>")});
        return out;
    }
    Category category;
    while (xml.readNextStartElement()) {
        Element element;
        if (!readElement(xml, element, 1))
            break;
        if (element.name == QLatin1String("question"))
            readQuestion(element, category, out);
    }
    if (xml.hasError())
        out.refused.push_back({int(xml.lineNumber()), QStringLiteral("the XML breaks off: %1").arg(xml.errorString())});
    return out;
}

QString writeMoodleXmlItems(const std::vector<QuestionRecord>& items)
{
    // The writer leaves the encoding out of its declaration when it writes to a string.
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("quiz"));
    QString category;
    for (const QuestionRecord& r : items) {
        if (categoryOf(r) != category || &r == &items.front())
            writeCategory(xml, categoryOf(r));
        category = categoryOf(r);
        writeQuestion(xml, r);
    }
    xml.writeEndDocument();
    return out;
}

int moodleXmlEvidence(const QString& text)
{
    const QString start = text.left(100).trimmed();
    return start.startsWith(QLatin1String("<?xml")) || start.startsWith(QLatin1String("<quiz")) ? 3 : 0;
}

} // namespace tq::interchange
