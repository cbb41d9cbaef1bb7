#include "testrules.h"

#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"
#include "data/storednames.h"

namespace tq {

bool testComplete(int itemCount, int sentenceCount)
{
    return sentenceCount > 0 && itemCount >= sentenceCount;
}

bool isCorrectAnswer(const QString& guess, const QString& correctLetter)
{
    return guess == correctLetter;
}

QString shownInRandomMode(const QString& field)
{
    return QLatin1Char(' ') + field;
}

int gaugeMaxFor(int delayMs)
{
    return delayMs * 9 / 10;
}

std::optional<int> gaugeTick(int value, int gaugeMax, int delayMs)
{
    if (value >= delayMs)
        return std::nullopt;
    return value + (value < gaugeMax - 200 ? 200 : 50);
}

void saveFailedItem(Recordset& log, const FailedItemRecord& item)
{
    try {
        log.addNew();
        log.setField(QLatin1String(stored::guess), item.guess);
        log.setField(QLatin1String(stored::sentence), item.sentence);
        log.setField(QLatin1String(stored::fillerA), item.a);
        log.setField(QLatin1String(stored::fillerB), item.b);
        log.setField(QLatin1String(stored::fillerC), item.c);
        log.setField(QLatin1String(stored::fillerD), item.d);
        log.setField(QLatin1String(stored::solution), item.solution);
        log.setField(QLatin1String(stored::answer), item.answer);
        log.update();
    } catch (const DbError&) {
        log.cancelUpdate();
        throw;
    }
}

} // namespace tq
