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
    ++draws;
    if (queued_.empty())
        return unitInterval(engine_());
    const double value = queued_.front();
    queued_.pop_front();
    return value;
}

void ScriptedServices::messageBox(QWidget*, const QString& prompt, int style, const QString& title)
{
    messages.push_back({prompt, style, title});
    if (onMessage)
        onMessage(messages.back());
}

QString ScriptedServices::inputBox(QWidget*, const QString& prompt, const QString& title,
                                   const QString& defaultText)
{
    inputs.push_back({prompt, title, defaultText});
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

} // namespace tq
