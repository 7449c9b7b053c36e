/*
 * Connects the server's socket and the notifications to the application. A pushed event goes to
 * onPush(), which raises a notification, a box or both. A tap on a notification arrives in
 * onNotificationTap(), which opens the screen for its code.
 */
#include "views/News.h"

#include "components/MessageBoxClass.h"
#include "platform/Device.h"
#include "util/Helper.h"
#include "views/VelkMobileApp.h"

#include <QQuickWindow>

namespace velk {
namespace {

// Ties the two directions together: onPush() raises a notification under the code, and
// onNotificationTap() finds the screen by the same code.
struct Kind {
    const char *notificationCode;
    const char *tickerKey;
    const char *titleKey;
    const char *bodyKey;
    const char *screen;
};

constexpr Kind newTask{MobileNotifier::NOTIFICATION_CODE_TASK, "str.tasks.newmessage.ticker",
                       "str.tasks.newmessage.title", "str.tasks.newmessage.body",
                       "views.rapidresponse.MyTasksView"};
constexpr Kind newPopup{MobileNotifier::NOTIFICATION_CODE_POPUP, "str.popups.newmessage.ticker",
                        "str.popups.newmessage.title", "str.popups.newmessage.body",
                        "views.rapidresponse.PopupsView"};

void onPush(VelkMobileApp &app, const SocketDataEvent &event)
{
    const auto text = [&](const char *key) { return app.strings().getText(key); };
    const auto showBox = [&](const Kind &kind) {
        MessageBoxClass::open(text("information.title"), text(kind.titleKey));
    };

    // On Windows a box takes the place of the notification.
    if (Device::current().os.contains("Windows"))
        return showBox(newPopup);
    if (event.error || !event.result)
        return;

    // Whatever is not a new task is treated as a pop-up. NEWURLTOSHOW therefore raises no
    // notification, but can still show the pop-up's box on iOS.
    const Kind &kind = event.result->code == ServerSocketClass::NEWTASKRECEIVED ? newTask : newPopup;
    if (event.result->code != ServerSocketClass::NEWURLTOSHOW) {
        app.notificationManager.notifyUser(text(kind.tickerKey), text(kind.titleKey), text(kind.bodyKey),
                                           kind.notificationCode);
    }
    // By default iOS shows no banner for an application in the foreground, so the box informs the
    // user there.
    if (Helper::isIOS() && app.window()->isActive())
        showBox(kind);
}

void onNotificationTap(VelkMobileApp &app, const NotificationEvent &event)
{
    // A code that matches neither kind opens nothing and leaves the window where it is.
    for (const Kind &kind : {newTask, newPopup}) {
        if (event.code == kind.notificationCode) {
            if (const auto layout = AvailableClasses::find(kind.screen))
                app.navigator->pushView(*layout);
            app.window()->requestActivate();
        }
    }
}

} // namespace

void News::listen(VelkMobileApp &app)
{
    // The listeners hold app by reference, so it must outlive them.
    app.serverSocket.addEventListener<SocketDataEvent>(SocketDataEvent::EVENT_DATA, &app,
                                                       [&app](const auto &event) { onPush(app, event); });
    app.notificationManager.addEventListener(NotificationEvent::ACTION, &app,
                                             [&app](const Event &) { app.notificationManager.cancelAll(); });
    app.notificationManager.addEventListener<NotificationEvent>(
        NotificationEvent::STATUS, &app, [&app](const auto &event) { onNotificationTap(app, event); });
}

} // namespace velk
