/*
 * Walks the wizards for new tasks, other people's tasks and room status on a simulated handheld
 * that talks to a demo hotel. A test prepares the hotel's data or queues special answers for an
 * operation, steps through the pages with Next, Back and Finish, and compares the rows, the boxes
 * and the calls that the hotel recorded. Where a reply must come late, the operation is held
 * first, waitForCalls() makes sure that the request has arrived, and release() lets the answer go
 * once the user has moved on.
 */
#include "platform/Directories.h"
#include "support/client/Handheld.h"
#include "util/CachedLists.h"
#include "util/Constants.h"
#include "util/Helper.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace velk;
using namespace velk::test;

class TaskWizardsTest : public QObject
{
    Q_OBJECT

private:
    // Starts from the logo button, so it also opens a fresh wizard from within one that is already
    // open.
    static void openNewTask(Handheld &h) { h.tap({"logoButton", "Rapid response", "New task"}); }

private slots:
    // The first two entries of a path lead to the wizard, the third is the service to choose,
    // which is also sent to the hotel, and the fourth is the list where the task must turn up.
    void aNewTaskReachesItsList_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("serviceTypeId");
        QTest::newRow("request") << QStringList{"Rapid response", "New task", "Baby cot", "My tasks"} << "1";
        QTest::newRow("repair") << QStringList{"Engineering", "New task", "Door lock", "My tasks"} << "2";
        QTest::newRow("complaint") << QStringList{"Complaints", "New complaint", "Noise", "My complaints"}
                                   << "3";
    }

    void aNewTaskReachesItsList()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, serviceTypeId);
        Handheld h;
        h.logIn();
        h.tap(path.first(2));
        // Nothing is chosen yet on the first page, so there is no way forward, and no page to go
        // back to.
        QVERIFY(!h.control("Back") && !h.control("Next"));
        // The prefix alone selects the row "Gym", which makes Next appear without a tap on the
        // list.
        h.fill("search", "Gy");
        h.tap("Next");
        h.waitIdle();
        QVERIFY(!h.control("Next") && !h.item("search"));
        h.tap({path[2], "Next", "Back", "Back"});
        // Two steps back, the first page still has its search text and its row. The two Next taps
        // that follow choose nothing, so the second page must have kept its service as well.
        QVERIFY(h.item("search")->property("text") == "Gy" && h.selectedRow() == "Gym");
        h.tap({"Next", "Next"});
        h.type("today");
        h.press(Qt::Key_Return); // leaves the field, and no more
        // The field has lost the focus by now, so this character must go nowhere: the hotel
        // receives "today".
        h.type("!");
        h.tap("Finish");
        QCOMPARE(h.answer(), QStringList({"Information", "Done."}));

        // One call, although the first page was left twice: going on again with the same location
        // does not fetch the services anew.
        QCOMPARE(h.hotel.callsOf("getAssignedToFieldOptions"),
                 Table({{"AAEDBA==", "-1", "-1", "301", serviceTypeId, "-1"}}));
        QCOMPARE(h.hotel.callsOf("newServiceTask"), Table({{"301", "-1", path[2], "Gym", "today"}}));
        const amf::Object stored = *Helper::loadArray(Constants::servicesFileName)->first().toObject();
        QVERIFY(stored.value("serviceCode").toString() && stored.value("clickable") == false);
        h.tap({path[3], path[2] + " - today"});
    }

    void anEndlessServiceTextIsCutForDisplayOnly()
    {
        Handheld h;
        const QString endless(1'000'000, 'x');
        h.hotel.data().areas[0].services = {{1, endless, "LONG"}};
        h.logIn();
        openNewTask(h);
        h.tap({"101", "Next"});
        h.waitIdle();
        // The list cuts the million characters to fewer than 11,000, while the call below must
        // carry them all.
        QVERIFY(h.rows().value(0).join("").size() < 11'000);
        h.tapOn(h.item("LONG")->parentItem()); // its middle, where the text scrolls
        h.tap({"Next", "Finish", "OK"});
        QVERIFY(h.hotel.callsOf("newServiceTask").value(0).value(2) == endless);
    }

    void onlyAnErrorKeepsTheWizardOpen()
    {
        Handheld h;
        h.logIn();
        // The three answers are used up in this order, one for each Finish. The fault keeps the
        // hotel from running the operation; for the other two it runs, and only its result is
        // replaced.
        h.hotel.failNext("newServiceTask", demo::Mishap::Fault);
        h.hotel.answerNext("newServiceTask", demo::Value::nil());
        h.hotel.answerNext("newServiceTask", demo::Value::number(3));
        openNewTask(h);
        h.tap({"101", "Next", "Luggage", "Next", "Finish"});
        QCOMPARE(h.answer()[0], "Error");
        QCOMPARE(h.answer()[1], "Something went wrong.\r\n\r\n0 The hotel is out of order (Try again later)");
        h.tap("Finish"); // answered without a status, which tells nothing
        QCOMPARE(h.answer(),
                 QStringList({"Information", "Something went wrong.\r\n\r\n1000 The server's answer "
                                             "cannot be read. The request may have been carried out: "
                                             "check before you repeat it. (DecodingError)"}));
        // The wizard is still open after the unreadable answer, so the request can be repeated.
        // The status 3 is a readable answer: it is reported as a problem too, but it closes the
        // wizard.
        h.tap("Finish");
        QCOMPARE(h.answer()[1], "Something went wrong.\r\n\r\n3");
        QCOMPARE(h.hotel.callsOf("newServiceTask"), Table(3, {"301", "-1", "Luggage", "101", ""}));
        QCOMPARE(h.screen(), "HubView");
    }

    void oneTapMakesOneStep()
    {
        using namespace std::chrono_literals;
        // The hold-back lasts as long as the platform's double-click interval, so the pauses below
        // are derived from it rather than fixed.
        const std::chrono::milliseconds doubleTap(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        Handheld h;
        h.logIn();
        openNewTask(h);
        h.tap({"101", "Next"});
        h.now = h.now.addSecs(-3600); // a time sync after the page change holds back no later tap
        h.tap("Back");
        QCOMPARE(h.selectedRow(), "101");
        h.tap({"Next", "Luggage"});
        h.tapPause = 80ms;
        h.tap("Next");
        h.tapOn(h.item("Finish")); // the tail of a double tap
        // 80 ms plus the interval less 81 ms puts this tap 1 ms before the end of the interval,
        // counted from Next. With an interval of 400 ms the taps come at 80, 399 and 400 ms, and
        // only the last one works. The dropped taps must not start the interval again.
        h.tapPause = doubleTap - 81ms;
        h.tapOn(h.item("Finish"));
        QVERIFY(h.boxCount() == 0 && h.hotel.callsOf("newServiceTask").isEmpty());
        h.tapPause = 1ms;
        h.tap("Back");
        QVERIFY(h.selectedRow() == "Luggage" && h.control("Next"));

        // Keys are pressed on purpose: they are not held back.
        h.tabTo("Next");
        h.press(Qt::Key_Return);
        // Typed without a tap on the field first, so the last page must give its text field the
        // focus by itself.
        h.type("at once");
        h.tabTo("Finish");
        h.press(Qt::Key_Return);
        QCOMPARE(h.answer(), QStringList({"Information", "Done."}));
        QCOMPARE(h.hotel.callsOf("newServiceTask"), Table({{"301", "-1", "Luggage", "101", "at once"}}));
    }

    void theSearchGoesByPrefixAndTheMemoryByName()
    {
        Handheld h;
        // The order is part of the test: "100" stands before "10", and "A12" before "a12", so a
        // search that ignored case or a memory that went by prefix would stop at the wrong row.
        h.hotel.data().rooms = {{1, "100"}, {2, "10"}, {3, "A12"}, {4, "a12"}};
        for (int id = 5; id <= 10'000; ++id)
            h.hotel.data().rooms.append({id, 'R' + QString::number(id)});
        h.logIn();
        openNewTask(h);
        h.tap("10");
        // Pairs of a search text and the row it must select. An empty search selects the first
        // row, and one without a match selects none, which takes Next away.
        for (const auto &[text, row] :
             {std::pair{"a", "a12"}, {"", "100"}, {"R10000", "R10000"}, {"x", ""}}) {
            h.fill("search", text);
            QCOMPARE(h.selectedRow(), row);
            QCOMPARE(bool(h.control("Next")), *row != 0);
            // The empty row name has no item to measure, so the position is checked only for a
            // match.
            QVERIFY(!*row || h.item(row)->mapToScene({}).y() == 2 * 66); // at the top of the list
        }
        // Of the 10,000 rooms only a few have items at a time; the others are made when the list
        // scrolls to them.
        QVERIFY(h.rows().size() < 20);

        openNewTask(h);
        // The tapped "10" is remembered, not one of the rows that the searches selected after it.
        QVERIFY(h.selectedRow() == "10" && h.control("Next"));
        // Takes "10" out of the hotel's list, so after the refresh the remembered location names
        // nothing and must be forgotten.
        h.hotel.data().rooms.removeAt(1);
        h.tap({"refreshBtn", "Yes"});
        h.waitIdle();
        QVERIFY(h.selectedRow().isEmpty() && !h.app().lastSelectedLocation);
    }

    void aRefreshMendsADamagedFileAndAFailedOneKeepsIt()
    {
        Handheld h;
        h.logIn();
        // Cuts the saved list to its first 100 bytes, which can no longer be read as a whole. The
        // page must then open without rows rather than fail.
        QFile(Directories::storage().filePath(Constants::locationsFileName)).resize(100);
        openNewTask(h);
        QVERIFY(h.rows().isEmpty());
        // Three values make one location: the first three give a row without a name, the last
        // three the row "7".
        h.hotel.answerNext("getServiceLocations",
                           demo::Value::strings({demo::nil, demo::nil, demo::nil, demo::nil, "7", "1"}));
        h.tap({"refreshBtn", "No", "refreshBtn", "Yes", "7"});

        h.hotel.close();
        h.tap({"refreshBtn", "Yes", "OK"});
        // The open page loses its rows when the refresh fails, but the saved list does not: a new
        // wizard reads both rows from it again.
        QVERIFY(h.rows().isEmpty() && !h.control("Next"));
        openNewTask(h);
        QCOMPARE(h.rows(), Table({{}, {"7"}}));
    }

    void aPageThatWaitsForRowsIsNotLeftBehind()
    {
        Handheld h;
        h.logIn();
        openNewTask(h);
        h.hotel.hold("getAssignedToFieldOptions");
        h.hotel.hold("getServiceLocations");
        h.tap({"101", "Next"});
        h.waitForCalls("getAssignedToFieldOptions");
        // Closes the busy box only. The request goes on, and the page behind the box is still
        // there without its rows.
        h.back();
        h.tap({"Back", "refreshBtn", "Yes"});
        h.waitForCalls("getServiceLocations");
        h.back();
        QVERIFY(!h.control("Next"));

        h.back();
        // Both replies arrive after the wizard has been left. Neither may bring a page back or
        // move the user from the hub.
        h.hotel.release("getAssignedToFieldOptions");
        h.hotel.release("getServiceLocations");
        h.waitForChains();
        QCOMPARE(h.screen(), "HubView");
    }

    // Each path ends on the last page, just before Finish; the screen is the one that back() must
    // lead to from there.
    void aFinishIsSentOnceAndItsOutcomeOutlivesTheWizard_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("screen");
        const QStringList newTask{"Rapid response", "New task", "101", "Next", "Luggage", "Next"};
        const QStringList roomStatus{"Inspection", "Room status", "102", "Next", "Inspected"};
        QTest::newRow("new task") << newTask << QString("newServiceTask") << QString("HubView");
        QTest::newRow("room status") << roomStatus << QString("setRoomState") << QString("InspectView");
    }

    void aFinishIsSentOnceAndItsOutcomeOutlivesTheWizard()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, operation);
        Handheld h;
        h.logIn();
        h.tap(path);
        h.hotel.hold(operation);
        h.tap("Finish");
        h.waitForCalls(operation);
        h.back(); // closes the busy box, while the request goes on
        // While the request is under way, neither a second Finish nor Back may do anything, though
        // the busy box no longer covers them.
        for (const char *button : {"Finish", "Back", "Finish"})
            h.tapOn(h.item(button));
        QVERIFY(h.boxCount() == 0 && h.item("Finish"));

        h.back();
        QTEST(h.screen(), "screen");
        h.hotel.release(operation);
        // The reply reaches a wizard that is gone, so its box appears over the screen behind it,
        // and that screen must stay.
        QCOMPARE(h.answer(), QStringList({"Information", "Done."}));
        h.waitForChains();
        QVERIFY(h.boxCount() == 0 && h.hotel.callsOf(operation).size() == 1);
        QTEST(h.screen(), "screen");
    }

    // The last entry of a path is the room by which the task is found in the resulting list. Only
    // the runner's own tasks, looked up by name and outside the complaints, can be changed there.
    void othersTasksAreReadOnly_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("editable");
        const QString byName = "getOpenTasksByStaffName", byRoom = "getOpenTasksByRoomNr";
        QTest::newRow("own") << QStringList{"Rapid response", "Other tasks", "Attendant", "anna", "205"}
                             << byName << true;
        QTest::newRow("ben's") << QStringList{"Engineering", "Other tasks", "Attendant", "ben", "334"}
                               << byName << false;
        QTest::newRow("own complaints")
            << QStringList{"Complaints", "Other complaints", "Attendant", "anna", "523"} << byName << false;
        QTest::newRow("a room's") << QStringList{"Rapid response", "Other tasks", "Location", "101", "101"}
                                  << byRoom << false;
    }

    void othersTasksAreReadOnly()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, operation);
        Handheld h;
        h.logIn();
        h.tap({path[0], path[1], path[2], "Next", path[3], "Finish"});
        h.waitIdle();
        QCOMPARE(h.title(), "Other tasks (" + path[2] + ": " + path[3] + ')');
        QCOMPARE(h.hotel.callsOf(operation), Table{{path[3]}});
        h.tap({path[4], "Status"});
        // The status opens a box of choices only if the task may be changed; otherwise the tap
        // does nothing.
        QTEST(h.boxCount() == 1, "editable");
    }

    void theSecondPageFollowsTheChoice()
    {
        Handheld h;
        h.logIn();
        // Two values make one user. The pair without a name and the single value at the end are
        // skipped, which leaves ben and carla.
        h.hotel.answerNext("getUsers", demo::Value::strings(
                                           {"ben", "302", demo::nil, demo::nil, "carla", demo::nil, "lone"}));
        h.tap({"Engineering", "Other tasks", "Attendant", "Next", "ben", "Back", "Next"});
        QCOMPARE(h.rows(), Table({{"ben"}, {"carla"}}));
        h.hotel.failNext("getUsers", demo::Mishap::Fault);
        h.tap({"refreshBtn", "Yes", "OK"});
        // A failed refresh keeps the rows and the choice on this page.
        QVERIFY(h.selectedRow() == "ben" && h.control("Finish"));

        h.tap({"Back", "Location", "Next", "search", "Back", "Attendant", "Next", "david"});
        // Three calls: the first visit, the failed refresh, and the return to "Attendant" after
        // "Location" was chosen. Going back and on with the same choice fetches nothing.
        QCOMPARE(h.hotel.callsOf("getUsers").size(), 3);
    }
};

QTEST_MAIN(TaskWizardsTest)
#include "TaskWizardsTest.moc"
