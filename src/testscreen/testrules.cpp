#include "testrules.h"

#include "data/dberror.h"
#include "data/questionstore.h"
#include "data/recordset.h"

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

bool saveFailedItem(Recordset& log, const FailedItemRecord& item)
{
    try {
        log.addNew();
        log.setField(QStringLiteral("hiba"), item.guess);
        log.setField(QStringLiteral("mondat"), item.sentence);
        log.setField(QStringLiteral("a"), item.a);
        log.setField(QStringLiteral("b"), item.b);
        log.setField(QStringLiteral("c"), item.c);
        log.setField(QStringLiteral("d"), item.d);
        log.setField(QStringLiteral("felelet1"), item.solution);
        log.setField(QStringLiteral("felelet2"), item.answer);
        log.update();
        return true;
    } catch (const DbError&) {
        if (log.editMode() != Recordset::EditMode::None) {
            try {
                log.cancelUpdate();
            } catch (const DbError&) {
                // The row was never stored; nothing is left to undo.
            }
        }
        return false;
    }
}

} // namespace tq
