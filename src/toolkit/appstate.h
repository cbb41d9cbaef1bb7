#pragma once

#include "colourscheme.h"
#include "learnersettings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tq {

// What outlives a screen: the working language, the database file, whether
// About was shown, a requested topic. Alive for one run; only the learner's
// settings are stored between runs (learnersettings.h). A task's own state
// lives in its session.
struct AppState {
    int langBase = 0;                 // 16, 116, 216, 316; set by the language screen
    qint16 databaseSlot = 0;          // 0 = no choice yet (counts as slot 1)
    QString databasePath;             // never empty once the main menu has loaded
    // Who is learning: their identity and name (results/learners.h); empty
    // without learners (AppContext::dataFolder).
    QString learnerId;
    QString learnerName;
    bool aboutShown = false;
    // About opened from the main menu's Help: the box stays until OK instead
    // of handing over as the splash does. Taken (and cleared) by its next load.
    bool aboutBoxRequest = false;
    // A topic menu row that the Practice screen opens on, taken (and cleared)
    // by its next load; set by the Progress window's Practise.
    std::optional<int> practiceTopicRequest;
    // The hand-in files or folders the class report window reads, taken (and
    // cleared) by its next load; set by the main menu and the command line.
    QStringList classReportFiles;
    bool classReportAsked = false;    // started with --class: the menu opens the report
    // What the learner is told once, when the main menu first appears (an
    // updated question bank, a data folder that cannot be made): each gives
    // its text in the language of a language base.
    std::vector<std::function<QString(int langBase)>> startNotices;
    LearnerSettings settings;
    // Where the settings are kept; empty, they hold for this run only.
    QString settingsPath;
    // What the desktop asks for (light when it says nothing).
    Scheme desktopScheme = Scheme::Light;
};

} // namespace tq
