/*
 * Requests the runner's messages on activation and puts them into m_messages. Without a login it
 * stops after the title and the notification.
 */
#include "views/PopupsViewClass.h"

#include "chains/pdacontroller/TaskChains.h"
#include "util/Replies.h"

namespace velk {

void PopupsViewClass::onViewActivate()
{
    setTitle(strings().getText("stapp.rr.popups.title"));
    app.notificationManager.cancelNotification(MobileNotifier::NOTIFICATION_CODE_POPUP);
    if (!app.loggedIn)
        return;

    // A result fills the list, and an error leaves the view open with its rows unchanged.
    auto &chain = Chain::create<ChainLoadPopups>(this, [this](const auto &event) {
        if (event.result)
            m_messages.setRows(PopupMessage::fromTexts(textsOf(event.result)));
        else if (!event.error)
            close(); // the chain has said that there are none
    });
    chain.staffId = app.staffId();
    chain.loadPopups();
}

} // namespace velk
