/*
 * Drives the settings screen through a simulated handheld and checks what it shows, what it writes
 * to the settings file and what it reports. Each test builds its own Handheld, opens the screen
 * from the login view and then works by tapping labels, filling the editor and reading the boxes
 * that come up. The app's settings stay as they were until the screen is left, so the file is
 * compared only after back(). Deployment and Device are reached through current(), and a test sets
 * what it needs there once its Handheld exists.
 */
#include "events/dispatcher/RefreshDataTimerEventDispatcher.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "support/client/Handheld.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

class SettingsTest : public QObject
{
    Q_OBJECT

private:
    static void open(Handheld &h)
    {
        h.start();
        h.tap("settingsLabel");
    }

    static void enter(Handheld &h, const QString &row, const QString &text)
    {
        h.tap(row);
        h.fill("value", text);
        h.tap("OK");
    }

    // Needs a count of zero or more, since the loop ends only when the counter meets zero.
    static void tapActionBar(Handheld &h, int times)
    {
        while (times--)
            h.tapOn(h.item("actionBar"));
    }

private slots:
    void hiddenRowsNeedTheirKey()
    {
        Handheld h;
        open(h);
        // Labels and values alternate here, so a row that shows up too early breaks the comparison
        // as surely as a wrong value.
        QCOMPARE(h.texts(),
                 QStringList({"Language", "EN", "Display scale", "Automatic", "Location search keyboard",
                              "Numeric", "Update languages", "Tap to update", "Advanced settings", "Show",
                              "Version", "VELK Mobile v0.9.32, for VELK 2.6.1.425+"}));
        enter(h, "Advanced settings", "2468");
        QCOMPARE(h.answer(), QStringList({"Error", "That PIN is wrong."}));
        // With no PIN configured, an empty entry must not count as a match: the advanced rows stay
        // hidden.
        Deployment::current().settingsPin.clear();
        enter(h, "Advanced settings", "");
        h.answer();
        QVERIFY(!h.shows("Server"));

        tapActionBar(h, 2);
        // The double click counts as two taps: 2 + 2 = 4 leave the rows hidden, the fifth tap
        // shows them, and five more hide them again.
        QTest::mouseDClick(&h.window(), Qt::LeftButton, {}, {300, 30});
        QVERIFY(!h.shows("Password"));
        tapActionBar(h, 1);
        QVERIFY(h.shows("Password"));
        tapActionBar(h, 5);
        QVERIFY(!h.shows("Password"));

        h.back();
        QCOMPARE(*SettingsFile::read(), *h.stored); // untouched rows change nothing
    }

