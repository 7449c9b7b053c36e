#pragma once

#include <QString>
#include <QVariantMap>

namespace velk {

/// The content of a local notification. Its texts are plain, never markup.
///
/// Every notification has one action, alerts once, can be dismissed, and goes away when it is tapped.
struct Notification {
    QString ticker;
    QString title;
    QString body;
    QString actionLabel;
    QVariantMap actionData = {};
    QString icon = "mail-message-new"; ///< A name of the desktop's icon theme.
    int number = 1;
    bool sound = true;
    bool vibration = true;
};

} // namespace velk
