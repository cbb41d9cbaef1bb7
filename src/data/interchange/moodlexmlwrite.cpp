/*
 * Writes items as a Moodle XML quiz. writeMoodleXmlItems walks the items in order and writes a
 * category question whenever an item's category path differs from the one before. It then writes
 * the item itself through writeQuestion. Texts pass through paragraph and escapedHtml so that
 * htmlText, on the reading side, gives them back unchanged, and names pass through printable.
 * categoryOf builds the path from the English caption that topicCaption confirms, else from "topic
 * " and the key pair, a form topicInPath reads back.
 */
#include "moodlexmlformat.h"

#include "sourcetext.h"
#include "topicnames.h"

#include <QXmlStreamWriter>

// The writing half of Moodle XML; moodlexmlformat.cpp reads it.
namespace tq::interchange {

namespace {

// Every category path starts with this; an item without a topic group goes into this category
// itself.
const QString kTopCategory = QStringLiteral("$course$/top/Tetraquiz English");

// Plain text for a name: controls, which XML cannot hold, become blanks.
QString printable(const QString& text)
{
    QString out;
    // isPrint is false for each half of a surrogate pair, so isSurrogate keeps characters outside
    // the Basic Multilingual Plane from becoming two blanks.
    for (const QChar c : text)
        out += c.isPrint() || c.isSurrogate() ? c : QChar(QLatin1Char(' '));
    // simplified trims the ends and folds the runs of blanks that the controls left into one.
    return out.simplified();
}

QString categoryOf(const QuestionRecord& r)
{
    if (r.topicGroup.isEmpty())
        return kTopCategory;
    const QString caption = topicCaption(r.topicGroup, r.topicKey);
    // When the caption does not survive topicCaption's round trip, the name becomes "topic 1a",
    // which topicInPath recognises by its prefix.
    const QString name = caption.isEmpty() ? QStringLiteral("topic ") + topicPairText(r.topicGroup, r.topicKey) : caption;
    // A single "/" would split the name into two categories of the path, so it is doubled:
    // "Either/or" becomes "Either//or".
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
    // An empty text stays empty rather than becoming "<p></p>", so writeHtml writes an empty text
    // element for it.
    return text.isEmpty() ? QString() : QStringLiteral("<p>") + escapedHtml(text) + QStringLiteral("</p>");
}

void writeCategory(QXmlStreamWriter& xml, const QString& path)
{
    // The comment copies the marker Moodle writes before each question; for a category it is
    // always 0.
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
    // These are fixed settings in Moodle's element order. Only idnumber takes the item's identity
    // instead of its listed value. shuffleanswers 0 with numbering "ABCD" keeps each option on the
    // letter that the answer field names.
    const std::pair<const char*, const char*> settings[] = {
        {"defaultgrade", "1.0000000"}, {"penalty", "0.3333333"}, {"hidden", "0"}, {"idnumber", ""},
        {"single", "true"}, {"shuffleanswers", "0"}, {"answernumbering", "ABCD"}, {"showstandardinstruction", "0"}};
    for (const auto& [name, value] : settings)
        xml.writeTextElement(QLatin1String(name), qstrcmp(name, "idnumber") == 0 ? r.identity : QString(QLatin1String(value)));
    for (const char* feedback : {"correctfeedback", "partiallycorrectfeedback", "incorrectfeedback"})
        writeHtml(xml, QLatin1String(feedback), QString());
    const QStringList fillers = {r.a, r.b, r.c, r.d};
    for (int i = 0; i < 4; ++i) {
        xml.writeStartElement(QStringLiteral("answer"));
        // Only the option whose letter equals answer gets fraction 100. An answer outside A to D
        // leaves all four options at 0.
        xml.writeAttribute(QStringLiteral("fraction"), r.answer == QChar(QLatin1Char('A' + char(i))) ? "100" : "0");
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml.writeStartElement(QStringLiteral("text"));
        // The fillers are escaped but not wrapped in a paragraph, unlike the question text and the
        // feedbacks.
        xml.writeCDATA(escapedHtml(fillers.at(i)));
        xml.writeEndElement();
        // notes is indexed 0 to 3 in step with the fillers, so each note becomes the feedback of
        // its own option.
        writeHtml(xml, QStringLiteral("feedback"), paragraph(r.notes[std::size_t(i)]));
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

QString writeMoodleXmlItems(const std::vector<QuestionRecord>& items)
{
    // The writer leaves the encoding out of its declaration when it writes to a string.
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The writer appends to the declaration already in out. The document is opened with
    // writeStartElement rather than writeStartDocument, so no second declaration follows.
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartElement(QStringLiteral("quiz"));
    QString category;
    for (const QuestionRecord& r : items) {
        // A category is written only when the path changes from one item to the next, so topics A,
        // B, A give three category questions.
        if (categoryOf(r) != category || &r == &items.front())
            writeCategory(xml, categoryOf(r));
        category = categoryOf(r);
        writeQuestion(xml, r);
    }
    // writeEndDocument closes quiz and any element still open.
    xml.writeEndDocument();
    return out;
}

} // namespace tq::interchange
