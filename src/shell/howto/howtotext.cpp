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
    {236, {400}},       // Progress
    {401, {402}},       // Import and export
};

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

HelpBlock heading(int k, int langBase)
{
    return {HelpBlock::Heading, withoutAccessKey(loadText(k, langBase))};
}

HelpBlock paragraph(int k, int langBase)
{
    return {HelpBlock::Paragraph, loadText(k, langBase)};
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

HelpBlock keyboardCard(int langBase)
{
    QString rows;
    for (const KeyRow& row : sharedKeyRows(langBase))
        rows += tableRow(row.keys, escaped(row.meaning));
    for (const CardScreen& screen : keyboardCardScreens())
        rows += tableRow(cardScreenName(screen, langBase), accessKeyList(screen, langBase));
    return {HelpBlock::Table, QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">%1</table>").arg(rows)};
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

std::vector<HelpBlock> howToBlocks(int langBase)
{
    const int base = howToLangBase(langBase);
    std::vector<HelpBlock> blocks{paragraph(kIntroText, base)};
    for (const Section& section : kSections) {
        blocks.push_back(heading(section.heading, base));
        for (int k : section.paragraphs)
            blocks.push_back(paragraph(k, base));
    }
    blocks.push_back(heading(kKeysHeadingText, base));
    blocks.push_back(keyboardCard(base));
    return blocks;
}

} // namespace tq::shell
