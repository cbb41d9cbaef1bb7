#pragma once

#include "text/textid.h"

#include <QChar>
#include <QString>
#include <vector>

namespace tq::shell {

// A screen the learner works on, as the keyboard card lists it: its name and
// the captions whose underlined letter it offers (buttons, options, menus),
// in the order they appear on it.
struct CardScreen {
    TextId nameText;
    std::vector<TextId> captionTexts;
};
const std::vector<CardScreen>& keyboardCardScreens();

// The screen's name in the language of `langBase`, without a marker.
QString cardScreenName(const CardScreen& screen, int langBase);

// One caption's access key: Alt+`letter` presses the control named `caption`.
struct AccessKey {
    QChar letter;
    QString caption;   // as the control shows it, without its marker
};
std::vector<AccessKey> cardAccessKeys(const CardScreen& screen, int langBase);

// The keys every screen shares, from the text table: "keys" and what they do.
struct KeyRow {
    QString keys;
    QString meaning;
};
std::vector<KeyRow> sharedKeyRows(int langBase);

} // namespace tq::shell
