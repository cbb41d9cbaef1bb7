#include "topicnames.h"

#include "data/selections.h"
#include "text/accesskey.h"
#include "text/texttable.h"

#include <QHash>
#include <QRegularExpression>

namespace tq::interchange {

namespace {

// Every topic caption of the four languages, without its access key and
// case-folded; made once, since an import asks for each of its items.
const QHash<QString, TopicKeys>& topicCaptions()
{
    static const QHash<QString, TopicKeys> captions = [] {
        QHash<QString, TopicKeys> out;
        for (const TopicRow& row : topicTable())
            for (const int langBase : {English, Hungarian, Spanish, French})
                out.insert(withoutAccessKey(loadText(row.textNumber, langBase)).toCaseFolded(),
                           TopicKeys{row.topicGroup, row.topicKey});
        return out;
    }();
    return captions;
}

} // namespace

std::optional<TopicKeys> topicNamed(const QString& text)
{
    const QString name = text.simplified();
    if (name.isEmpty())
        return std::nullopt;
    const auto caption = topicCaptions().constFind(name.toCaseFolded());
    if (caption != topicCaptions().constEnd())
        return *caption;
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
