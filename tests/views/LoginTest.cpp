/*
 * Follows a runner from the login through the loading of data to the logout, and back in again. A
 * login is a chain of hotel calls that starts with loginRunner and getUser; the scenarios let some
 * of them fail, come late or answer nil, then look at the screen, the stored settings and the
 * calls received. Answers released after the user has moved on may change the login state, but
 * must not replace the screen.
 */
#include "platform/Device.h"
#include "platform/Directories.h"
#include "support/client/Handheld.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    void aLoginLoadsWhatTheScreensNeed()
    {
        Handheld h;
        h.start();
        h.tap({"loginButton", "Log out"});
        QStringList calls;
        // Each call becomes text such as getUser(11), so one comparison covers the order of the
        // calls as well as their arguments.
        for (const demo::Call &call : h.hotel.calls())
            calls.append(call.operation + '(' + call.arguments.join(' ') + ')');
        QCOMPARE(
            calls,
            QStringList({"loginRunner(anna 81dc9bdb52d04dc20036dbd8313ed055 192.0.2.7)", "getUser(11)",
                         "getGeneralProperty(ServiceTracking VelkMobileComplaintsServiceTypeName)",
                         "getGeneralProperty(ServiceTracking VelkMobileRequestsServiceTypeName)",
                         "getGeneralProperty(ServiceTracking VelkMobileEngineeringServiceTypeName)",
                         "getTypes()", "getServiceRequestCompensations()", "getServiceRequestSatisfactions()",
                         "getServiceLocations()", "getPMSArticles()"}));

        h.hotel.close(); // a logout needs no server
        h.tap("Yes");
        h.waitForChains();
        QVERIFY(h.screen() == "LoginView" && !h.app().loggedIn && h.app().navigator->length() == 1);
        QVERIFY(h.app().fileRefreshTimer.isActive()); // it refreshes the files also while nobody works
    }

    void tilesFollowTheRights()
    {
        Handheld h;
        // Case makes no difference to mobileinspect, ReportViewer brings no tile here, and a nil
        // among the rights is passed over.
        h.hotel.data().runners[0].rights = {"mobileinspect", "MobileBreak", "ReportViewer", demo::nil};
        h.logIn();
        QCOMPARE(h.texts(), QStringList({"Inspection", "Break", "Log out"}));
        // The text lists alternatives split at commas, and one that is held is enough. Blanks are
        // not trimmed, so a space before MobileBreak makes it a different right, and an empty text
        // grants nothing.
        QVERIFY(h.app().hasRight("None,MobileBreak") && !h.app().hasRight("None, MobileBreak")
                && !h.app().hasRight(""));

        h.tap({"Log out", "Yes"});
        h.hotel.answerNext("getUser", demo::Value::nil());
        h.logIn();
        QCOMPARE(h.texts(), QStringList{"Log out"});
    }

    void onlyAnAcceptedLoginIsRemembered()
    {
        Handheld h;
        h.stored->rememberUser = false;
        h.start();
        QCOMPARE(h.item("txtPassword")->property("text"), "");
        h.tap("Remember me");
        h.fill("txtUsername", "ben");
        h.fill("txtPassword", "0000");
        h.tap("loginButton");
        QCOMPARE(h.answer(), QStringList({"Login failed", "The user name or the PIN is wrong."}));
        // A refused login leaves the settings on anna, although "Remember me" was tapped and ben
        // typed.
        QCOMPARE(h.app().settings.username, "anna");

        h.fill("txtPassword", "2345");
        h.logIn();
        h.restart();
        QCOMPARE(h.item("txtPassword")->property("text"), "2345");

        h.tap("Remember me");
        h.fill("txtUsername", "carla");
        h.fill("txtPassword", "3456");
        h.logIn();
        const AppSettings stored = *SettingsFile::read();
        // Carla logs in without being remembered, so the file records the cleared choice but keeps
        // ben's name.
        QVERIFY(stored.username == "ben" && !stored.rememberUser);
    }

    void loadingStopsOnlyWithoutTheUser()
    {
        Handheld h;
        h.start();
        h.hotel.failNext("getUser", demo::Mishap::Fault);
        h.tap("loginButton");
        h.answer();
        // The two calls are loginRunner and getUser: without the user nothing further is asked
        // for.
        QVERIFY(h.screen() == "LoginView" && h.hotel.calls().size() == 2);

        const QStringList others{"getTypes", "getServiceRequestCompensations", "getServiceLocations"};
        for (const QString &operation : others)
            h.hotel.failNext(operation, demo::Mishap::Fault);
        h.fill("txtUsername", "ben");
        h.fill("txtPassword", "2345");
        // One btnOk for each of the three failed loads; after them the main view opens all the
        // same.
        h.tap({"loginButton", "btnOk", "btnOk", "btnOk", "Engineering", "My tasks"});
        h.waitIdle();
        QVERIFY(h.app().loggedInData->username == "ben" && h.rows().isEmpty()); // no area has a service type
    }

    void filesAreRefreshedFromAlmostADayOn()
    {
        // How long ago the last refresh was, in minutes, and whether it is due: one stamped later than now
        // comes from a clock that was ahead, and would otherwise hold off every refresh until that time.
        const QDateTime now({2026, 3, 1}, {12, 0}, Qt::UTC);
        // The limit is 23 and a half hours: 1409 minutes fall one short of it, 1410 reach it.
        for (const auto &[minutes, due] : {std::pair{23 * 60 + 29, false},
                                           {23 * 60 + 30, true},
                                           {1, false},
                                           {-1, true},
                                           {-10 * 365 * 24 * 60, true}}) {
            Handheld h;
            // The clock stands still, so after a refresh the stored stamp can be tested for being
            // equal to now.
            Device::current().now = [&] { return now; };
            h.stored->lastFilesRefreshTime = now.addSecs(-60 * minutes);
            h.start();
            h.tap({"loginButton", "Log out"});
            QCOMPARE(h.hotel.callsOf("getServiceLocations").size(), due ? 1 : 0);
            QCOMPARE(SettingsFile::read()->lastFilesRefreshTime == now, due);
            QVERIFY(h.app().fileRefreshTimer.isActive());
        }
    }

    void settingsThatCannotBeSavedStopNothing()
    {
        Handheld h;
        h.start();
        // A directory under the file's name makes writing the settings fail, while the language
        // still changes in the running app.
        QVERIFY(Directories::storage().remove(SettingsFile::fileName)
                && Directories::storage().mkdir(SettingsFile::fileName));
        h.logIn();
        h.tap({"actionButton", "Settings", "Language", "DE"});
        h.back();
        QVERIFY(h.screen() == "MainView" && h.shows("Abmelden"));
    }

    void aLateLogoutLeavesTheNextLoginAlone()
    {
        Handheld h;
        h.logIn();
        h.hotel.hold("logoffRunner");
        h.tap({"Log out", "Yes"});
        h.waitForCalls("logoffRunner");
        // Back closes the busy box while the first logoff is still held. The second logout then
        // reaches the login page without an answer, so the held one arrives when a new login is in
        // place.
        h.back();
        const QString port =
            std::exchange(h.app().settings.port, "none"); // so that a second try ends at once
        h.tap({"Log out", "Yes", "txtPassword"});
        h.app().settings.port = port;
        h.logIn();
        h.hotel.release("logoffRunner");
        h.waitForChains();
        QVERIFY(h.app().loggedIn);
    }

    void lateAnswersChangeNoOtherScreen()
    {
        Handheld h;
        h.start();
        h.hotel.hold("getUser");
        h.tap("loginButton");
        h.waitForCalls("getUser");
        // Back gives up the login, and its late answer must not pull the user out of the settings.
        h.back();
        h.tap("settingsLabel");
        h.hotel.release("getUser");
        h.waitForChains();
        QCOMPARE(h.screen(), "SettingsView");

        h.back();
        h.logIn();
        h.hotel.hold("logoffRunner");
        h.tap({"Log out", "Yes"});
        h.waitForCalls("logoffRunner");
        h.back();
        h.tap("Engineering");
        // The late answer ends the login but leaves the hub in place; the next step from there
        // leads to the login page, with a single view on the stack.
        h.hotel.release("logoffRunner");
        h.waitForChains();
        QCOMPARE(h.screen(), "HubView");
        h.tap("My tasks"); // the gate notices
        QVERIFY(h.screen() == "LoginView" && h.app().navigator->length() == 1);
    }
};

QTEST_MAIN(LoginTest)
#include "LoginTest.moc"
