#pragma once

#include "appstate.h"
#include "screenregistry.h"
#include "services.h"
#include "text/texttable.h"

#include <QString>

namespace tq {

// The one shared context handed to every screen: program-wide state, the
// services seam, the screen registry, and the folder the program works in.
struct AppContext {
    AppContext(Services& services, QString folder)
        : services(services), folder(std::move(folder)) {}

    AppState state;
    Services& services;
    ScreenRegistry screens;
    // The database files' folder (portable, installed or --data-dir), ending
    // in exactly one separator; whatever is stored beside them goes here too.
    QString folder;
    // The data folder that holds every learner's folder (results/learners.h),
    // ending in one separator; `folder` is then the active learner's. Empty
    // where the program keeps a single record in `folder` (the data folder
    // could not take learners), and the main menu offers no learners.
    QString dataFolder;

    QString text(TextId id) const { return loadText(id, state.langBase); }
};

} // namespace tq
