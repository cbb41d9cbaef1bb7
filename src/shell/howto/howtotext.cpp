#include "howtotext.h"

#include "keyboardcard.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QStringList>

namespace tq::shell {

namespace {

constexpr int kCaptionText = 260;
constexpr int kIntroText = 261;
constexpr int kKeysHeadingText = 267;

// Each section: its heading's text number, then its paragraphs'.
struct Section {
    int heading;
    std::initializer_list<int> paragraphs;
};
const Section kSections[] = {
    {31, {262, 263}},   // Practice
    {32, {264, 265}},   // Test
    {66, {266}},        // Failed items
    {321, {335}},       // Review
};

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString heading(int k, int langBase)
{
    return QStringLiteral("<h3>%1</h3>").arg(escaped(withoutAccessKey(loadText(k, langBase))));
}

QString paragraph(int k, int langBase)
{
    return QStringLiteral("<p>%1</p>").arg(escaped(loadText(k, langBase)));
}

QString tableRow(const QString& keys, const QString& meaning)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(escaped(keys), meaning);
}

// "Alt+S Start, Alt+O Solution, ...", each pair kept on one line.
QString accessKeyList(const CardScreen& screen, int langBase)
{
    QStringList items;
    for (const AccessKey& key : cardAccessKeys(screen, langBase))
        items << escaped(QStringLiteral("Alt+%1 %2").arg(key.letter).arg(key.caption))
                     .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    return items.join(QStringLiteral(", "));
}

QString keyboardCard(int langBase)
{
    QString rows;
    for (const KeyRow& row : sharedKeyRows(langBase))
        rows += tableRow(row.keys, escaped(row.meaning));
    for (const CardScreen& screen : keyboardCardScreens())
        rows += tableRow(cardScreenName(screen, langBase), accessKeyList(screen, langBase));
    return heading(kKeysHeadingText, langBase)
           + QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(rows);
}

} // namespace

int howToLangBase(int langBase)
{
    return loadText(kCaptionText, langBase).isEmpty() ? int(English) : langBase;
}

QString howToCaption(int langBase)
{
    return loadText(kCaptionText, howToLangBase(langBase));
}

QString howToHtml(int langBase)
{
    const int base = howToLangBase(langBase);
    QString html = paragraph(kIntroText, base);
    for (const Section& section : kSections) {
        html += heading(section.heading, base);
        for (int k : section.paragraphs)
            html += paragraph(k, base);
    }
    return html + keyboardCard(base);
}

} // namespace tq::shell
