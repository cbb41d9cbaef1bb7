#pragma once

#include <QString>

namespace tq::shell {

// The language the How-to speaks: the working language, or English while
// none has been chosen.
int howToLangBase(int langBase);

// The How-to window's caption and its text as rich text: how Practice, Test
// and the failed items work, then the keyboard card.
QString howToCaption(int langBase);
QString howToHtml(int langBase);

} // namespace tq::shell
