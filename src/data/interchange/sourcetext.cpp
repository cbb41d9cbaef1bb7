/*
 * Holds the text rules shared by every import format, together with the HTML conversions used by
 * the Moodle reader and writer. decodeSource turns a file's bytes into text in one pass. Only when
 * that text fails the checks does it go line by line through lineFault, which reports each bad
 * line with its first fault and a character column. characterFault, longRunFault and
 * referenceFault each report the first breach in a text. htmlText and escapedHtml form a pair.
 * guessFormat decides by file name first and by formatTable's evidence functions second.
 */
#include "sourcetext.h"

#include "bankformat.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace tq::interchange {

std::optional<TextFault> characterFault(const QString& text)
{
    // at is an index in UTF-16 code units, not a column; lineFault turns it into a column with
    // characterCount.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text.at(at).unicode();
        if (c == 0)
            return TextFault{at, QStringLiteral("a NUL character")};
        if (c == QChar::ReplacementCharacter)
            return TextFault{at, QStringLiteral("a replacement character U+FFFD: some text was lost before the file "
                                                "was saved")};
        // Tab, line feed and carriage return are the only characters below 0x20 that pass.
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return TextFault{at, QStringLiteral("a control character U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))};
    }
    return std::nullopt;
}

std::optional<TextFault> longRunFault(const QString& text)
{
    qsizetype start = 0;
    int length = 0;
    // The loop runs one step past the end, so a run that reaches the end of the text is measured
    // as if a blank followed it.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !text.at(at).isSpace()) {
            if (length == 0)
                start = at;
            // A low surrogate adds nothing, so 40 characters from outside the Basic Multilingual
            // Plane make a run of 40, not 80.
            length += text.at(at).isLowSurrogate() ? 0 : 1;
            continue;
        }
        // Only a run longer than kLongestRun fails: 40 non-blanks pass, while 41 are reported at
        // their start, quoting the first 12 code units.
        if (length > kLongestRun)
            return TextFault{start, QStringLiteral("an unbroken run of %1 characters (\"%2...\"); no screen can wrap "
                                                   "more than %3: break it with a blank")
                                        .arg(length).arg(text.mid(start, 12)).arg(kLongestRun)};
        length = 0;
    }
    return std::nullopt;
}

std::optional<Note> lineFault(const QByteArray& line, int number)
{
    // The byte check comes first. fromUtf8 would turn bad bytes into U+FFFD, and characterFault
    // would then report a replacement character instead of the byte.
    const qsizetype invalid = bank::firstInvalidUtf8(line);
    if (invalid >= 0)
        return Note{number, QStringLiteral("byte 0x%1 is no UTF-8 text; save the file as UTF-8")
                                .arg(uchar(line.at(invalid)), 2, 16, QLatin1Char('0')),
                    characterCount(QString::fromUtf8(line.left(invalid))) + 1};
    const QString text = QString::fromUtf8(line);
    if (const std::optional<TextFault> fault = characterFault(text))
        return Note{number, fault->message, characterCount(text.left(fault->at)) + 1};
    return std::nullopt;
}

DecodedText decodeSource(const QByteArray& bytes)
{
    DecodedText out;
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QStringDecoder decoder(QStringDecoder::Utf8);
    out.text = decoder.decode(body);
    // This is the usual case: the whole file decodes and passes, and no line is split.
    if (!decoder.hasError() && !characterFault(out.text))
        return out;
    // Something is wrong: find the lines, so that the rest still reads.
    out.text.clear();
    // Lines are split on line feeds only, so a CRLF line keeps its carriage return; characterFault
    // allows it, and sourceLines removes it.
    const QList<QByteArray> lines = body.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (std::optional<Note> fault = lineFault(lines.at(i), i + 1))
            out.badLines.push_back(*fault);
        // The decoder is reset for each line, so an unfinished byte sequence at the end of one
        // line cannot take bytes from the next.
        decoder.resetState();
        if (i > 0)
            out.text += QLatin1Char('\n');
        // Every line, bad or not, is decoded and joined with a line feed, so line n of the text
        // stays line n of the file.
        out.text += decoder.decode(lines.at(i));
    }
    return out;
}

