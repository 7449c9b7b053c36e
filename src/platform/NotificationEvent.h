#pragma once

#include "events/Event.h"

namespace velk {

/// The user tapped a notification: first an ACTION event, then a STATUS event.
struct NotificationEvent : Event {
    static inline const QString ACTION = QStringLiteral("notificationAction");
    static inline const QString STATUS = QStringLiteral("notificationStatus");

    NotificationEvent(QString type, QString code) : Event(std::move(type)), code(std::move(code)) {}

    QString code; ///< Under which the notification was posted.
};

} // namespace velk
