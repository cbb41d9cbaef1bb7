#include "keyboardcard.h"

#include "text/accesskey.h"
#include "text/texttable.h"

#include <QStringList>

namespace tq::shell {

namespace {

// The card's own texts.
constexpr int kSharedKeysText = 268;
constexpr int kMainMenuNameText = 269;

} // namespace

// The captions each screen sets from the text table; the How-to's own OK is
// left out, since Enter closes it.
const std::vector<CardScreen>& keyboardCardScreens()
{
    static const std::vector<CardScreen> screens = {
        {kMainMenuNameText, {31, 32, 320, 0, 1, 33, 25}},
        {31, {2, 6, 5, 4, 7, 8, 9, 10, 26, 27}},
        {32, {2, 3, 5, 11, 4, 26, 27}},
        {66, {2, 3, 5, 6, 7, 8, 9, 10, 4}},
        {321, {5, 6, 4}},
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
    for (int k : screen.captionTexts) {
        const QString caption = loadText(k, langBase);
        const QChar letter = accessKeyOf(caption);
        if (!letter.isNull())
            keys.push_back({letter, withoutAccessKey(caption)});
    }
    return keys;
}

// Text 268 holds one row a line, the keys and their meaning split by a tab.
std::vector<KeyRow> sharedKeyRows(int langBase)
{
    std::vector<KeyRow> rows;
    const QStringList lines = loadText(kSharedKeysText, langBase).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        rows.push_back(tab < 0 ? KeyRow{line, QString()} : KeyRow{line.left(tab), line.mid(tab + 1)});
    }
    return rows;
}

} // namespace tq::shell
