#include "topicnames.h"

#include "data/selections.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QRegularExpression>

namespace tq::interchange {

namespace {

std::optional<TopicKeys> topicWithCaption(const QString& name)
{
    for (const TopicRow& row : topicTable())
        for (const int langBase : {English, Hungarian, Spanish, French})
            if (withoutAccessKey(loadText(row.textNumber, langBase)).compare(name, Qt::CaseInsensitive) == 0)
                return TopicKeys{row.topicGroup, row.topicKey};
    return std::nullopt;
}

} // namespace

std::optional<TopicKeys> topicNamed(const QString& text)
{
    const QString name = text.simplified();
    if (name.isEmpty())
        return std::nullopt;
    if (const auto keys = topicWithCaption(name))
        return keys;
    static const QRegularExpression pair(QStringLiteral("^(\\S)[ ,/]?(\\S?)$"));
    const QRegularExpressionMatch match = pair.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QString key = match.captured(2);
    const std::optional<int> row = topicRowForKeys(match.captured(1), key);
    if (!row)
        return std::nullopt;
    // The row's own spelling; a group of one topic keeps the second key given.
    const TopicRow& known = topicTable()[size_t(*row)];
    return TopicKeys{known.topicGroup, known.topicKey.isEmpty() ? key : known.topicKey};
}

QString topicPairText(const QString& group, const QString& key)
{
    return group.isEmpty() ? QString() : group + key;
}

} // namespace tq::interchange
