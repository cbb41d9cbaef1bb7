#include "itemdraw.h"

#include "randomsource.h"

#include "data/database.h"
#include "data/recordset.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
        drawnOnFile_ = false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        random.reseed();
        double r = random.draw();
        // The first draw on a file, with nothing to leave out, reads no list:
        // r picks a number between the lowest and the highest. With no gap in
        // the numbers that is the very item the list gives, and a bank of
        // thirty thousand items shows its first item as soon as a small one.
        // A number in a gap hands the rest of r to the list, so that each item
        // stays equally likely and a pick still takes one draw.
        if (attempt == 0 && !numbers_ && !std::exchange(drawnOnFile_, true) && drawnBefore.empty()) {
            if (const auto bounds = runningNumberBounds(db)) {
                const int span = bounds->second - bounds->first + 1;
                const int slot = drawIndex(r, span);
                if (auto item = questionByNumber(db, bounds->first + slot)) {
                    lastNumber_ = item->number;
                    return item;
                }
                r = std::clamp(r * span - slot, 0.0, std::nextafter(1.0, 0.0));
            }
        }
        if (attempt > 0 || !numbers_)
            numbers_ = readRunningNumbers(db);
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
