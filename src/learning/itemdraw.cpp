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
        const std::vector<int>& numbers = *numbers_;
        if (numbers.empty())
            return std::nullopt;
        // The places of the numbers drawn before, ascending; the pool is every
        // other number, or every number once none is left.
        std::vector<std::size_t> taken;
        for (int n : drawnBefore) {
            const auto at = std::lower_bound(numbers.begin(), numbers.end(), n);
            if (at != numbers.end() && *at == n)
                taken.push_back(std::size_t(at - numbers.begin()));
        }
        if (taken.size() == numbers.size())
            taken.clear();
        // The k-th number of the pool, found by stepping over the taken places
        // at or before it: no pass over the whole bank for each draw.
        std::size_t place = std::size_t(drawIndex(r, int(numbers.size() - taken.size())));
        for (std::size_t t : taken)
            if (t <= place)
                ++place;
        const int number = numbers[place];
        if (auto item = questionByNumber(db, number)) {
            lastNumber_ = number;
            return item;
        }
    }
    return std::nullopt;
}

} // namespace tq
