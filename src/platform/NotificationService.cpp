/*
 * Shows notifications over D-Bus through a chain of asynchronous calls. post() records the code
 * under a new serial, asks for the service's capabilities and then sends the notification, whose
 * answer brings the service's id. m_posted links the two names: cancel() goes from code to id, the
 * service's signals from id to code. close() and call() use m_bus unchecked, which holds because
 * they are reached only after a post() that joined the bus.
 */
#include "platform/NotificationService.h"

#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QUuid>

namespace velk {
namespace {

constexpr auto serviceName = "org.freedesktop.Notifications"; // also the name of its interface
constexpr auto servicePath = "/org/freedesktop/Notifications";

QDBusMessage request(const QString &method, const QVariantList &arguments = {})
{
    auto message = QDBusMessage::createMethodCall(serviceName, servicePath, serviceName, method);
    message.setArguments(arguments);
    return message;
}

QDBusMessage notifyRequest(const Notification &notification, const QStringList &capabilities)
{
    constexpr uint replacesNone = 0; // a replacement would come without an alert
    constexpr int neverExpires = 0;
    // Escaped only for a service that parses markup, as another would show the escapes as text.
    const QString body =
        capabilities.contains("body-markup") ? notification.body.toHtmlEscaped() : notification.body;
    // A key and its label; the key "default" stands for a tap on the notification itself.
    const QStringList actions{"default", notification.actionLabel};
    const QVariantMap hints{
        {"sound-name", "message-new-instant"},
        {"suppress-sound", !notification.sound},
        // The protocol has no standard place for these.
        {"x-velk-ticker", notification.ticker},
        {"x-velk-action-data", notification.actionData},
        {"x-velk-number", notification.number},
        {"x-velk-vibration", notification.vibration},
    };
    return request("Notify", {"VELK Mobile", replacesNone, notification.icon, notification.title, body,
                              actions, hints, neverExpires});
}

} // namespace

NotificationService::NotificationService() : m_address(sessionBusAddress()) {}

NotificationService::~NotificationService()
{
    // Has to precede the disconnect, because the close requests travel over this connection.
    cancelAll();
    if (m_bus)
        QDBusConnection::disconnectFromBus(m_bus->name());
}

void NotificationService::post(const QString &code, const Notification &notification)
{
    if (!joinBus())
        return;

    // An earlier notification with a known id is closed here; one still on its way is closed when
    // its answer finds a different serial.
    cancel(code);
    const quint64 serial = ++m_lastSerial;
    m_posted[code] = {serial};
    call(request("GetCapabilities"), [=, this](const QVariant &capabilities) {
        call(notifyRequest(notification, capabilities.toStringList()), [=, this](const QVariant &id) {
            // A cancelled code yields serial 0, which can't match, since serials start at 1.
            if (m_posted.value(code).serial == serial)
                m_posted[code].id = id.toUInt();
            else
                close(id.toUInt()); // cancelled or replaced while it was on its way
        });
    });
}

void NotificationService::cancel(const QString &code)
{
    // The entry goes even while its id is 0. Nothing is sent then, and the late answer closes the
    // notification.
    if (const uint id = m_posted.take(code).id)
        close(id);
}

void NotificationService::cancelAll()
{
    // keys() returns a copy, so cancel() can remove entries during the walk.
    for (const QString &code : m_posted.keys())
        cancel(code);
}

void NotificationService::setBadgeNumber(int number)
{
    if (!joinBus())
        return;

    const QVariantMap badge{{"count", qint64(number)}, {"count-visible", number > 0}};
    m_bus->send(QDBusMessage::createSignal("/velk", "com.canonical.Unity.LauncherEntry", "Update")
                << "application://velk-mobile.desktop" << badge);
}

void NotificationService::onActionInvoked(uint id)
{
    if (const auto code = codeOf(id)) {
        // Comes before the events, so that a listener can post under the same code without having
        // its new notification cancelled here.
        cancel(*code);
        dispatchEvent(NotificationEvent(NotificationEvent::ACTION, *code));
        dispatchEvent(NotificationEvent(NotificationEvent::STATUS, *code));
    }
}

void NotificationService::onNotificationClosed(uint id)
{
    // After a replacement the code carries another id or 0, so the closing of the old notification
    // leaves the new entry alone.
    if (const auto code = codeOf(id))
        m_posted.remove(*code);
}

bool NotificationService::joinBus()
{
    if (m_address && !m_bus) {
        // The random name makes this a connection of its own, which the destructor can end without
        // cutting off other users of the bus.
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(*m_address, QUuid::createUuid().toString()));
        m_bus->connect(serviceName, servicePath, serviceName, "ActionInvoked", this,
                       SLOT(onActionInvoked(uint)));
        m_bus->connect(serviceName, servicePath, serviceName, "NotificationClosed", this,
                       SLOT(onNotificationClosed(uint)));

        // A service that starts anew gives our ids to other programs' notifications.
        auto *watcher =
            new QDBusServiceWatcher(serviceName, *m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { m_posted.clear(); });
    }
    return m_bus && m_bus->isConnected();
}

void NotificationService::call(const QDBusMessage &message, std::function<void(const QVariant &)> onResult)
{
    // As a child of this object the watcher dies with it, so no callback runs on a destroyed
    // service.
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, onResult = std::move(onResult)] {
        // Deferred, because the watcher is still emitting its signal.
        watcher->deleteLater();
        if (!watcher->isError())
            onResult(watcher->reply().arguments().value(0));
    });
}

void NotificationService::close(uint id)
{
    m_bus->send(request("CloseNotification", {id}));
}

std::optional<QString> NotificationService::codeOf(uint id) const
{
    const auto posted = std::ranges::find(m_posted, id, &Posted::id);
    return posted == m_posted.end() ? std::nullopt : std::optional(posted.key());
}

} // namespace velk