    void everyRowIsSavedWhenTheScreenIsLeft()
    {
        Handheld h;
        open(h);
        QList<std::optional<double>> notices;
        // Each change appends its old and its new value, so one change makes two entries in the
        // list.
        RefreshDataTimerEventDispatcher::getInstance().addEventListener<RefreshDataTimerEvent>(
            RefreshDataTimerEvent::INTERVAL_CHANGED, &h.app(),
            [&](const auto &event) { notices << event.oldValue << event.newValue; });

        // The order matters because two rows share the label "User name". Before the PIN opens the
        // advanced rows it is the service account's, afterwards the same tap reaches the runner's.
        tapActionBar(h, 5);
        enter(h, "User name", "service");
        enter(h, "Password", "service-secret");
        enter(h, "Advanced settings", Handheld::settingsPin);
        enter(h, "Server", "hotel.example");
        enter(h, "Port", "443");
        enter(h, "User name", "ben");
        enter(h, "PIN", "runner-secret");
        QCOMPARE(h.texts().count("********"), 2);
        h.tap({"PIN", "OK", "Server"}); // the editor holds the PIN, not the stars
        // Text typed into an editor that is closed with Cancel is dropped, so the server is still
        // the one entered above.
        h.type("never confirmed");
        h.tap({"Cancel", "Secure connection", "Yes", "Language", "DE", "Refresh period", "10 minutes"});
        h.tap({"Location search keyboard", "Default", "Minibar posting", "To a guest", "Broadband mode",
               "Yes"});
        // Confirming the display scale without a change brings no box; only a real change, one
        // step down to 90%, tells the user something.
        h.tap({"Room mode", "Yes", "Always authenticate to the services", "No", "Display scale", "OK"});
        QCOMPARE(h.boxCount(), 0);
        h.tap({"Display scale", "btnMinus", "OK"});
        QCOMPARE(h.answer()[0], "Information");
        // The row shows the new scale already, while the app's settings still equal the stored
        // ones.
        QVERIFY(h.shows("Custom - 90%") && h.app().settings == *h.stored);
        // The refresh period is announced before the screen is left, and once: from 0 to 10.
        QCOMPARE(notices, QList<std::optional<double>>({0, 10}));

        h.back();
        // Choices are saved as numbers or flags: the "Default" keyboard and posting "To a guest"
        // both become 1, and "Room mode" sets roomStatsEnabled.
        QCOMPARE(*SettingsFile::read(), AppSettings({.server = "hotel.example",
                                                     .port = "443",
                                                     .username = "ben",
                                                     .password = "runner-secret",
                                                     .language = "DE",
                                                     .refreshPeriod = 10,
                                                     .rememberUser = true,
                                                     .secureConnection = true,
                                                     .forceServicesAuth = false,
                                                     .servicesUsername = "service",
                                                     .servicesPassword = "service-secret",
                                                     .customAppScale = 90,
                                                     .locationSearchDefKeyboard = 1,
                                                     .broadbandMode = true,
                                                     .roomStatsEnabled = true,
                                                     .minibarPostingType = 1}));
        QVERIFY(!h.storage.reveals("runner-secret") && !h.storage.reveals("service-secret"));
        // The language takes effect as soon as the screen is left, the scale only after a restart:
        // 1 here, 0.9 below.
        QVERIFY(h.shows("Anmelden") && h.app().scale() == 1);
        h.restart();
        QCOMPARE(h.app().scale(), 0.9);
    }

    void aLanguageUpdateReportsOnlyWhenItIsDone()
    {
        Handheld h;
        h.hotel.data().languages.append(demo::Language{"FR", {"login.title=Entrer"}});
        open(h);
        h.hotel.failNext("getLanguages", demo::Mishap::ServerError);
        h.tap({"Update languages", "Yes"});
        QCOMPARE(h.answer(), QStringList({"Update languages", "Something went wrong.\r\n\r\n500 500"}));

        h.hotel.hold("getLanguages");
        h.tap({"Update languages", "Yes"});
        // The failed call above counts too, since the hotel records a call before it answers;
        // hence 2.
        h.waitForCalls("getLanguages", 2);
        h.back();
        h.tap({"Update languages", "Yes"}); // it is running already
        h.back();
        h.back();
        QVERIFY(h.boxCount() == 0 && h.screen() == "LoginView");
        // The update goes on after its screen is gone, and its outcome then appears over the login
        // view.
        h.hotel.release("getLanguages");
        QCOMPARE(h.answer(), QStringList({"Update languages", "Done."}));

        h.tap({"settingsLabel", "Language", "FR", "logoButton"});
        QVERIFY(h.shows("Entrer"));
    }

    void theVersionRowOpensTheMakersAddress()
    {
        Handheld h;
        QList<QUrl> opened;
        // Records the address instead of opening it. "No" must add nothing, so the list ends with
        // one entry.
        Device::current().openUrl = [&](const QUrl &url) { opened.append(url); };
        Deployment::current().makerUrl = "https://example.com/velk";
        open(h);
        h.tap({"Version", "No", "Version", "Yes"});
        QCOMPARE(opened, QList<QUrl>{QUrl("https://example.com/velk")});
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
