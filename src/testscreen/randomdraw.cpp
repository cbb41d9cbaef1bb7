#include "randomdraw.h"

#include "toolkit/services.h"
#include "data/recordset.h"
#include "data/storednames.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace tq {

namespace {

// Draws from 1..highest that hit a gap are repeated; this many misses in a row
// means the numbers are sparse, and a pick among the numbers present follows.
constexpr int kDrawsBeforeListing = 64;

const QString kNumberField = QLatin1String(stored::number);

int drawIn(RandomSource& random, int count)
{
    random.reseed();
    return std::clamp(int(random.draw() * count), 0, count - 1);
}

} // namespace

void drawRandomRecord(Recordset& table, RandomSource& random, int& highestNumber)
{
    table.setIndex(kNumberField);
    table.moveLast();
    highestNumber = table.field(kNumberField).toInt();

    // Rejection over 1..highest is uniform among the numbers present.
    for (int i = 0; highestNumber > 0 && i < kDrawsBeforeListing; ++i) {
        table.seek(QStringLiteral("="), drawIn(random, highestNumber) + 1);
        if (!table.noMatch())
            return;
    }

    std::vector<int> numbers;
    table.moveFirst();
    while (!table.eof()) {
        numbers.push_back(table.field(kNumberField).toInt());
        table.moveNext();
    }
    table.seek(QStringLiteral("="), numbers[std::size_t(drawIn(random, int(numbers.size())))]);
}

} // namespace tq
