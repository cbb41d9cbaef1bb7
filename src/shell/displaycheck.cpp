/*
 * Decides from the display-related environment values whether a window can be opened, and words
 * the hint given when it cannot.
 */
#include "displaycheck.h"

namespace tq::shell {
namespace {

bool isSet(const char* value)
{
    // A null value and an empty value both count as unset.
    return value && *value;
}

} // namespace

QString missingDisplayMessage(const char* display, const char* waylandDisplay,
                              const char* qpaPlatform, const QString& program)
{
    if (isSet(display) || isSet(waylandDisplay) || isSet(qpaPlatform))
        return QString();
    return QStringLiteral("%1: no display found (DISPLAY is not set); start it under a virtual "
                          "X server with: xvfb-run -a %1")
        .arg(program);
}

} // namespace tq::shell
