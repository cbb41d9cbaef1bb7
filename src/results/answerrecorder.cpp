#include "answerrecorder.h"

#include "resultsstore.h"

#include "data/dberror.h"

#include <QFileInfo>

namespace tq {

void AnswerRecorder::setFiles(const QString& resultsPath, const QString& bankPath)
{
    writer_.reset();
    if (!resultsPath.isEmpty())
        writer_.emplace(resultsPath);
    bankFile_ = QFileInfo(bankPath).fileName();
    stopped_ = false;
}

bool AnswerRecorder::record(AnswerTask task, int number, int option, bool right, const QDateTime& now)
{
    // An item without a running number cannot be scheduled; nothing is wrong with the file.
    if (stopped_ || !writer_ || number <= 0)
        return false;
    try {
        writer_->saveAnswer({now, bankFile_, task, number, QString(QLatin1Char(char('A' + option))), right});
        return false;
    } catch (const DbError&) {
        stopped_ = true;
        writer_.reset();
        return true;
    }
}

} // namespace tq
