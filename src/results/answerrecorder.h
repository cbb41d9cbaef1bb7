#pragma once

#include "answers.h"
#include "resultsstore.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace tq {

// Writes the first answers of Practice and the reviews to the results file,
// each in a transaction of its own. A file that cannot be written, is
// damaged, locked or not ours stops the recording for the rest of the task's
// opening, so that the learner is told once and no later answer waits on it.
class AnswerRecorder {
public:
    // The results file and the question database whose items are answered
    // (its file name keys the answers); a new opening records afresh.
    void setFiles(const QString& resultsPath, const QString& bankPath);

    // Stores one first answer, option 0..3 for A..D. True when the learner
    // must be told now that answers are not being remembered: at the first
    // failure, and never again until setFiles.
    bool record(AnswerTask task, int number, int option, bool right, const QDateTime& now);
    bool stopped() const { return stopped_; }

private:
    std::optional<ResultsWriter> writer_;   // one connection for the opening
    QString bankFile_;
    bool stopped_ = false;
};

} // namespace tq
