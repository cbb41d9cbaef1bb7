/*
 * Builds the How-to help text as an ordered list of blocks. It opens with an intro paragraph, then
 * gives each section's heading followed by its paragraphs, and ends with a "keys" heading and the
 * keyboard card. Every text is looked up in one language base, which howToLangBase settles once
 * per call. The card is a rich-text table: first the rows of shared keys, then one row per card
 * screen listing its Alt shortcuts.
 */
#include "howtotext.h"

#include "keyboardcard.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QStringList>

namespace tq::shell {

namespace {

// Each section: its heading, then its paragraphs.
struct Section {
    TextId heading;
    std::initializer_list<TextId> paragraphs;
};
const Section kSections[] = {
    {TextId::PracticeTask, {TextId::HowToPracticeSection, TextId::HowToPracticeOrderSection}},
    {TextId::TestTask, {TextId::HowToTestSettingsSection, TextId::HowToTestAnswersSection}},
    {TextId::FailedItems, {TextId::HowToFailedItemsSection}},
    {TextId::ReviewTitle, {TextId::HowToReviewSection}},
    {TextId::ProgressTitle, {TextId::HowToProgressSection}},
    {TextId::ImportExportHeading, {TextId::HowToImportExportSection}},
    {TextId::HowToSpeechHeading, {TextId::HowToSpeechSection}},
};

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Headings lose their access-key marker, since they are shown as plain labels rather than as
// controls.
HelpBlock heading(TextId id, int langBase)
{
    return {HelpBlock::Heading, withoutAccessKey(loadText(id, langBase))};
}

HelpBlock paragraph(TextId id, int langBase)
{
    return {HelpBlock::Paragraph, loadText(id, langBase)};
}

// Only the keys cell is escaped here; callers must pass the meaning already escaped, because
// accessKeyList returns HTML containing &nbsp; that a second escape would break.
QString tableRow(const QString& keys, const QString& meaning)
{
    return QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(escaped(keys), meaning);
}

// "Alt+S Start, Alt+O Solution, ...", each pair kept on one line.
QString accessKeyList(const CardScreen& screen, int langBase)
{
    QStringList items;
    // Each pair is escaped first and only then has its spaces turned into &nbsp;, so the entity
    // itself is not escaped and a pair such as "Alt+S Start" never wraps across lines.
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

// A base whose How-to title is empty counts as having no How-to text, so English is used instead;
// any other base is returned as given.
int howToLangBase(int langBase)
{
    return loadText(TextId::HowToTitle, langBase).isEmpty() ? int(English) : langBase;
}

QString howToCaption(int langBase)
{
    return loadText(TextId::HowToTitle, howToLangBase(langBase));
}

std::vector<HelpBlock> howToBlocks(int langBase)
{
    const int base = howToLangBase(langBase);
    // The intro stays first and the keyboard card last; the screen receives the blocks in this
    // order.
    std::vector<HelpBlock> blocks{paragraph(TextId::HowToIntro, base)};
    for (const Section& section : kSections) {
        blocks.push_back(heading(section.heading, base));
        for (TextId id : section.paragraphs)
            blocks.push_back(paragraph(id, base));
    }
    blocks.push_back(heading(TextId::KeysHeading, base));
    blocks.push_back(keyboardCard(base));
    return blocks;
}

} // namespace tq::shell
