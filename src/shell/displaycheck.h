#pragma once

#include <QString>

namespace tq::shell {

// Empty when a window system can be reached; otherwise the one line that
// tells the user how to start the program without a display. Arguments are
// the values of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM (null: unset).
QString missingDisplayMessage(const char* display, const char* waylandDisplay,
                              const char* qpaPlatform, const QString& program);

} // namespace tq::shell
