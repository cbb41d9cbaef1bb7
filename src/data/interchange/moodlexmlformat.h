#pragma once

#include "interchange.h"
#include "data/questionstore.h"

#include <QIODevice>
#include <vector>

namespace tq::interchange {

// Moodle's XML question format, read with QXmlStreamReader. Taken in:
// "multichoice" questions with four answers, one of them right (fraction
// 100; other fractions are wrong answers, with a warning), and "gapselect"
// questions with one gap "[[n]]" and four options in one group. HTML becomes
// text (htmlText); a text without a gap gets one at its end, as GIFT does.
// The general feedback, else the right answer's, is the explanation. A
// category "$course$/top/.../Modals" gives the topic (topicInPath), a tag or
// path part "level N" the level. Questions of other types or answer counts,
// and those with images, audio or other files, are refused with their line.
ReadResult readMoodleXmlItems(const QString& text);
// The same, read from the file as it goes: memory holds one question at a
// time, whatever the file's size. Bytes that are no UTF-8 and characters XML
// forbids stop the reading at their line, as any break in the XML does. A
// file past the reader's limits (more questions than a bank holds, over a
// thousand refused, a question of thousands of elements or a million
// characters) is refused whole, without an item.
ReadResult readMoodleXmlFile(QIODevice& file);

// A quiz Moodle imports as it stands: a category per run of items of one
// topic ("$course$/top/Tetraquiz English/Modals"), then each item as a
// "multichoice" question with one right answer, unshuffled and numbered
// "ABCD" so that the letters keep their meaning, its explanation as the
// general feedback and its level as a tag "level N".
QString writeMoodleXmlItems(const std::vector<QuestionRecord>& items);

// 3 for a text that starts as XML does ("<?xml" or "<quiz"), else 0.
int moodleXmlEvidence(const QString& text);

} // namespace tq::interchange
