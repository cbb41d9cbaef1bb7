/*
 * Translates between an item's topic key pair and the names that teachers and Moodle category
 * paths give it. Everything rests on one table, built once, that maps every topicTable caption in
 * four languages to its row's keys. Each caption is stripped of its access key and case-folded.
 * topicNamed tries a caption first and then a key pair. topicCaption gives only an English caption
 * that topicNamed reads back to the same keys, and topicInPath and levelInPath pull a topic and a
 * level out of a category path's parts.
 */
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
    // The table is built by the lambda on the first call only. A caption that two rows or
    // languages share keeps the keys inserted last.
    static const QHash<QString, TopicKeys> captions = [] {
        QHash<QString, TopicKeys> out;
        for (const TopicRow& row : topicTable())
            for (const int langBase : {English, Hungarian, Spanish, French})
                out.insert(withoutAccessKey(loadText(row.caption, langBase)).toCaseFolded(),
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
    // The pattern takes one non-blank character, an optional space, comma or slash, and an
    // optional second character: "1a", "1/a", "1 a" and "2" match, "12a" does not.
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

QString topicCaption(const QString& group, const QString& key)
{
    const std::optional<int> row = topicRowForKeys(group, key);
    if (!row)
        return QString();
    const QString caption = withoutAccessKey(loadText(topicTable()[size_t(*row)].caption, English));
    // The round trip refuses a caption that topicNamed maps to other keys, such as one shared with
    // another row; the writer then uses "topic 1a" instead.
    const std::optional<TopicKeys> back = topicNamed(caption);
    return back && back->group == group && back->key == key ? caption : QString();
}

QString topicInPath(const QStringList& parts)
{
    static const QRegularExpression topic(QStringLiteral("^topic\\s+(.+)$"), QRegularExpression::CaseInsensitiveOption);
    // A "topic" part wins over any caption, and the parts after it join it with "/": ["top",
    // "topic Either", "or"] gives "Either/or".
    for (int i = 0; i < parts.size(); ++i)
        if (const auto match = topic.match(parts.at(i).trimmed()); match.hasMatch())
            return (QStringList{match.captured(1)} + parts.mid(i + 1)).join(QLatin1Char('/')).trimmed();
    // end falls from the last part, and for each end start rises from the first, so the deepest
    // end wins, and at one end the longest run wins.
    for (int end = int(parts.size()); end > 0; --end) {
        for (int start = 0; start < end; ++start) {
            const QString name = parts.mid(start, end - start).join(QLatin1Char('/')).simplified();
            if (topicCaptions().contains(name.toCaseFolded()))
                return name;
        }
    }
    return QString();
}

QString levelInPath(const QStringList& parts)
{
    static const QRegularExpression level(QStringLiteral("^level\\s+(.+)$"), QRegularExpression::CaseInsensitiveOption);
    QString out;
    for (const QString& part : parts)
        if (const auto match = level.match(part.trimmed()); match.hasMatch())
            out = match.captured(1).trimmed();
    return out;
}

} // namespace tq::interchange
