/*
 * Drives the whole client through a Handheld, from its first start to logging off, against a
 * simulated hotel that records the calls it gets. Input goes in as taps, keys and pushed bytes,
 * and the tests then look at the screen, the stored files and the recorded calls. Notification
 * tests add a private bus with a NotificationServer on it, created before the client so that it
 * finds them. Much happens asynchronously, so a step that depends on a reply has to wait for it
 * first.
 */
#include "platform/Device.h"
#include "platform/Directories.h"
#include "support/Files.h"
#include "support/client/Handheld.h"
#include "support/desktop/NotificationServer.h"
#include "util/CachedLists.h"

#include <QDirIterator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

using namespace velk;
using namespace velk::test;

class ApplicationTest : public QObject
{
    Q_OBJECT

private:
    /// Pushes a code as the server does, and waits until the client has read it.
    static void push(Handheld &h, char code)
    {
        // The listener is in place before the socket connects, so the event cannot be missed.
        QObject listener;
        bool read = false;
        h.app().serverSocket.addEventListener(SocketDataEvent::EVENT_DATA, &listener,
                                              [&](const Event &) { read = true; });
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, h.app().serverSocket.listeningPort());
        // Written before the connection stands. The socket keeps the byte until then, so it has to
        // live until the client has read it.
        socket.putChar(code);
        h.waitUntil([&] { return read; }, "the push");
    }

