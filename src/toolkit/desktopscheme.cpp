/*
 * Reads the desktop's light or dark setting from the portal's Settings interface over D-Bus and
 * follows its changes. The constructor subscribes to SettingChanged on the given bus, read() asks
 * once with a blocking call, and settingChanged() keeps only the appearance key and emits
 * changed(). Both paths turn the portal's value into a Scheme through schemeFromPortal().
 */
#include "desktopscheme.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace tq {

namespace {

const char* const kService = "org.freedesktop.portal.Desktop";
const char* const kPath = "/org/freedesktop/portal/desktop";
const char* const kInterface = "org.freedesktop.portal.Settings";
const char* const kNamespace = "org.freedesktop.appearance";
const char* const kKey = "color-scheme";
// A portal that does not answer at once must not hold up the start for long.
constexpr int kReplyWaitMs = 1000;

} // namespace

Scheme schemeFromPortal(const QVariant& value)
{
    QVariant inner = value;
    // Each pass strips one QDBusVariant layer. The exact type check ends the loop as soon as the
    // value is plain, so a Read reply, wrapped once more than ReadOne's, gives the same number.
    while (inner.canConvert<QDBusVariant>() && inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    // Only a value that converts to 1 is Dark; 0, 2, a non-number or a failed conversion all give
    // Light.
    return ok && scheme == 1 ? Scheme::Dark : Scheme::Light;
}

DesktopScheme::DesktopScheme(const QDBusConnection& bus, QObject* parent) : QObject(parent), bus_(bus)
{
    // Qt D-Bus connects signals by signature only, through the string form.
    if (bus_.isConnected())
        bus_.connect(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface),
                     QStringLiteral("SettingChanged"), this,
                     SLOT(settingChanged(QString, QString, QDBusVariant)));
}

Scheme DesktopScheme::read()
{
    if (!bus_.isConnected())
        return Scheme::Light;
    // ReadOne is tried first; on an error reply or an empty one Read is asked with the same
    // arguments, and when both fail the result is Light.
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath),
                                                          QLatin1String(kInterface), QLatin1String(method));
        call << QLatin1String(kNamespace) << QLatin1String(kKey);
        const QDBusMessage reply = bus_.call(call, QDBus::Block, kReplyWaitMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return schemeFromPortal(reply.arguments().constFirst());
    }
    return Scheme::Light;
}

void DesktopScheme::settingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    if (nameSpace == QLatin1String(kNamespace) && key == QLatin1String(kKey))
        emit changed(schemeFromPortal(value.variant()));
}

} // namespace tq
