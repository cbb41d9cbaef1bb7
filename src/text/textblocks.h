#pragma once

#include <iterator>

namespace tq::textblocks {

// Text number k within a block and its text; a block lists its entries by k.
struct TextEntry {
    int k;
    const char16_t *text;
};

struct TextBlock {
    const TextEntry *first;
    const TextEntry *last;   // one past the final entry
};

TextBlock englishBlock();
TextBlock hungarianBlock();
TextBlock spanishBlock();
TextBlock frenchBlock();

} // namespace tq::textblocks
