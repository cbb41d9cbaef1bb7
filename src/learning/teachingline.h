#pragma once

#include "data/questionstore.h"

#include <QString>
#include <optional>

namespace tq {

// The line under the solution in Practice and both reviews. The explanation
// comes with the right letter or the solution and stays with the item; before
// that, a wrong letter brings its own note (why that filler fails), and the
// failed-items review opens on the note of the old guess.
struct TeachingLine {
    bool explanation = false;
    QString note;   // shown where there is no explanation to show; empty: none
};

// `wrongLetter`: the letter whose note speaks, 0..3 for A..D; none for none.
TeachingLine teachingLine(const QString& explanation, const FillerNotes& notes, bool explained,
                          std::optional<int> wrongLetter);

} // namespace tq
