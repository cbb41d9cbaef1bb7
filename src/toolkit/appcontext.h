#pragma once

#include "appstate.h"
#include "screenregistry.h"
#include "services.h"
#include "text/texttable.h"

#include <QString>

namespace tq {

// The one shared context handed to every screen: program-wide state, the
// services seam, the screen registry, and the program's folder.
struct AppContext {
    AppContext(Services& services, QString folder)
        : services(services), folder(std::move(folder)) {}

    AppState state;
    Services& services;
    ScreenRegistry screens;
    QString folder;           // appFolder(): ends in exactly one separator

    QString text(int k) const { return loadText(k, state.langBase); }
};

} // namespace tq
