#include "shuffle.h"

#include "database.h"
#include "dberror.h"
#include "questionstore.h"
#include "recordset.h"
#include "sqlutil.h"
#include "storednames.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tq {

namespace {

// The values of a signed 16-bit order key in use, with one summary bit per
// word of 64 values so that the next free value in either direction is found
// in a few word operations, however long the run of taken values.
class UsedValues {
public:
    static constexpr int kMin = kSmallestStoredNumber;
    static constexpr int kMax = kLargestStoredNumber;

    bool contains(int v) const { return (words_[index(v) >> 6] >> (index(v) & 63)) & 1; }
    void add(int v)
    {
        const int i = index(v);
        words_[i >> 6] |= std::uint64_t(1) << (i & 63);
        if (words_[i >> 6] == ~std::uint64_t(0))
            full_[i >> 12] |= std::uint64_t(1) << ((i >> 6) & 63);
    }
    void remove(int v)
    {
        const int i = index(v);
        words_[i >> 6] &= ~(std::uint64_t(1) << (i & 63));
        full_[i >> 12] &= ~(std::uint64_t(1) << ((i >> 6) & 63));
    }
    // First free value from v in steps of +1 or -1; false when the range ends first.
    bool firstFree(int v, int step, int& found) const
    {
        for (int i = index(v); i >= 0 && i < kSize;) {
            const int w = i >> 6;
            if (full_[w >> 6] == ~std::uint64_t(0)) {
                i = step > 0 ? ((w >> 6) + 1) << 12 : ((w >> 6) << 12) - 1;
                continue;
            }
            if (words_[w] == ~std::uint64_t(0)) {
                i = step > 0 ? (w + 1) << 6 : (w << 6) - 1;
                continue;
            }
            if (!((words_[w] >> (i & 63)) & 1)) {
                found = i + kMin;
                return true;
            }
            i += step;
        }
        return false;
    }

private:
    static constexpr int kSize = kMax - kMin + 1;
    static int index(int v) { return v - kMin; }
    std::array<std::uint64_t, kSize / 64> words_{};
    std::array<std::uint64_t, kSize / 4096> full_{};
};

bool inRange(qlonglong v) { return v >= UsedValues::kMin && v <= UsedValues::kMax; }

} // namespace

bool shuffleOrder(Recordset& rows, const std::function<double()>& draw)
{
    const std::shared_ptr<Database> db = rows.database();
    if (rows.isReadOnly() || db->isReadOnly() || !rows.hasField(QLatin1String(stored::orderKey)))
        return false;
    const QString table = sql::quote(rows.table());
    try {
        db->beginTransaction();
        std::vector<std::pair<qint64, QVariant>> records;
        auto used = std::make_unique<UsedValues>();
        {
            QSqlQuery q = sql::prepare(db->connection(),
                                       QStringLiteral("SELECT rowid, sorrend2 FROM %1 ORDER BY rowid").arg(table));
            sql::exec(q);
            while (sql::next(q)) {
                records.emplace_back(q.value(0).toLongLong(), q.value(1));
                if (!q.value(1).isNull() && inRange(q.value(1).toLongLong()))
                    used->add(q.value(1).toInt());
            }
        }
        QSqlQuery update = sql::prepare(db->connection(),
                                        QStringLiteral("UPDATE %1 SET sorrend2 = ? WHERE rowid = ?").arg(table));
        for (const auto& [rowid, old] : records) {
            // The record's own value never blocks it: only other records' values do.
            if (!old.isNull() && inRange(old.toLongLong()))
                used->remove(old.toInt());
            const double r = draw();
            const int drawn = std::min(3000, std::max(1, int(3000 * r) + 1));
            int value = 0;
            if (!used->firstFree(drawn, drawn < 1500 ? 1 : -1, value))
                throw DbError(DbError::Kind::Refused, QStringLiteral("no free order key"));
            update.bindValue(0, value);
            update.bindValue(1, rowid);
            sql::exec(update, DbError::Kind::Refused);
            used->add(value);
        }
        db->commit();
        db->noteWrite();
    } catch (const DbError&) {
        db->rollback();
        return false;
    }
    rows.requery();
    return true;
}

} // namespace tq
