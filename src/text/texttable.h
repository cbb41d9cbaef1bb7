#pragma once

#include "textid.h"

#include <QLocale>
#include <QString>

namespace tq {

// Language bases of the text table's four blocks.
enum LangBase : int { English = 16, Hungarian = 116, Spanish = 216, French = 316 };

// Entry `entry` (16..409) of the text table; empty when the number holds no entry.
QString textEntry(int entry);

// Text `id` of the working language: entry k + langBase for its number k. Empty
// when k lies outside 0..93 and 200..999 (never another block's entry) or
// langBase is none of the four bases. Texts 200..999 are reached only through
// loadText.
QString loadText(TextId id, int langBase);

// The working language's way of writing dates and days' names.
QLocale localeOf(int langBase);

} // namespace tq
