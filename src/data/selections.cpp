#include "selections.h"

#include "database.h"
#include "recordset.h"
#include "storednames.h"

namespace tq {

namespace {

TopicRow topic(int text, const char* k1, const char* k2, const char* filter)
{
    return {text, QString::fromLatin1(k1), QString::fromLatin1(k2), QString::fromLatin1(filter)};
}

} // namespace

const std::array<TopicRow, 23>& topicTable()
{
    static const std::array<TopicRow, 23> rows = {{
        topic(42, "1", "0", "kulcs1 = '1' And kulcs2  <> 'f' "),
        topic(43, "1", "a", "kulcs1 = '1' And kulcs2 = 'a'"),
        topic(44, "1", "b", "kulcs1 = '1' And kulcs2 = 'b'"),
        topic(45, "1", "c", "kulcs1 = '1' And kulcs2 = 'c'"),
        topic(46, "1", "d", "kulcs1 = '1' And kulcs2 = 'd'"),
        topic(64, "1", "e", "kulcs1 = '1' And kulcs2 = 'e'"),
        topic(92, "1", "g", "kulcs1 = '1' And kulcs2 = 'g'"),
        topic(91, "1", "h", "kulcs1 = '1' And kulcs2 = 'h'"),
        topic(47, "1", "i", "kulcs1 = '1' And kulcs2 = 'i'"),
        topic(48, "1", "j", "kulcs1 = '1' And kulcs2 = 'j'"),
        topic(90, "1", "f", "kulcs1 = '1' And kulcs2 = 'f'"),
        topic(50, "2", "", "kulcs1 = '2'"),
        topic(51, "3", "", "kulcs1 = '3'"),
        topic(52, "4", "", "kulcs1 = '4'"),
        topic(55, "7", "", "kulcs1 = '7'"),
        topic(56, "8", "", "kulcs1 = '8'"),
        topic(53, "5", "", "kulcs1 = '5'"),
        topic(54, "6", "", "kulcs1 = '6'"),
        topic(57, "a", "2", "kulcs1 = 'a' And kulcs2 = '2'"),
        topic(58, "9", "", "kulcs1 = '9'"),
        topic(49, "a", "3", "kulcs1 = 'a' And kulcs2 = '3'"),
        topic(59, "a", "1", "kulcs1 = 'a' And kulcs2 = '1'"),
        topic(93, "a", "4", "kulcs1 = 'a' And kulcs2 = '4'"),
    }};
    return rows;
}

const std::array<LevelRow, 4>& levelTable()
{
    static const std::array<LevelRow, 4> rows = {{
        {QStringLiteral("&1"), QStringLiteral("Szint = 1"), QStringLiteral("1")},
        {QStringLiteral("&2"), QStringLiteral("Szint = 2"), QStringLiteral("2")},
        {QStringLiteral("&3"), QStringLiteral("Szint = 3"), QStringLiteral("3")},
        {QStringLiteral("&1-3"), QString(), QString()},
    }};
    return rows;
}

QString StartRow::criterion() const
{
    return threshold ? QStringLiteral("sorrend2 > %1").arg(*threshold) : QString();
}

const std::array<StartRow, 11>& practiceStartTable()
{
    static const std::array<StartRow, 11> rows = [] {
        const char* const captions[] = {"&1", "51", "1&01", "151", "&201", "251", "&301", "351", "&401", "451", "&501"};
        std::array<StartRow, 11> out;
        for (int k = 0; k < 11; ++k)
            out[size_t(k)] = {QString::fromLatin1(captions[k]), 250 * k};
        return out;
    }();
    return rows;
}

const std::array<StartRow, 13>& testStartTable()
{
    static const std::array<StartRow, 13> rows = [] {
        const char* const captions[] = {"&1", "51", "1&01", "151", "&201", "251", "&301",
                                        "351", "&401", "451", "&501", "551", "&601"};
        // Row 11 is 2440, not 220 * 11: the listed value holds. Row 12 has none.
        const int thresholds[] = {0, 220, 440, 660, 880, 1100, 1320, 1540, 1760, 1980, 2200, 2440};
        std::array<StartRow, 13> out;
        for (int k = 0; k < 13; ++k)
            out[size_t(k)] = {QString::fromLatin1(captions[k]),
                              k < 12 ? std::optional<int>(thresholds[k]) : std::nullopt};
        return out;
    }();
    return rows;
}

// Keys compare as the engine compares text: without regard to letter case.
std::optional<int> topicRowForKeys(const QString& topicGroup, const QString& topicKey)
{
    if (topicGroup.isEmpty())
        return std::nullopt;
    const auto& rows = topicTable();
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
    all->setFilter(QLatin1String(stored::topicKey) + QLatin1String(" = '9'"));
    auto set = all->createSnapshot();
    set->moveFirst();
    return set;
}

bool applyStartingPoint(Recordset& set, const QString& criterion)
{
    if (criterion.isEmpty())
        return false;
    set.findNext(criterion);
    return !set.noMatch();
}

} // namespace tq
