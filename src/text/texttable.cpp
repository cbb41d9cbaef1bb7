#include "texttable.h"
#include "textblocks.h"

#include <algorithm>

namespace tq {

namespace {

// Text numbers of a block run from 0 to 93; those with no entry give an empty text.
constexpr int lastTextNumber = 93;
// Texts added later sit at 200..999, well clear of 0..93, so that an entry
// number (k + langBase) still names exactly one classic text.
constexpr int firstLaterText = 200;
constexpr int lastLaterText = 999;

bool isTextNumber(int k)
{
    return (k >= 0 && k <= lastTextNumber) || (k >= firstLaterText && k <= lastLaterText);
}

textblocks::TextBlock blockOf(int langBase)
{
    switch (langBase) {
    case English: return textblocks::englishBlock();
    case Hungarian: return textblocks::hungarianBlock();
    case Spanish: return textblocks::spanishBlock();
    case French: return textblocks::frenchBlock();
    default: return {nullptr, nullptr};
    }
}

} // namespace

QString loadText(TextId id, int langBase)
{
    const int k = textNumber(id);
    if (!isTextNumber(k))
        return {};
    const textblocks::TextBlock block = blockOf(langBase);
    const auto *found = std::find_if(block.first, block.last,
                                     [k](const textblocks::TextEntry &e) { return e.k == k; });
    return found == block.last ? QString() : QString::fromUtf16(found->text);
}

QString textEntry(int entry)
{
    for (int base : {English, Hungarian, Spanish, French}) {
        if (entry >= base && entry <= base + lastTextNumber)
            return loadText(static_cast<TextId>(entry - base), base);
    }
    return {};
}

QLocale localeOf(int langBase)
{
    switch (langBase) {
    case Hungarian: return QLocale(QLocale::Hungarian);
    case Spanish: return QLocale(QLocale::Spanish);
    case French: return QLocale(QLocale::French);
    default: return QLocale(QLocale::English);
    }
}

} // namespace tq
