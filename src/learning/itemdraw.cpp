#include "itemdraw.h"

#include "randomsource.h"

#include "data/database.h"
#include "data/recordset.h"

#include <algorithm>
#include <cmath>

namespace tq {

namespace {

// Which of `count` numbers a draw r (0 <= r < 1) picks, each equally likely.
int drawIndex(double r, int count)
{
    return std::clamp(int(std::floor(r * count)), 0, count - 1);
}

} // namespace

std::optional<QuestionRecord> ItemDraw::draw(Database& db, RandomSource& random, const std::set<int>& drawnBefore)
{
    if (file_ != db.path()) {
        file_ = db.path();
        numbers_.reset();
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0 || !numbers_)
            numbers_ = readRunningNumbers(db);
        random.reseed();
        const double r = random.draw();
        std::vector<int> fresh;
        if (!drawnBefore.empty()) {
            for (int n : *numbers_)
                if (!drawnBefore.count(n))
                    fresh.push_back(n);
        }
        const std::vector<int>& pool = fresh.empty() ? *numbers_ : fresh;
        if (pool.empty())
            return std::nullopt;
        const int number = pool[std::size_t(drawIndex(r, int(pool.size())))];
        if (auto item = questionByNumber(db, number)) {
            lastNumber_ = number;
            return item;
        }
    }
    return std::nullopt;
}

} // namespace tq