QStringList sourceLines(const QString& text)
{
    // Only a carriage return at the end of a line goes; one inside a line stays.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

int characterCount(const QString& text)
{
    int count = 0;
    for (const QChar c : text)
        count += c.isLowSurrogate() ? 0 : 1;
    return count;
}

std::optional<Format> guessFormat(const QString& fileName, const QString& text)
{
    // A name tells the format when no other format uses its extension.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    std::optional<Format> named;
    int naming = 0;
    for (const FormatRow& row : formatTable()) {
        // The suffix is compared with the space-separated extensions each row lists, after both
        // are taken as lower case on the file's side.
        if (QString::fromLatin1(row.extensions).split(QLatin1Char(' ')).contains(suffix)) {
            named = row.format;
            ++naming;
        }
    }
    // Exactly one matching row decides the format. A suffix two formats share, or one no row
    // lists, leaves the choice to the content.
    if (naming == 1)
        return named;
    std::optional<Format> likeliest;
    int strongest = 0;
    for (const FormatRow& row : formatTable()) {
        const int evidence = row.evidence(text);
        // The comparison is strictly greater, so on a tie the earlier row of formatTable wins, and
        // evidence 0 from every row gives none.
        if (evidence > strongest) {
            likeliest = row.format;
            strongest = evidence;
        }
    }
    return likeliest;
}

namespace {

const QRegularExpression& numericReference()
{
    // The pattern takes decimal digits, or x and hexadecimal digits, between "&#" and ";"; a
    // reference without its semicolon is not matched.
    static const QRegularExpression reference(QStringLiteral("&#([0-9]+|[xX][0-9a-fA-F]+);"));
    return reference;
}

// The character a numeric reference's number ("233", "xE9") names; none for
// a number that names no character: NUL, a surrogate, past U+10FFFF.
std::optional<char32_t> referencedCharacter(const QString& number)
{
    bool ok = false;
    const bool hex = number.startsWith(QLatin1Char('x'), Qt::CaseInsensitive);
    // toULongLong fails when the number overflows 64 bits, so "&#99999999999999999999;" is refused
    // like one past U+10FFFF.
    const qulonglong code = hex ? number.mid(1).toULongLong(&ok, 16) : number.toULongLong(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF || QChar::isSurrogate(char32_t(code)))
        return std::nullopt;
    return char32_t(code);
}

} // namespace

std::optional<TextFault> referenceFault(const QString& text)
{
    for (auto it = numericReference().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The first reference that names no character is reported at its start, quoting at most 16
        // code units of it.
        if (!referencedCharacter(match.captured(1)))
            return TextFault{match.capturedStart(), QStringLiteral("a character reference %1 that names no character")
                                                        .arg(match.captured().left(16))};
    }
    return std::nullopt;
}

QString htmlText(const QString& html)
{
    // What a script or style holds is code for the browser, never text.
    static const QRegularExpression code(QStringLiteral("<(script|style)\\b[^>]*>.*?(</\\1\\s*>|$)"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    // Breaks and block tags become a blank before the general tag pattern removes the other tags,
    // so "a<br>b" gives "a b" and not "ab".
    static const QRegularExpression breakTag(QStringLiteral("<(br|/?p|/?div|/?li)\\b[^>]*>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n\\r\u00A0]+"));
    static const QHash<QString, QString> named = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""},
                                                  {"apos", "'"}, {"nbsp", " "}};
    // Blanks as written collapse as a browser shows them; a blank written as
    // an entity (&#32;, &#10;) is meant and stays.
    QString text = html;
    // The order matters. Tags go and blanks collapse before any entity is decoded, so "&#32;"
    // survives the collapse and "&lt;b&gt;" is never taken for a tag.
    text.replace(code, QStringLiteral(" ")).replace(breakTag, QStringLiteral(" ")).replace(tag, QString()).replace(blanks, QStringLiteral(" "));
    QString out;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        // A number that names no character stays as written, for
        // referenceFault to refuse.
        const std::optional<char32_t> character =
            name.startsWith(QLatin1Char('#')) ? referencedCharacter(name.mid(1)) : std::nullopt;
        out += text.mid(from, match.capturedStart() - from);
        // A valid numeric reference becomes its character, and a named one comes from the
        // six-entry table. Anything else, like "&eacute;" or "&#0;", stays as written.
        out += character ? QString::fromUcs4(&*character, 1) : named.value(name, match.captured());
        from = match.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

QString escapedHtml(const QString& text)
{
    QString out;
    const QList<uint> codes = text.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const uint c = codes.at(i);
        // A blank is escaped at the start, at the end and after another blank, which are the
        // places HTML would drop or fold it: "a  b" becomes "a &#32;b".
        const bool blankRun = c == ' ' && (i == 0 || i + 1 == codes.size() || codes.at(i - 1) == ' ');
        if (c == '&')
            out += QLatin1String("&amp;");
        else if (c == '<')
            out += QLatin1String("&lt;");
        else if (c == '>')
            out += QLatin1String("&gt;");
        else if (c < 0x20 || c == 0x7F || c == 0xA0 || c == 0xFFFE || c == 0xFFFF || blankRun)
            out += QStringLiteral("&#%1;").arg(c);
        else
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&codes.at(i)), 1);
    }
    return out;
}

} // namespace tq::interchange
