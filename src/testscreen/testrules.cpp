#include "testrules.h"

#include "data/database.h"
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

namespace {

void appendFailedRow(Recordset& log, const FailedItemRecord& item)
{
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
}

} // namespace

void saveFailedItem(Recordset& log, const FailedItemRecord& item)
{
    Database& db = *log.database();
    try {
        db.beginTransaction();
        // The review never shows the first row: an empty log gets its
        // placeholder first, so that the first failed item is listed too.
        if (failedItemsTableEmpty(db))
            appendFailedRow(log, placeholderFailedItem());
        appendFailedRow(log, item);
        db.commit();
    } catch (const DbError&) {
        try {
            if (log.editMode() != Recordset::EditMode::None)
                log.cancelUpdate();
            db.rollback();
            // A placeholder stored before the refusal is gone again.
            log.requery();
        } catch (const DbError&) {
            // Nothing was stored; the log stays as it was.
        }
        throw;
    }
}

} // namespace tq
