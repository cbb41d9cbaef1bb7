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

    QString text(TextId id) const { return loadText(id, state.langBase); }
};

} // namespace tq
