/*
 * Posts and cancels notifications through the service it owns, and dispatches that service's
 * action and status events again as its own, so listeners need only this object.
 */
#include "util/MobileNotifier.h"

namespace velk {

MobileNotifier::MobileNotifier()
{
    for (const QString &type : {NotificationEvent::ACTION, NotificationEvent::STATUS})
        m_service.addEventListener(type, &m_service, [this](const Event &event) { dispatchEvent(event); });
}

void MobileNotifier::notifyUser(const QString &ticker, const QString &title, const QString &body,
                                const QString &code)
{
    // The code identifies the notification: cancelNotification takes it back by the same value.
    m_service.post(code, {.ticker = ticker,
                          .title = title,
                          .body = body,
                          .actionLabel = strings().getText("global.action.show"),
                          .actionData = {{"sampleData", "customAction"}}});
}

void MobileNotifier::cancelNotification(const QString &code)
{
    m_service.cancel(code);
}

void MobileNotifier::cancelAll()
{
    m_service.cancelAll();
    m_service.setBadgeNumber(0);
}

} // namespace velk