private slots:
    void theSplashTakesNoInput()
    {
        Handheld h;
        h.stored.reset();
        // An hour in milliseconds, so that the splash cannot end by itself during the test.
        h.start({{"splashScreenMinimumDisplayTime", 3'600'000}});
        h.back();
        h.tapOn(h.item("btnCancel"));
        QVERIFY(h.item("splash") && !h.exited && h.boxCount() == 1);
    }

    void aFirstStartAsksForAgreement()
    {
        Handheld h;
        h.restart();
        // Declining, by the button or by going back, leaves the client. The question returns at
        // the next start, so a refusal is not remembered.
        QCOMPARE(h.answer("No")[0], "End-user agreement");
        QVERIFY(h.exited);
        h.restart();
        h.back();
        QVERIFY(h.exited);

        h.restart();
        h.tap("Yes");
        QVERIFY(!h.exited && h.screen() == "SettingsView" && h.shows("localhost"));
        h.back();
        h.restart(); // agreed, but still without a user name
        QVERIFY(h.boxCount() == 0 && h.screen() == "SettingsView" && !h.shows("localhost"));
    }

    void aStartClearsAwayWhatKilledSavesLeft()
    {
        Handheld h;
        h.start();
        const QDir storage = Directories::storage();
        const auto files = [&] {
            QStringList paths;
            for (QDirIterator i(storage.path(), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
                paths.append(storage.relativeFilePath(i.next()));
            return QSet<QString>(paths.begin(), paths.end());
        };
        // Named as QSaveFile names the copy that a kill leaves beside the file.
        const auto leaveCopyOf = [&](const QString &name) {
            QTemporaryFile copy(storage.filePath(name));
            copy.setAutoRemove(false);
            return copy.open() ? storage.relativeFilePath(copy.fileName()) : QString();
        };
        QVERIFY(storage.mkpath("lang") && storage.mkpath("notes") && storage.mkpath("credentials"));
        QSet<QString> leftovers;
        // The settings file is named twice, as several saves may have been killed: both copies
        // have to go.
        for (const QString name : {"VelkMobile.conf.bin", "VelkMobile.conf.bin", "VelkMobile.locations.bin",
                                   "VelkMobile.services.bin", "VelkMobile.pmsarticles.bin", "lang/XX.lang",
                                   "credentials/key", "credentials/password.secret"})
            leftovers.insert(leaveCopyOf(name));
        // These resemble leftovers but have other endings, and must stay. Even ab12cd, which has
        // the right length, is kept: it contains digits.
        for (const QString name :
             {"VelkMobile.conf.bin.bak", "VelkMobile.conf.bin.ab12cd", "lang/XX.lang.txt",
              "credentials/key.bak", "credentials/password.secret.txt"})
            writeFile(storage.filePath(name), "kept");
        // These do have the ending of a leftover, but belong to a file that is not the client's or
        // lie in the wrong directory, so they stay too.
        for (const QString name :
             {"notes.bin", "lang/XX.txt", "notes/VelkMobile.conf.bin", "credentials/notes", "notes/key"})
            leaveCopyOf(name);
        const QSet<QString> before = files();

        h.restart();
        // Compares the whole set, so a file too many fails as well as one too few.
        QCOMPARE(files(), before - leftovers);
        QVERIFY(h.screen() == "LoginView" && h.boxCount() == 0);
        QCOMPARE(SettingsFile::read()->password, "1234"); // the key and the secret itself are kept
    }

    void exitLogsOffWhateverTheServerSays()
    {
        Handheld h;
        h.start();
        // Nobody is logged in yet, so the client leaves at once without a call to the server.
        h.tap({"actionButton", "Exit", "Yes"});
        QVERIFY(h.exited && h.hotel.calls().isEmpty());

        h.restart();
        h.logIn();
        h.hotel.failNext("logoffRunner", demo::Mishap::ServerError);
        h.press(Qt::Key_Menu);
        h.tap({"Exit", "Yes"});
        // The client is still there while it waits for the reply to the log-off. The error in that
        // reply must neither keep it open nor bring up a box.
        QVERIFY(!h.exited);
        h.waitForChains();
        QVERIFY(h.exited && h.boxCount() == 0);
        QCOMPARE(h.hotel.callsOf("logoffRunner"), Table{{Handheld::staffId}});
    }

    void onlyADesktopMayCloseTheWindow()
    {
        Handheld h;
        h.start();
        Device::current().runtimeType = "Mobile";
        // close() returns false when the window refuses, and the client must go on running.
        QVERIFY(!h.window().close() && !h.exited);
        Device::current().runtimeType = "Desktop";
        QVERIFY(h.window().close() && h.exited);
    }

    void theDailyTimerRefreshesTheFiles()
    {
        Handheld h;
        h.start();
        QVERIFY(!h.app().fileRefreshTimer.isActive());
        h.logIn();
        // 86,400,000 ms are 24 hours.
        QVERIFY(h.app().fileRefreshTimer.isActive() && h.app().fileRefreshTimer.interval() == 86'400'000);

        // Changed only after the login has loaded the files, so the new room can reach the cache
        // only by the refresh.
        h.hotel.data().rooms = {{1, "Only room"}};
        // Delivers the tick by hand in place of waiting a day. QTimer ignores events with a
        // foreign id, hence the timer's own.
        QTimerEvent tick(h.app().fileRefreshTimer.timerId());
        QCoreApplication::sendEvent(&h.app().fileRefreshTimer, &tick);
        h.waitForChains();
        QVERIFY(CachedLists::loadLocations().value(0) == "Only room" && h.app().fileRefreshTimer.isActive());
    }

    void theClientRunsWithoutItsPushPort()
    {
        QTcpServer occupant;
        // Takes a free port and keeps it, so that the client's attempt to listen on it fails. Port
        // 0 below means that it does not listen, and the login has to work all the same.
        QVERIFY(occupant.listen(QHostAddress::AnyIPv4));
        Handheld h;
        h.start({{"pushPort", occupant.serverPort()}});
        h.logIn();
        QCOMPARE(h.app().serverSocket.listeningPort(), 0);
    }

    void aTapOnANotificationOpensItsList()
    {
        const PrivateBus bus;
        NotificationServer desktop(bus);
        Handheld h;
        h.logIn();
        // Codes 3 and 2 together lead to a single message notification, as the second post is
        // already the task.
        push(h, 3);
        push(h, 2);
        h.hotel.sendTask(
            {6000, h.hotel.data().areas[0].serviceType.name, "Umbrella", "", "Lobby", demo::Task::Sent, 301});
        h.waitUntil([&] { return desktop.shown.size() == 2; }, "two notifications");
        QCOMPARE(desktop.posts[0].title, "You have a new message");
        QCOMPARE(desktop.posts[1].title, "You have a new task");
        QVERIFY(desktop.posts[1].actions.contains("Show") && h.boxCount() == 0);

        // Starts a break, so that the tap on the notification arrives while the break screen is
        // open.
        h.tap({"Break", "Yes"});
        h.waitIdle();
        desktop.tap(desktop.posts[1].id);
        // An unset badge does not equal 0, so the client must have sent the count itself. It also
        // has to take back both notifications, not just the one tapped.
        h.waitUntil([&] { return h.shows("Umbrella") && desktop.shown.isEmpty() && desktop.badge == 0; },
                    "the task");
        h.waitForChains();
        // Opening the list ends the break at the server. Going back uncovers the break screen,
        // which starts another.
        QVERIFY(!h.hotel.data().runner(301)->onBreak); // its screen is covered
        h.back();
        h.waitIdle();
        QVERIFY(h.screen() == "BreakView" && h.hotel.data().runner(301)->onBreak); // a new break
        h.tap("End break");
        h.waitIdle();

        push(h, 2);
        h.waitUntil([&] { return desktop.shown.size() == 1; }, "a notification");
        // Opening the list through the menu, without a tap on the notification, must withdraw it
        // too.
        h.tap({"logoButton", "Complaints", "Messages"});
        h.waitUntil([&] { return desktop.shown.isEmpty(); }, "the list to take its notification back");
    }

    void aNotificationMayComeAtAnyMoment()
    {
        const PrivateBus bus;
        NotificationServer desktop(bus);
        Handheld h;
        h.start();
        // Leaves the settings with a changed language and an open box, so the tap on the
        // notification has to deal with both. The German title below shows that the change took
        // effect.
        h.tap({"settingsLabel", "Language", "DE", "Display scale"});
        push(h, 2);
        h.waitUntil([&] { return !desktop.shown.isEmpty(); }, "a notification");
        desktop.tap(desktop.posts[0].id);
        h.waitUntil([&] { return h.screen() == "PopupsView"; }, "the messages");
        h.settle();
        // The settings are saved, the box of their screen is gone with it, and nobody is logged in.
        QVERIFY(h.title() == "Nachrichten" && h.boxCount() == 0 && h.hotel.calls().isEmpty());
    }

    void otherSystemsShowABox_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        // On Windows a task and an unknown code are both announced as a message. On iOS the code
        // decides, and an unknown one shows nothing.
        QTest::newRow("Windows, task") << "Windows 11" << 1 << "You have a new message";
        QTest::newRow("Windows, nonsense") << "Windows 11" << 9 << "You have a new message";
        QTest::newRow("iOS, task") << "iOS" << 1 << "You have a new task";
        QTest::newRow("iOS, address") << "iOS" << 3 << "You have a new message";
        QTest::newRow("iOS, nonsense") << "iOS" << 9 << "";
    }

    void otherSystemsShowABox()
    {
        QFETCH(QString, system);
        QFETCH(int, code);
        QFETCH(QString, message);
        Handheld h;
        // Set before the start, so that the client comes up on the system in question.
        Device::current().os = Device::current().manufacturer = system;
        h.start();
        push(h, char(code));
        if (!message.isEmpty())
            QCOMPARE(h.answer(), QStringList({"Information", message}));
        // Also covers the case without a message, in which no box was answered before. Exit is
        // offered on Windows but not on iOS.
        h.tap("actionButton");
        QCOMPARE(h.shows("Exit"), system != "iOS");
    }

    void aShiftCanBeWorkedByKeyboardAlone()
    {
        Handheld h;
        // Starts unticked, so that the space bar below has something to turn on, which the setting
        // then proves.
        h.stored->rememberUser = false;
        h.start();
        // Moves the focus to each name in turn and presses Return, so a control that cannot be
        // reached by Tab stops the test there.
        const auto activate = [&](const QStringList &names) {
            for (const QString &name : names) {
                h.tabTo(name);
                h.press(Qt::Key_Return);
            }
        };
        h.tabTo("Remember me");
        h.press(Qt::Key_Space);
        h.tabTo("txtPassword", true);
        h.type("1234");
        h.press(Qt::Key_Return);
        h.waitUntil([&] { return h.screen() == "MainView"; }, "the main menu");
        QVERIFY(h.app().settings.rememberUser);

        activate({"Rapid response", "My tasks", "Lobby", "Status"});
        h.tabTo("Accept");
        h.press(Qt::Key_Space);
        h.type("soon");
        h.tabTo("OK", true);
        h.press(Qt::Key_Return);
        h.waitIdle();
        // The second and third arguments are the task's id and its new status; the fifth is the
        // typed remark.
        QCOMPARE(h.hotel.callsOf("taskStatusEvent2").value(0).mid(1, 2),
                 QStringList({QString::number(h.hotel.data().tasks[2].id), "3"}));
        QCOMPARE(h.hotel.callsOf("taskStatusEvent2").value(0).value(4), "soon");
        QVERIFY(h.texts().contains("Accepted"));

        h.back();
        h.waitIdle(); // the list loads anew
        h.back();
        h.back();
        activate({"Break", "Yes", "End break"});
        h.waitForChains();
        // Exactly two calls in this order: the break begins, then ends.
        QCOMPARE(h.hotel.callsOf("runnerBreak"),
                 Table({{Handheld::staffId, "true"}, {Handheld::staffId, "false"}}));

        activate({"Inspection", "Minibar"});
        h.tabTo("search");
        h.type("205");
        h.press(Qt::Key_Return);
        // Chooses the article in the list for room 205; the quantity typed next goes with it, and
        // the posting that reaches the hotel must carry the article's number, 7002.
        activate({"Next", "Sparkling water", "Next"});
        h.type("2");
        activate({"Finish", "OK", "No"});
        QCOMPARE(h.hotel.data().postings.value(0).articleNumber, 7002);

        h.back();
        h.press(Qt::Key_Menu);
        activate({"Settings"});
        QCOMPARE(h.screen(), "SettingsView");
        h.back();
        activate({"Log out", "Yes"});
        h.waitForChains();
        QVERIFY(h.screen() == "LoginView" && !h.app().loggedIn);
        // The log-off must be sent once, not repeated by the key presses.
        QCOMPARE(h.hotel.callsOf("logoffRunner").size(), 1);
    }
};

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
