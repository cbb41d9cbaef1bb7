#pragma once

#include <QString>
#include <QTextStream>

namespace tq::bank {

// tetraquiz-db topics: every topic row, with the key pair the items of the
// bank text and the item files carry (kulcs1 and kulcs2, "1a") and its name
// in the Topics menu of each language, which --topic and the files take too.
int listTopics(QTextStream& out);

// The topic names nearest to a name no topic has, for the message that
// refuses it: "Nouns", "Negation" or "Modals". Empty when none is near.
QString nearestTopicNames(const QString& typed);

} // namespace tq::bank
