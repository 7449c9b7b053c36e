#pragma once

#include "events/EventDispatcher.h"
#include "platform/Notification.h"
#include "platform/NotificationEvent.h"

#include <QHash>

#include <optional>

class QDBusConnection;
class QDBusMessage;

namespace velk {

/// The desktop's notification service, which tells of a tap with NotificationEvents.
///
/// No call waits for the service, and without one every call does nothing. The bus is the one that the
/// environment names at construction; it is joined at first use.
class NotificationService : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    NotificationService();
    /// Takes back what is still shown, as nobody would answer a tap on it.
    ~NotificationService() override;

    /// Shows the notification, with an alert of its own, in place of an earlier one under the same code.
    void post(const QString &code, const Notification &notification);
    void cancel(const QString &code);
    void cancelAll();

    /// The number on the client's launcher icon; 0 removes it.
    void setBadgeNumber(int number);

private slots:
    void onActionInvoked(uint id);
    void onNotificationClosed(uint id);

private:
    /// The latest notification of a code.
    struct Posted {
        quint64 serial = 0;
        uint id = 0; ///< The service's; 0 until it has answered.
    };

    bool joinBus();
    void call(const QDBusMessage &message, std::function<void(const QVariant &)> onResult);
    void close(uint id);
    std::optional<QString> codeOf(uint id) const;

    std::optional<QString> m_address;
    std::unique_ptr<QDBusConnection> m_bus;
    QHash<QString, Posted> m_posted;
    quint64 m_lastSerial = 0;
};

} // namespace velk
