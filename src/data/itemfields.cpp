/*
 * Maps ItemField to the column names from storednames.h and holds the few operations on the item
 * table that the database screen needs. These are opening the table, switching its index between
 * running number and order key, and collecting the order keys in use. Each name is a lookup by the
 * enum's value, so kStoredNames must follow ItemField's order.
 */
#include "itemfields.h"

#include "database.h"
#include "recordset.h"
#include "storednames.h"

#include <array>

namespace tq {

namespace {

// In the order of ItemField.
constexpr std::array<const char*, 13> kStoredNames = {
    stored::number, stored::level, stored::sentence, stored::fillerA, stored::fillerB, stored::fillerC,
    stored::fillerD, stored::solution, stored::answer, stored::topicGroup, stored::topicKey, stored::orderKey,
    stored::explanation,
};
// The assertion fails when a field is added to ItemField without a name here; it cannot catch two
// names that are swapped.
static_assert(kStoredNames.size() == std::size_t(ItemField::Explanation) + 1);

} // namespace

QString storedName(ItemField field) { return QString::fromLatin1(kStoredNames[std::size_t(field)]); }

QString firstItemSearch() { return storedName(ItemField::Number) + QStringLiteral(" = 1"); }

// This relies on FillerA to FillerD being consecutive in ItemField: k of 2 gives FillerC, and k of
// 4 would give Solution.
ItemField fillerField(int k) { return ItemField(int(ItemField::FillerA) + k); }

QString itemTableName() { return QString::fromLatin1(stored::questionTable); }

std::unique_ptr<Recordset> openItemTable(Database& db) { return db.openTable(itemTableName()); }

void setItemOrder(Recordset& table, ItemOrder order)
{
    table.setIndex(QLatin1String(order == ItemOrder::ByNumber ? stored::number : stored::orderIndex));
}

ItemOrder itemOrderOf(const Recordset& table)
{
    // Any index other than the number index, compared without regard to case, counts as
    // ByOrderKey.
    return table.index().compare(QLatin1String(stored::number), Qt::CaseInsensitive) == 0 ? ItemOrder::ByNumber
                                                                                         : ItemOrder::ByOrderKey;
}

std::set<int> orderKeysInUse(Recordset& table)
{
    std::set<int> used;
    // An empty table is at both bof and eof, so moveFirst is never tried on it.
    if (table.bof() && table.eof())
        return used;
    // The walk moves the table's current row. Null keys are skipped, and the set keeps a repeated
    // key once.
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        const QVariant key = table.field(storedName(ItemField::OrderKey));
        if (!key.isNull())
            used.insert(key.toInt());
    }
    return used;
}

} // namespace tq
