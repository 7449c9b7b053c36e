#pragma once

#include "platform/NotificationService.h"
#include "util/LocalisationStrings.h"

namespace velk {

/// Raises the client's local notifications, and passes on the NotificationEvents of taps on them.
class MobileNotifier : public EventDispatcher, public LocalisationStrings
{
public:
    static constexpr auto NOTIFICATION_CODE_TASK = "VELK_MOBILE_NOTIFICATION_TASK";
    static constexpr auto NOTIFICATION_CODE_POPUP = "VELK_MOBILE_NOTIFICATION_POPUP";

    MobileNotifier();

    void notifyUser(const QString &ticker, const QString &title, const QString &body, const QString &code);
    void cancelNotification(const QString &code);
    /// Also clears the badge number.
    void cancelAll();

private:
    NotificationService m_service;
};

} // namespace velk
