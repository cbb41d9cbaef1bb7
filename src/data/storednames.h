#pragma once

// The names that the question database files store: tables, fields and
// indexes keep their original Hungarian spelling, since every shipped and
// learner-edited file relies on them. Code spells them only through these
// constants; docs/glossary.md says what each holds.
namespace tq::stored {

inline constexpr const char* questionTable = "test1";   // the items
inline constexpr const char* failedTable = "hiba1";     // failed items, placeholder first

// test1 (and, where hiba1 has the same field, hiba1)
inline constexpr const char* number = "sorszam";        // running number; its unique index has the same name
inline constexpr const char* level = "szint";           // 1..3
inline constexpr const char* sentence = "mondat";       // the sentence; the gap is "..."
inline constexpr const char* fillerA = "a";
inline constexpr const char* fillerB = "b";
inline constexpr const char* fillerC = "c";
inline constexpr const char* fillerD = "d";
inline constexpr const char* solution = "felelet1";     // the whole correct sentence
inline constexpr const char* answer = "felelet2";       // the right letter, "A".."D"
inline constexpr const char* topicGroup = "kulcs1";     // first topic key
inline constexpr const char* topicKey = "kulcs2";       // second topic key
inline constexpr const char* orderKey = "sorrend2";     // shuffled order key
inline constexpr const char* orderIndex = "sorrend";    // the unique index on sorrend2
// Why the right filler is right. Files made before it existed lack the column
// (in hiba1 too): readers take a missing one as empty (docs/bank-format.md).
inline constexpr const char* explanation = "explanation";

// Why each wrong filler fails: one line per letter, A to D in order, the
// right letter's line empty. Older files lack the column (in hiba1 too):
// their fillers read as having no notes.
inline constexpr const char* fillerNotes = "notes";

// The item's identity, which no renumbering, update or edit changes; the
// same in every copy of a shipped bank. Files made before it lack the column
// (in hiba1 too) until the program gives their items one (itemidentity.h).
inline constexpr const char* itemId = "item_id";         // its unique index has the same name

// hiba1 only
inline constexpr const char* guess = "hiba";            // the learner's letter, "0" when none

// The bank's edition record: one row in a table that files made before
// editions existed lack (docs/bank-format.md, "Editions").
inline constexpr const char* editionTable = "bank_edition";
inline constexpr const char* edition = "edition";            // 1, 2, ...: the shipped bank's edition
inline constexpr const char* shippedUpTo = "shipped_up_to";  // the highest running number of a shipped item

// The bank's own identity: one row in a table that older files lack.
inline constexpr const char* identityTable = "bank_identity";
inline constexpr const char* bankId = "bank_id";

// The fillers in letter order, for loops over A..D.
inline constexpr const char* fillers[4] = {fillerA, fillerB, fillerC, fillerD};

} // namespace tq::stored
