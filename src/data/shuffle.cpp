#include "shuffle.h"

#include "database.h"
#include "dberror.h"
#include "letterruns.h"
#include "questionstore.h"
#include "recordset.h"
#include "sqlutil.h"
#include "storednames.h"

#include <array>
#include <cstdint>
#include <optional>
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

// How many free values a walk tries on each side of the drawn one before the
// record takes the plain stepped value: enough to cross the widest gap between
// two items of a small topic row, and a bound for a bank of one letter.
constexpr int kWalkLimit = 4096;

// The free values from the stepped one on in the stepping direction, then
// from the drawn one the other way; none once both sides are walked.
class FreeValueWalk {
public:
    FreeValueWalk(const UsedValues& used, int drawn, int stepped, int step)
        : used_(used), drawn_(drawn), next_(stepped), step_(step)
    {
    }
    std::optional<int> operator()()
    {
        int found = 0;
        if (left_ > 0 && used_.firstFree(next_, step_, found)) {
            --left_;
            next_ = found + step_;
            return found;
        }
        if (turned_)
            return std::nullopt;
        turned_ = true;
        step_ = -step_;
        next_ = drawn_ + step_;
        left_ = kWalkLimit;
        return (*this)();
    }

private:
    const UsedValues& used_;
    int drawn_;
    int next_;
    int step_;
    int left_ = kWalkLimit;
    bool turned_ = false;
};

struct ShuffledRow {
    qint64 rowid;
    QVariant oldKey;
    LetterRuns::Item item;
};

std::vector<ShuffledRow> readRows(Database& db, const QString& table, UsedValues& used)
{
    std::vector<ShuffledRow> rows;
    QSqlQuery q = sql::prepare(db.connection(), QStringLiteral("SELECT rowid, %1, %2, %3, %4, %5 FROM %6 ORDER BY rowid")
                                                    .arg(QLatin1String(stored::orderKey), QLatin1String(stored::answer),
                                                         QLatin1String(stored::level), QLatin1String(stored::topicGroup),
                                                         QLatin1String(stored::topicKey), table));
    sql::exec(q);
    while (sql::next(q)) {
        QuestionRecord r;
        r.answer = q.value(2).toString();
        r.level = q.value(3).toInt();
        r.topicGroup = q.value(4).toString();
        r.topicKey = q.value(5).toString();
        rows.push_back({q.value(0).toLongLong(), q.value(1), LetterRuns::itemOf(r)});
        if (!q.value(1).isNull() && inRange(q.value(1).toLongLong()))
            used.add(q.value(1).toInt());
    }
    return rows;
}

// Gives the records their new keys, one transaction's worth of updates.
class Reorder {
public:
    Reorder(Database& db, const QString& table, UsedValues& used)
        : update_(sql::prepare(db.connection(), QStringLiteral("UPDATE %1 SET sorrend2 = ? WHERE rowid = ?").arg(table))),
          used_(used)
    {
    }

    // Steps from the draw to a free value where the record keeps the
    // letter-run rule, and stores it. False when no value does yet: the
    // record keeps its old value, until `plainIfNone` gives it the stepped one.
    bool place(const ShuffledRow& record, int drawn, bool plainIfNone)
    {
        const bool ownKey = !record.oldKey.isNull() && inRange(record.oldKey.toLongLong());
        // The record's own value never blocks it: only other records' values do.
        if (ownKey)
            used_.remove(record.oldKey.toInt());
        const int step = drawn < 1500 ? 1 : -1;
        int stepped = 0;
        if (!used_.firstFree(drawn, step, stepped))
            throw DbError(DbError::Kind::Refused, QStringLiteral("no free order key"));
        LetterRuns::Item item = record.item;
        const std::optional<int> fitting = runs_.firstKeyThatFits(item, FreeValueWalk(used_, drawn, stepped, step));
        if (!fitting && !plainIfNone) {
            if (ownKey)
                used_.add(record.oldKey.toInt());
            return false;
        }
        item.orderKey = fitting.value_or(stepped);
        runs_.add(item);
        update_.bindValue(0, item.orderKey);
        update_.bindValue(1, record.rowid);
        sql::exec(update_, DbError::Kind::Refused);
        used_.add(item.orderKey);
        return true;
    }

private:
    QSqlQuery update_;
    UsedValues& used_;
    // The records given their new key so far, in every order the screens show.
    LetterRuns runs_{std::vector<LetterRuns::Item>()};
};

} // namespace

bool shuffleOrder(Recordset& rows, const std::function<double()>& draw)
{
    const std::shared_ptr<Database> db = rows.database();
    if (rows.isReadOnly() || db->isReadOnly() || !rows.hasField(QLatin1String(stored::orderKey)))
        return false;
    const QString table = sql::quote(rows.table());
    try {
        db->beginTransaction();
        auto used = std::make_unique<UsedValues>();
        const std::vector<ShuffledRow> records = readRows(*db, table, *used);
        Reorder reorder(*db, table, *used);
        std::vector<std::pair<const ShuffledRow*, int>> waiting;
        for (const ShuffledRow& record : records) {
            const double r = draw();
            const int drawn = std::min(3000, std::max(1, int(3000 * r) + 1));
            if (!reorder.place(record, drawn, false))
                waiting.emplace_back(&record, drawn);
        }
        // A fourth of a letter may find its place once items of other letters
        // stand between; what never does takes the plain stepped value.
        for (bool placed = true; placed && !waiting.empty();) {
            placed = false;
            std::vector<std::pair<const ShuffledRow*, int>> still;
            for (const auto& [record, drawn] : waiting) {
                if (reorder.place(*record, drawn, false))
                    placed = true;
                else
                    still.emplace_back(record, drawn);
            }
            waiting = std::move(still);
        }
        for (const auto& [record, drawn] : waiting)
            reorder.place(*record, drawn, true);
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
