#pragma once

#include "support/desktop/PrivateBus.h"

#include <QMap>
#include <QVariantMap>

#include <optional>

namespace velk::test {

/// A desktop's notification server, which records what is posted and can tap it.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Post {
        uint id = 0;
        QString title;
        QString body;
        QStringList actions; ///< Pairs of key and label.
        QVariantMap hints;
    };

    QStringList capabilities{"actions", "body", "body-markup"};
    QList<Post> posts;        ///< All that was ever posted, in order.
    QMap<uint, Post> shown;   ///< What has not been closed since, by id.
    std::optional<int> badge; ///< The number last set on the launcher icon.

    explicit NotificationServer(const PrivateBus &bus);
    ~NotificationServer() override;

    void tap(uint id) { emit ActionInvoked(id, "default"); }

public slots:
    QStringList GetCapabilities() const { return capabilities; }
    uint Notify(const QString &application, uint replaces, const QString &icon, const QString &title,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    void CloseNotification(uint id);

signals:
    void ActionInvoked(uint id, const QString &action);
    void NotificationClosed(uint id, uint reason);

private slots:
    void onLauncherUpdate(const QString &application, const QVariantMap &properties);

private:
    QDBusConnection m_bus;
};

} // namespace velk::test
