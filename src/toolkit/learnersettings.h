#pragma once

#include "colourscheme.h"
#include "speech.h"

#include <QString>

namespace tq {

// The learner's own choices, kept between runs in a small file beside the
// learner's databases and results (the data folder).
struct LearnerSettings {
    bool speakByItself = false;
    SpeechRate speechRate = SpeechRate::Moderate;
    SchemeChoice scheme = SchemeChoice::System;
};

// The settings file in a data folder that ends in a separator.
QString learnerSettingsPath(const QString& folder);
// A missing, unreadable or foreign file, or a value out of range, gives the defaults for what it lacks.
LearnerSettings readLearnerSettings(const QString& path);
// False when the file could not be written (a read-only portable folder):
// the choice then holds for this run only.
bool writeLearnerSettings(const QString& path, const LearnerSettings& settings);

} // namespace tq
