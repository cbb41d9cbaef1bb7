#pragma once

#include <QString>
#include <vector>

namespace tq::shell {

// The language the How-to speaks: the working language, or English while
// none has been chosen.
int howToLangBase(int langBase);

// One piece of the How-to text: a heading, a paragraph of plain text, or the
// keyboard card as a rich-text table.
struct HelpBlock {
    enum Kind { Heading, Paragraph, Table };
    Kind kind;
    QString text;
};

// The How-to window's caption and its text: how each task works, then the
// keyboard card.
QString howToCaption(int langBase);
std::vector<HelpBlock> howToBlocks(int langBase);

} // namespace tq::shell
