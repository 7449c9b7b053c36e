/*
 * Checks NotificationService against a NotificationServer on a private bus. Messages travel
 * asynchronously, so the tests wait with QTRY_ macros, which run the event loop until the server
 * has caught up. The server's posts list what has arrived, and shown lists what is still on
 * display. Events flow back through listeners added to the service.
 */
#include "platform/NotificationService.h"
#include "support/desktop/NotificationServer.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

namespace {

Notification titled(const QString &title)
{
    return {.ticker = "Ticker", .title = title, .body = "<b>Tea</b> & cake", .actionLabel = "Show"};
}

QStringList shownTitles(const NotificationServer &server)
{
    QStringList titles;
    for (const auto &post : server.shown)
        titles += post.title;
    return titles;
}

} // namespace

class NotificationServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void aTapRaisesActionThenStatus()
    {
        const PrivateBus bus;
        NotificationServer server(bus);
        NotificationService service;
        QStringList heard;
        // STATUS is registered first but expected last, so the order heard comes from the service
        // and not from the registration.
        for (const QString &type : {NotificationEvent::STATUS, NotificationEvent::ACTION}) {
            service.addEventListener<NotificationEvent>(
                type, this, [&](const NotificationEvent &event) { heard << event.type() << event.code; });
        }

        service.post("task", titled("Task"));
        service.post("popup", titled("Message"));
        QTRY_COMPARE(shownTitles(server), (QStringList{"Task", "Message"}));
        // Actions are listed as a key followed by its label, and "default" is the key for a tap on
        // the notification itself.
        QCOMPARE(server.posts[1].actions, (QStringList{"default", "Show"}));

        // An id that the service did not post must raise no event.
        server.tap(99); // another program's
        server.tap(server.posts[1].id);
        QTRY_COMPARE(shownTitles(server), QStringList{"Task"});
        QCOMPARE(heard,
                 (QStringList{NotificationEvent::ACTION, "popup", NotificationEvent::STATUS, "popup"}));
    }

    void theBodyIsNeverMarkup()
    {
        const PrivateBus bus;
        NotificationServer server(bus);
        NotificationService service;

        service.post("task", titled("Task"));
        QTRY_COMPARE(server.posts.value(0).body, "&lt;b&gt;Tea&lt;/b&gt; &amp; cake");
        // The server changes what it supports between two posts, so the service must not go on
        // using the earlier answer.
        server.capabilities.removeAll("body-markup");
        service.post("task", titled("Task"));
        QTRY_COMPARE(server.posts.value(1).body, "<b>Tea</b> & cake");
    }

    void onlyTheLatestOfACodeStaysUntilItIsCancelled()
    {
        const PrivateBus bus;
        NotificationServer server(bus);
        auto service = std::make_unique<NotificationService>();

        // All before the server has answered anything.
        service->post("task", titled("First"));
        service->post("task", titled("Second"));
        service->post("popup", titled("Cancelled"));
        // The server has not yet returned an id to close, so the service must remember the
        // cancellation. The post still arrives, which makes three, and is then withdrawn.
        service->cancel("popup");
        QTRY_COMPARE(server.posts.size(), 3);
        QTRY_COMPARE(shownTitles(server), QStringList{"Second"});

        // "Third" takes the place of "Second", as both have the code "task".
        service->post("task", titled("Third"));
        service->post("popup", titled("Message"));
        QTRY_COMPARE(shownTitles(server), (QStringList{"Third", "Message"}));
        service->cancelAll();
        service->setBadgeNumber(0);
        QTRY_VERIFY(server.shown.isEmpty());
        QTRY_COMPARE(server.badge, 0);

        service->post("task", titled("Last"));
        service->post("popup", titled("Cancelled"));
        service->cancel("popup");
        // Three posts came before, then "Third" and "Message", and now "Last" and "Cancelled".
        QTRY_COMPARE(server.posts.size(), 7);
        QTRY_COMPARE(shownTitles(server), QStringList{"Last"});
        // Destroying the service must withdraw what it still shows.
        service.reset();
        QTRY_VERIFY(server.shown.isEmpty());
    }

    void runsOnWithoutAService()
    {
        // The pattern matches any warning text, so the service has to cope in silence.
        QTest::failOnWarning(QRegularExpression("."));
        const auto use = [](NotificationService &service) {
            service.post("task", titled("Lost"));
            service.cancel("task");
            service.cancelAll();
            service.setBadgeNumber(0);
        };
        // The first address switches the bus off, and the second names a socket that does not
        // exist.
        for (const char *address : {"disabled:", "unix:path=/nonexistent"}) {
            const ScopedVariable variable("DBUS_SESSION_BUS_ADDRESS", address);
            NotificationService service;
            use(service);
        }

        const PrivateBus bus;
        NotificationService service;
        use(service);
        // The server appears after the service was created and used, and a later post must still
        // reach it.
        NotificationServer lateServer(bus);
        service.post("task", titled("Heard"));
        QTRY_COMPARE(shownTitles(lateServer), QStringList{"Heard"});
    }
};

QTEST_GUILESS_MAIN(NotificationServiceTest)
#include "NotificationServiceTest.moc"
