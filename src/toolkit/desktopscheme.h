#pragma once

#include "colourscheme.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariant>

class QDBusVariant;

namespace tq {

// The desktop's light or dark wish, from the XDG desktop portal's settings
// (org.freedesktop.appearance color-scheme: 0 no preference, 1 dark, 2
// light), read at start and followed while the program runs. Without a
// portal or a session bus the desktop counts as light.
class DesktopScheme : public QObject {
    Q_OBJECT
public:
    // `bus`: the session bus, or a test's own.
    explicit DesktopScheme(const QDBusConnection& bus, QObject* parent = nullptr);
    // Asks the portal now: ReadOne, or Read on portals before version 2
    // (Debian 12's), which wraps the value in one more variant.
    Scheme read();

signals:
    void changed(tq::Scheme scheme);

private slots:
    void settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection bus_;
};

// The scheme a portal value asks for, however deeply it is wrapped.
Scheme schemeFromPortal(const QVariant& value);

} // namespace tq
