/*
 * Describes the keyboard card's data: which screens it lists, each screen's localised name, the
 * Alt shortcuts its captions offer, and the shared key rows, all read from the text table in a
 * given language base.
 */
#include "keyboardcard.h"

#include "text/accesskey.h"
#include "text/texttable.h"

#include <QStringList>

namespace tq::shell {

// The captions each screen sets from the text table; the How-to's own OK is
// left out, since Enter closes it.
const std::vector<CardScreen>& keyboardCardScreens()
{
    // Built once on first call and then shared; each screen's caption order is the order its
    // shortcuts appear on the card.
    static const std::vector<CardScreen> screens = {
        {TextId::MainMenuName,
         {TextId::PracticeTask, TextId::TestTask, TextId::ReviewTask, TextId::ProgressTask, TextId::OkButton,
          TextId::ExitButton,
          TextId::DatabaseTask, TextId::HelpMenu}},
        {TextId::PracticeTask,
         {TextId::StartButton, TextId::SolutionButton, TextId::NextButton, TextId::CloseButton, TextId::FirstButton,
          TextId::PreviousButton, TextId::BrowseNextButton, TextId::LastButton, TextId::TasksMenu,
          TextId::SettingsMenu}},
        {TextId::TestTask,
         {TextId::StartButton, TextId::RestartButton, TextId::NextButton, TextId::EvaluationButton,
          TextId::CloseButton, TextId::TasksMenu, TextId::SettingsMenu}},
        {TextId::FailedItems,
         {TextId::StartButton, TextId::RestartButton, TextId::NextButton, TextId::SolutionButton,
          TextId::FirstButton, TextId::PreviousButton, TextId::BrowseNextButton, TextId::LastButton,
          TextId::CloseButton}},
        {TextId::ReviewTitle, {TextId::NextButton, TextId::SolutionButton, TextId::CloseButton}},
        {TextId::ProgressTitle, {TextId::PractiseButton, TextId::CloseButton, TextId::TasksMenu}},
    };
    return screens;
}

QString cardScreenName(const CardScreen& screen, int langBase)
{
    return withoutAccessKey(loadText(screen.nameText, langBase));
}

std::vector<AccessKey> cardAccessKeys(const CardScreen& screen, int langBase)
{
    std::vector<AccessKey> keys;
    for (TextId id : screen.captionTexts) {
        const QString caption = loadText(id, langBase);
        // A caption without an access-key marker gives a null letter and is left off the card, so
        // one screen can list fewer keys than it has captions.
        const QChar letter = accessKeyOf(caption);
        if (!letter.isNull())
            keys.push_back({letter, withoutAccessKey(caption)});
    }
    return keys;
}

// SharedKeys holds one row a line, the keys and their meaning split by a tab.
std::vector<KeyRow> sharedKeyRows(int langBase)
{
    std::vector<KeyRow> rows;
    // Blank lines, including a trailing newline, give no row.
    const QStringList lines = loadText(TextId::SharedKeys, langBase).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // The split is at the first tab only: "F1\tOpen\tHow-to" gives keys "F1" and meaning
        // "Open\tHow-to"; a line without a tab becomes keys only, with an empty meaning.
        rows.push_back(tab < 0 ? KeyRow{line, QString()} : KeyRow{line.left(tab), line.mid(tab + 1)});
    }
    return rows;
}

} // namespace tq::shell
