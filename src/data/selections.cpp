/*
 * Holds the fixed topic and level tables behind the menus, the rules that map an item's key pair
 * to topic rows, the step choice for starting-point menus, and factories that build snapshot
 * recordsets of the question table. The key rules mirror the topic filters in memory, comparing
 * keys without regard to letter case. Each selection factory chains snapshots: a sort or filter
 * set on one snapshot takes effect in the snapshot created from it. The last snapshot is moved to
 * its first row before it is returned.
 */
#include "selections.h"

#include "database.h"
#include "recordset.h"
#include "storednames.h"

namespace tq {

namespace {

// Keys and filters are Latin-1 literals; the filter strings are kept exactly as written, spacing
// included.
TopicRow topic(TextId caption, const char* k1, const char* k2, const char* filter)
{
    return {caption, QString::fromLatin1(k1), QString::fromLatin1(k2), QString::fromLatin1(filter)};
}

} // namespace

const std::array<TopicRow, 23>& topicTable()
{
    // A function-local static, built once on the first call and shared by every caller. Callers
    // use the row order as an index, and topicRowHolds refers to rows 0 and 10 by number.
    static const std::array<TopicRow, 23> rows = {{
        topic(TextId::TopicVerbs, "1", "0", "kulcs1 = '1' And kulcs2  <> 'f' "),
        topic(TextId::TopicUseOfTenses, "1", "a", "kulcs1 = '1' And kulcs2 = 'a'"),
        topic(TextId::TopicAuxiliaries, "1", "b", "kulcs1 = '1' And kulcs2 = 'b'"),
        topic(TextId::TopicFactitiveStructures, "1", "c", "kulcs1 = '1' And kulcs2 = 'c'"),
        topic(TextId::TopicModals, "1", "d", "kulcs1 = '1' And kulcs2 = 'd'"),
        topic(TextId::TopicIfClauses, "1", "e", "kulcs1 = '1' And kulcs2 = 'e'"),
        topic(TextId::TopicReportedSpeech, "1", "g", "kulcs1 = '1' And kulcs2 = 'g'"),
        topic(TextId::TopicPassiveVoice, "1", "h", "kulcs1 = '1' And kulcs2 = 'h'"),
        topic(TextId::TopicInfinitiveGerundParticiple, "1", "i", "kulcs1 = '1' And kulcs2 = 'i'"),
        topic(TextId::TopicPhrasalVerbs, "1", "j", "kulcs1 = '1' And kulcs2 = 'j'"),
        topic(TextId::TopicRelativeClauses, "1", "f", "kulcs1 = '1' And kulcs2 = 'f'"),
        topic(TextId::TopicNouns, "2", "", "kulcs1 = '2'"),
        topic(TextId::TopicAdjectives, "3", "", "kulcs1 = '3'"),
        topic(TextId::TopicAdverbials, "4", "", "kulcs1 = '4'"),
        topic(TextId::TopicPronouns, "7", "", "kulcs1 = '7'"),
        topic(TextId::TopicPrepositions, "8", "", "kulcs1 = '8'"),
        topic(TextId::TopicQuantity, "5", "", "kulcs1 = '5'"),
        topic(TextId::TopicLinkingWords, "6", "", "kulcs1 = '6'"),
        topic(TextId::TopicNegation, "a", "2", "kulcs1 = 'a' And kulcs2 = '2'"),
        topic(TextId::TopicWordOrder, "9", "", "kulcs1 = '9'"),
        topic(TextId::TopicVocabulary, "a", "3", "kulcs1 = 'a' And kulcs2 = '3'"),
        topic(TextId::TopicIdioms, "a", "1", "kulcs1 = 'a' And kulcs2 = '1'"),
        topic(TextId::TopicComparativeStructures, "a", "4", "kulcs1 = 'a' And kulcs2 = '4'"),
    }};
    return rows;
}

const std::array<LevelRow, 4>& levelTable()
{
    // Row 3 carries empty filter and label strings, unlike rows 0 to 2.
    static const std::array<LevelRow, 4> rows = {{
        {QStringLiteral("&1"), QStringLiteral("Szint = 1"), QStringLiteral("1")},
        {QStringLiteral("&2"), QStringLiteral("Szint = 2"), QStringLiteral("2")},
        {QStringLiteral("&3"), QStringLiteral("Szint = 3"), QStringLiteral("3")},
        {QStringLiteral("&1-3"), QString(), QString()},
    }};
    return rows;
}

std::vector<int> startingPoints(int count)
{
    static const int steps[] = {1, 2, 5, 10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000};
    // Falls back to the largest step when no candidate keeps the number of points within
    // kMostStartingPoints.
    int step = steps[std::size(steps) - 1];
    for (int candidate : steps) {
        // Ceiling division gives how many points a step yields. For 100 items, steps 1, 2 and 5
        // give 100, 50 and 20 points, all over 17, while step 10 gives 10 points: 1, 11, ..., 91.
        // A count of 0 takes step 1 and yields no points.
        if ((count + candidate - 1) / candidate <= kMostStartingPoints) {
            step = candidate;
            break;
        }
    }
    std::vector<int> points;
    for (int position = 1; position <= count; position += step)
        points.push_back(position);
    return points;
}

QString startingPointCaption(int position, bool first)
{
    return (first ? QStringLiteral("&") : QString()) + QString::number(position);
}

bool topicRowHolds(int row, const QString& topicGroup, const QString& topicKey)
{
    // row must lie in 0..22, since operator[] on std::array does no bounds check.
    const TopicRow& topic = topicTable()[std::size_t(row)];
    if (topicGroup.isEmpty() || topic.topicGroup.compare(topicGroup, Qt::CaseInsensitive) != 0)
        return false;
    // "kulcs2 <> 'f'" is never true of an empty key, as no comparison with one is.
    if (row == 0)
        return !topicKey.isEmpty() && topicKey.compare(topicTable()[10].topicKey, Qt::CaseInsensitive) != 0;
    // A row with an empty second key holds every item of its group, whatever that item's second
    // key.
    return topic.topicKey.isEmpty() || topic.topicKey.compare(topicKey, Qt::CaseInsensitive) == 0;
}

// Keys compare as the engine compares text: without regard to letter case.
std::optional<int> topicRowForKeys(const QString& topicGroup, const QString& topicKey)
{
    if (topicGroup.isEmpty())
        return std::nullopt;
    const auto& rows = topicTable();
    // Returns the first row in table order that matches. Keys ('1', 'a') pass over row 0, whose
    // key is '0', and give row 1; ('1', 'z') gives none, and ('2', anything) gives row 11.
    for (int k = 0; k < int(rows.size()); ++k) {
        const TopicRow& row = rows[size_t(k)];
        if (row.topicGroup.compare(topicGroup, Qt::CaseInsensitive) != 0)
            continue;
        if (row.topicKey.isEmpty() || row.topicKey.compare(topicKey, Qt::CaseInsensitive) == 0)
            return k;
    }
    return std::nullopt;
}

std::unique_ptr<Recordset> applySelection(Database& db, const QString& filter)
{
    // The sort set here applies to the snapshot created from all. The filter is then set on that
    // sorted snapshot, so selected keeps the sorted order.
    auto all = db.createSnapshot(QLatin1String(stored::questionTable));
    all->setSort(QLatin1String(stored::orderKey));
    auto sorted = all->createSnapshot();
    sorted->setFilter(filter);
    auto selected = sorted->createSnapshot();
    selected->moveFirst();
    return selected;
}

std::unique_ptr<Recordset> developerSelection(Database& db)
{
    auto all = db.createSnapshot(QString::fromLatin1(stored::questionTable));
    // No sort is set, so the rows come in the snapshot's own order.
    all->setFilter(QLatin1String(stored::topicKey) + QLatin1String(" = '9'"));
    auto set = all->createSnapshot();
    set->moveFirst();
    return set;
}

bool moveToPosition(Recordset& set, int position)
{
    // With no current row, before is -1, and an out-of-range position then leaves the set on its
    // first row.
    const int before = set.hasCurrent() ? set.absolutePosition() : -1;
    // The set is run to its last row before recordCount is read, as bankSize also does.
    set.moveLast();
    const int count = set.recordCount();
    // For position 3 of 10, target is 2: moveFirst and then two moveNext reach the third row, and
    // true is returned. For position 12 of 10 with the set at index 4, target is 4, the set
    // returns to that row, and 4 != 11 gives false.
    const int target = position >= 1 && position <= count ? position - 1 : before;
    set.moveFirst();
    for (int k = 0; k < target; ++k)
        set.moveNext();
    return target == position - 1;
}

std::unique_ptr<Recordset> itemsInOrder(Database& db)
{
    auto all = db.createSnapshot(QLatin1String(stored::questionTable));
    all->setSort(QLatin1String(stored::orderKey));
    auto sorted = all->createSnapshot();
    sorted->moveFirst();
    return sorted;
}

int bankSize(Database& db)
{
    auto all = db.createSnapshot(QLatin1String(stored::questionTable));
    // bof and eof together mean an empty set; the early return keeps moveLast from running on no
    // rows.
    if (all->bof() && all->eof())
        return 0;
    all->moveLast();
    return all->recordCount();
}

} // namespace tq
