#pragma once

#include "storednames.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tq {

class Database;
class Recordset;

// The longest text, in characters, that the bank tool and the importer store
// in one field. The longest shipped value has about a hundred; a megabyte
// sentence would freeze the screens that lay it out.
inline constexpr int kLongestValue = 1000;

// The longest explanation, in characters: one or two sentences that the
// Practice and review screens keep room for under the solution.
inline constexpr int kLongestExplanation = 220;

// A wrong filler's note, in characters: one sentence shown under the red box.
inline constexpr int kShortestFillerNote = 20;
inline constexpr int kLongestFillerNote = 160;

// Why each wrong filler fails, by letter A..D; the right filler's note is empty.
using FillerNotes = std::array<QString, 4>;
// The stored form: the four notes as four lines. A stored value that holds
// fewer lines reads as having no note for the letters it leaves out.
QString storedNotes(const FillerNotes& notes);
FillerNotes notesOfStored(const QString& stored);
bool hasAnyNote(const FillerNotes& notes);

// Running numbers and order keys are signed 16-bit numbers in every file.
inline constexpr int kLargestStoredNumber = 32767;
inline constexpr int kSmallestStoredNumber = -32768;

// A stored text as the screens show it: one longer than kLongestValue is cut
// there and ends in an ellipsis, so that any stored value shows at once.
QString shownValue(const QString& stored);

// One row of test1.
struct QuestionRecord {
    int number = 0;           // sorszam: running number, unique, fits qint16
    int level = 0;            // szint: 1..3
    QString sentence;         // mondat: the gap is "..."
    QString a, b, c, d;       // the four fillers
    QString solution;         // felelet1: the whole correct sentence
    QString answer;           // felelet2: "A".."D"
    QString topicGroup;       // kulcs1: first topic key
    QString topicKey;         // kulcs2: second topic key
    int orderKey = 0;         // sorrend2: shuffled order key, unique
    QString explanation;      // why the right filler is right; empty where the file has none
    QString identity;         // item_id (itemidentity.h); empty where the file has none
    FillerNotes notes;        // why each wrong filler fails; empty where the file has none

    // Filler k, 0..3 for A..D.
    const QString& filler(int k) const { return k == 0 ? a : k == 1 ? b : k == 2 ? c : d; }
};

// The current row of a record set on test1. Shown, an item needs its running
// number, right letter and solution, and its level where that is shown too: a
// row without one of them throws DbError, as any other unreadable row does.
// As stored, a missing value reads as empty (or 0).
enum class QuestionFields { Shown, ShownWithoutLevel, AsStored };
QuestionRecord questionOf(const Recordset& row, QuestionFields fields = QuestionFields::Shown);

// The running numbers (sorszam) of test1 that a 16-bit number holds, from 1
// up, ascending, each once. Throws DbError when the table cannot be read.
std::vector<int> readRunningNumbers(Database& db);
// The item with running number `number`, or none when there is no such item.
std::optional<QuestionRecord> questionByNumber(Database& db, int number);
// What readRunningNumbers() would give, told without reading the numbers:
// how many, the lowest and the highest. Known when a unique index keeps the
// numbers apart and every one lies in 1..32767 (as in every file the program
// and the bank tool make); none when the file cannot promise that. With no
// gap (count == highest - lowest + 1) the numbers are lowest..highest.
struct RunningNumberSpan {
    int count = 0;
    int lowest = 0;
    int highest = 0;
    bool gapless() const { return count > 0 && highest - lowest + 1 == count; }
};
std::optional<RunningNumberSpan> runningNumberSpan(Database& db);
// The highest running number in the table, 0 when it holds none: a new item
// takes the next one. A value stored as text counts as the number it spells.
int highestRunningNumber(Database& db);
// The lowest and the highest running number in 1..32767, read in two steps
// along the index; none when the table has no such number, or they are not
// whole numbers. Every number readRunningNumbers() gives lies between them.
std::optional<std::pair<int, int>> runningNumberBounds(Database& db);

// Whether test1 holds any item at all; throws DbError when it cannot be read.
bool hasAnyItem(Database& db);

// Whether test1 has the explanation column; files made before explanations
// existed lack it, and their items read as having none.
bool hasExplanationColumn(Database& db);
// Gives test1 and hiba1 the explanation column where they lack it, so that
// explanations brought into an older file are kept; part of the caller's
// transaction when there is one. Throws DbError(Refused) for a read-only file.
void addExplanationColumns(Database& db);
// The same for the wrong fillers' notes.
bool hasNotesColumn(Database& db);
void addNotesColumns(Database& db);

// One row of hiba1; the first row of the table is a placeholder.
struct FailedItemRecord {
    QString guess;            // hiba: the learner's letter, "0" when none
    QString sentence, a, b, c, d, solution, answer;
    QString explanation;      // empty where the file has none
    QString itemId;           // the identity of the item it was logged from; empty where none was kept
    FillerNotes notes;        // the item's notes on its wrong fillers; empty where none were kept
};

struct DatabaseSlot {
    int slot;                 // 1..4
    QString menuCaption;      // "&Alap"
    QString menuLabel;        // label written by the database menu
    QString loadLabel;        // label written by the main menu's load
    QString fileName;         // "en_data1.mdb"
};

// Slots 1..4 in order; slot 0 counts as slot 1.
const std::array<DatabaseSlot, 4>& databaseList();
const DatabaseSlot& databaseSlot(int slot);

// The first row of a fresh hiba1: hiba "0", every other field empty text.
FailedItemRecord placeholderFailedItem();
// Whether a row looks like that placeholder (empty or no value alike). Only
// a first row that does is skipped as one: any other row, also the first row
// of a hiba1 made elsewhere, is a failed item.
bool isPlaceholder(const FailedItemRecord& row);
// The current row of a record set on hiba1.
FailedItemRecord failedItemOf(const Recordset& row);

// The failed-items log (hiba1) as a record set in stored order, from its first row.
std::unique_ptr<Recordset> openFailedItemsLog(Database& db);

// Appends one row to hiba1 through `log`, fields in their fixed order, after a
// placeholder row when the table is empty; both are on disk together when
// this returns. A failed write stores nothing and throws its DbError.
void saveFailedItem(Recordset& log, const FailedItemRecord& item);

// Whether hiba1 holds no row at all, not even the placeholder.
bool failedItemsTableEmpty(Database& db);

// Deletes every hiba1 row but a first row that is a placeholder, in one
// durable statement; throws DbError(Refused) when the file cannot be written.
void clearFailedItems(Database& db);
// Deletes the hiba1 rows with these row ids in one transaction: all of them,
// or none when a delete is refused (DbError(Refused)).
void clearFailedItems(Database& db, const QList<qint64>& rowids);

} // namespace tq
