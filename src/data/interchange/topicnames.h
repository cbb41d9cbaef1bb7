#pragma once

#include <QString>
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

} // namespace tq::interchange
