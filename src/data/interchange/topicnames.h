#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tq::interchange {

// The key pair that a topic row gives an item (kulcs1, kulcs2); the second
// key is empty for the groups that hold one topic each.
struct TopicKeys {
    QString group;
    QString key;
};

// A topic as a teacher names it: the caption of a topic menu item in any of
// the four languages (letter case and the access key do not matter), or a key
// pair written "1a", "1/a", "1,a" or "1 a" (a group of one topic alone: "2").
// None when no topic row knows it.
std::optional<TopicKeys> topicNamed(const QString& text);

// The key pair as the export writes it: "1a", "2", "2x"; empty for none.
QString topicPairText(const QString& group, const QString& key);

// The English caption of the topic row the keys belong to, when topicNamed
// gives the same keys back for it; else empty.
QString topicCaption(const QString& group, const QString& key);

// The topic that a category path gives, as topicNamed reads it: a part
// "topic X" (X with the rest of the path, since a caption may hold "/"),
// else the deepest run of parts that is a topic caption in any of the four
// languages ("$course$/top/Grammar/Modals"). Empty when the path names none.
QString topicInPath(const QStringList& parts);

// A part "level N" of a category path gives N; empty when none does.
QString levelInPath(const QStringList& parts);

} // namespace tq::interchange
