/*
 * Stands in for the program's dialogs and random source in tests. Each dialog call is recorded for
 * later checks and answered from a queue the test filled beforehand. Random draws come from a
 * queue, or from a seeded engine once the queue is empty. Queues are read front first, one entry
 * per call, so answers must be queued in the order the screen asks. An empty queue gives a fixed
 * fallback: an empty string for the input box, no answer for font and file dialogs, and the
 * current choice for choice boxes.
 */
#include "scriptedservices.h"

#include "toolkit/qtservices.h"

namespace tq {

void SeededRandom::setSeed(std::uint64_t seed)
{
    engine_.seed(seed);
}

void SeededRandom::queueDraws(std::initializer_list<double> values)
{
    queued_.insert(queued_.end(), values.begin(), values.end());
}

double SeededRandom::draw()
{
    // `draws` counts every call, queued or not.
    ++draws;
    if (queued_.empty())
        return unitInterval(engine_());
    const double value = queued_.front();
    queued_.pop_front();
    return value;
}

void ScriptedServices::messageBox(QWidget* parent, const QString& prompt, int style, const QString& title)
{
    messages.push_back({prompt, style, title, parent});
    // The callback runs after the message is recorded, so it already finds the message in the
    // list.
    if (onMessage)
        onMessage(messages.back());
}

QString ScriptedServices::inputBox(QWidget*, const QString& prompt, const QString& title,
                                   const QString& defaultText)
{
    inputs.push_back({prompt, title, defaultText});
    // With nothing queued, the answer is an empty string.
    if (inputAnswers.empty())
        return QString();
    QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<QFont> ScriptedServices::fontDialog(QWidget*, const QFont& initial)
{
    fontRequests.push_back(initial);
    if (fontAnswers.empty())
        return std::nullopt;
    std::optional<QFont> answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

std::optional<int> ScriptedServices::choiceBox(QWidget*, const QString& prompt, const QString& title,
                                               const QStringList& choices, int current)
{
    choiceRequests.push_back({prompt, title, choices, current});
    // With nothing queued, the current choice is kept. A queued empty optional is returned as it
    // is.
    if (choiceAnswers.empty())
        return current;
    const std::optional<int> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

std::optional<FileChoice> ScriptedServices::openFileDialog(QWidget*, const QString& title,
                                                           const QList<FileType>& fileTypes)
{
    fileRequests.push_back({false, title, QString(), nameFilters(fileTypes)});
    return nextFileAnswer();
}

std::optional<QStringList> ScriptedServices::openFilesDialog(QWidget*, const QString& title,
                                                             const QList<FileType>& fileTypes)
{
    fileRequests.push_back({false, title, QString(), nameFilters(fileTypes)});
    const std::optional<FileChoice> answer = nextFileAnswer();
    if (!answer)
        return std::nullopt;
    // One queued FileChoice serves the multi-file dialog, its path holding the names separated by
    // newlines: "a.mdb\nb.mdb" gives two names.
    return answer->path.split(QLatin1Char('\n'));
}

std::optional<FileChoice> ScriptedServices::saveFileDialog(QWidget*, const QString& title,
                                                           const QString& suggestedName, const QList<FileType>& fileTypes)
{
    fileRequests.push_back({true, title, suggestedName, nameFilters(fileTypes)});
    return nextFileAnswer();
}

std::optional<FileChoice> ScriptedServices::nextFileAnswer()
{
    if (fileAnswers.empty())
        return std::nullopt;
    const FileChoice answer = fileAnswers.front();
    fileAnswers.pop_front();
    // A queued choice with an empty path gives no answer, the same as an empty queue, but it still
    // uses up its place in the queue.
    if (answer.path.isEmpty())
        return std::nullopt;
    return answer;
}

} // namespace tq
