/*
 * Picks the line under the solution: the explanation once explained, otherwise the note of a wrong
 * letter 0..3, or nothing.
 */
#include "teachingline.h"

namespace tq {

TeachingLine teachingLine(const QString& explanation, const FillerNotes& notes, bool explained,
                          std::optional<int> wrongLetter)
{
    if (explained)
        return {!explanation.isEmpty(), QString()};
    if (!wrongLetter || *wrongLetter < 0 || *wrongLetter > 3)
        return {};
    return {false, notes[std::size_t(*wrongLetter)]};
}

} // namespace tq
