#pragma once

#include <QDateTime>
#include <QString>

namespace tq {

// The tasks besides the Test whose first answers the results file keeps; the
// Test's judged items are its items.
enum class AnswerTask { Practice, FailedItems, Due };

// The first answer to an item shown in Practice or a review: one review of
// the item for the scheduler.
struct AnswerRecord {
    QDateTime answered;        // kept in UTC
    QString databaseFile;      // the question database's file name
    AnswerTask task = AnswerTask::Practice;
    int number = 0;            // the item's running number (sorszam)
    QString guess;             // "A".."D"
    bool right = false;
};

} // namespace tq
