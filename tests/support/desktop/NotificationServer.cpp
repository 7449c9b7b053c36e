/*
 * Plays the desktop's side of notifications on a test's private bus: a client's calls arrive as
 * slots and are kept in posts and shown, while closing or tapping goes back as signals. Launcher
 * updates come in as a signal and set the badge.
 */
#include "support/desktop/NotificationServer.h"

namespace velk::test {
namespace {

constexpr auto serviceName = "org.freedesktop.Notifications";

} // namespace

NotificationServer::NotificationServer(const PrivateBus &bus) : m_bus(bus.connection())
{
    m_bus.registerObject("/org/freedesktop/Notifications", this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    // The empty service and path match any sender and any object.
    m_bus.connect({}, {}, "com.canonical.Unity.LauncherEntry", "Update", this,
                  SLOT(onLauncherUpdate(QString, QVariantMap)));
    // Comes last, so that whoever finds the name finds the object too.
    m_bus.registerService(serviceName);
}

NotificationServer::~NotificationServer()
{
    m_bus.unregisterService(serviceName);
}

uint NotificationServer::Notify(const QString &, uint, const QString &, const QString &title,
                                const QString &body, const QStringList &actions, const QVariantMap &hints,
                                int)
{
    // Posts only grows, so ids start at 1 and are not reused.
    const uint id = posts.size() + 1;
    posts.append({id, title, body, actions, hints});
    shown[id] = posts.last();
    return id;
}

void NotificationServer::CloseNotification(uint id)
{
    constexpr uint closedByCall = 3;
    if (shown.remove(id))
        emit NotificationClosed(id, closedByCall);
}

void NotificationServer::onLauncherUpdate(const QString &, const QVariantMap &properties)
{
    badge = properties["count"].toInt();
}

} // namespace velk::test
