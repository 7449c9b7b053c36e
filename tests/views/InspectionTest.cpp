/*
 * Takes room status changes and minibar postings from the first tap to the call that reaches the
 * simulated hotel. The minibar scenarios use openMinibar, lookUp and post in this order, since the
 * wizard asks for the room, perhaps the guest, then the article and the amount. Failures, held
 * answers and odd answers are arranged before the tap that sends the call; afterwards the calls,
 * the boxes and the screen tell whether the right room and guest were charged.
 */
#include "platform/Directories.h"
#include "support/client/Handheld.h"
#include "util/CachedLists.h"
#include "util/Constants.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

class InspectionTest : public QObject
{
    Q_OBJECT

private:
    // No row is tapped here: the search alone has to leave the room chosen for Next. The wait
    // covers the guest lookup, so a caller can deal with the guest page or a question at once.
    static void lookUp(Handheld &h, const QString &room)
    {
        h.fill("search", room);
        h.press(Qt::Key_Return); // drops the focus, and no more
        QVERIFY(!h.item("search")->hasActiveFocus());
        h.tap("Next");
        h.waitIdle();
    }

    static void openMinibar(Handheld &h, int postingType)
    {
        h.stored->minibarPostingType = postingType;
        h.logIn();
        h.tap({"Inspection", "Minibar"});
    }

    // Finish sends the posting; its answer is left to the caller, who may be holding it back.
    static void post(Handheld &h, const QString &article, const QString &quantity)
    {
        h.tap({article, "Next"});
        h.type(quantity);
        h.tap("Finish");
    }

    static constexpr int toRoom = Constants::MINIBAR_POSTING_TYPE_ROOM;
    static constexpr int toGuest = Constants::MINIBAR_POSTING_TYPE_GUEST;

private slots:
    void aRoomsStatusIsSet_data()
    {
        QTest::addColumn<bool>("roomMode");
        QTest::addColumn<bool>("broadband");
        QTest::addColumn<QStringList>("path");
        QTest::newRow("from the file")
            << false << false << QStringList{"Inspection", "Room status", "102", "Next"};
        QTest::newRow("broadband") << false << true
                                   << QStringList{"Inspection", "Room status", "102", "Next"};
        QTest::newRow("room mode") << true << false
                                   << QStringList{"Enter room", "102", "Finish", "Room status"};
        QTest::newRow("both") << true << true << QStringList{"Enter room", "102", "Finish", "Room status"};
    }

    void aRoomsStatusIsSet()
    {
        QFETCH(bool, roomMode);
        QFETCH(bool, broadband);
        QFETCH(QStringList, path);
        Handheld h;
        h.stored->roomStatsEnabled = roomMode;
        h.stored->broadbandMode = broadband;
        h.logIn();
        h.tap(path << "Inspected");
        // In room mode the room is entered beforehand, so the status page is the wizard's first
        // and offers no Back.
        QCOMPARE(bool(h.control("Back")), !roomMode);
        h.tap({"Finish", "OK"});
        QCOMPARE(h.hotel.callsOf("setRoomState"),
                 Table({{"301", "", "102", "4"}})); // its number, not its row
        // Broadband mode fetches the locations for the wizard; otherwise they come from the stored
        // file and the hotel is not asked.
        QCOMPARE(h.hotel.callsOf("getServiceLocations").size(), broadband ? 1 : 0);
        QCOMPARE(h.screen(), "InspectView");
    }

    void theStatusPagesListWhatIsOnOffer()
    {
        Handheld h;
        h.stored->broadbandMode = true;
        h.logIn();
        // The rooms change after the login, so the page shows the hotel's new ones while the file
        // still holds more than 800 entries. Lobby is marked false and left out of the page, and
        // status 12 leaves room 3 with its name alone.
        h.hotel.data().rooms = {{1, "1", 7}, {2, "Lobby", 1, false}, {3, "3", 12}};
        h.hotel.failNext("getAvailableRoomStatuses", demo::Mishap::Fault);
        h.tap({"Inspection", "Room status", "3"});
        QCOMPARE(h.rows(), Table({{"1", "Occupied"}, {"3"}}));
        QVERIFY(!h.item("search") && CachedLists::loadLocations().size() > 800);
        h.tap({"refreshBtn", "Yes"});
        h.waitIdle();
        QVERIFY(h.selectedRow().trimmed() == "3" && CachedLists::loadLocations().size() == 3 * 4); // all

        h.tap({"Next", "OK", "Back", "Next", "Clean", "Back", "Next"}); // a failed load is made again
        // Back on the page, Clean is still marked, but Finish stays away until a status is tapped.
        QVERIFY(h.selectedRow() == "Clean" && !h.control("Finish"));
        h.tap("Dirty");
        QVERIFY(h.control("Finish"));
    }

    void aRoomStaysEnteredUntilItIsLeft()
    {
        Handheld h;
        h.stored->roomStatsEnabled = true;
        h.logIn();
        h.tap("Enter room");
        h.fill("search", "Lobby");
        QVERIFY(!h.control("Finish")); // not bookable
        h.fill("search", "205");
        h.tap("Finish");
        QVERIFY(h.app().lastSelectedLocation->name == "205" && h.app().navigator->length() == 2);

        h.tap({"logoButton", "Log out", "Yes"});
        h.logIn();
        // Enter room skips the choice of a room, because one still counts as entered after the
        // logout. Finish then brings no box and stays on the page.
        h.tap({"Enter room", "Room status", "Clean", "Finish"}); // the login has forgotten which room
        QVERIFY(h.boxCount() == 0 && h.screen() == "RoomStatusView");
        h.back();
        h.tap({"Leave room", "Enter room"});
        QCOMPARE(h.screen(), "RoomSelectView");
    }

    void aPostingGoesToTheRoomOrItsGuest_data()
    {
        QTest::addColumn<int>("postingType");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("guest");
        // A posting ends with two guest fields, such as G801 and R-4101; both are nil when it goes
        // to the room or the room is vacant. The taps in each row are what the lookup calls for:
        // none for one guest, a choice between two, a Yes for a vacant room.
        const QStringList nobody{demo::nil, demo::nil};
        QTest::newRow("room") << toRoom << "205" << QStringList() << nobody;
        QTest::newRow("one guest") << toGuest << "101" << QStringList() << QStringList{"G801", "R-4101"};
        QTest::newRow("two guests") << toGuest << "205" << QStringList{"Mr Brown, Paul", "Next"}
                                    << QStringList{"G803", "R-4206"};
        QTest::newRow("vacant") << toGuest << "102" << QStringList{"Yes"} << nobody;
    }

    void aPostingGoesToTheRoomOrItsGuest()
    {
        QFETCH(int, postingType);
        QFETCH(QString, room);
        QFETCH(QStringList, taps);
        QFETCH(QStringList, guest);
        Handheld h;
        openMinibar(h, postingType);
        lookUp(h, room);
        h.tap(taps);
        post(h, "Cola", "12");
        QCOMPARE(h.answer(), QStringList({"Information", "Done."}));
        h.tap("Yes");
        QVERIFY(!h.control("Next"));
        post(h, "Still water", "1");
        h.tap({"OK", "No"});

        // Two postings need one lookup, since the second keeps the room and guest of the first.
        // The hotel is asked by a 9 followed by the room's name, so 205 becomes 9205.
        QCOMPARE(h.hotel.callsOf("getOccupationsByRoom"), Table{{'9' + room}});
        QCOMPARE(h.hotel.callsOf("postConsumption2"),
                 Table({QStringList{"301", "", room, "7003", "12", "0"} + guest,
                        QStringList{"301", "", room, "7001", "1", "0"} + guest}));
        QCOMPARE(h.screen(), "InspectView");
    }

    void noGuestOfAnEarlierRoomIsCharged()
    {
        using demo::Value;
        Handheld h;
        openMinibar(h, toGuest);
        lookUp(h, "205");
        // Dr Brown is chosen and then left by Back, so a choice that was wrongly kept would show
        // up in the rooms that follow.
        h.tap({"Dr Brown, Ann", "Back"});

        const Value lastNameOnly = Value::record(
            "OfOccupation",
            {{"guest", Value::record("OfGuest",
                                     {{"personName", Value::record("OfPersonName",
                                                                   {{"lastName", Value::text("Ito")}})}})}});
        h.hotel.answerNext(
            "getOccupationsByRoom",
            Value::array("OfOccupation", {lastNameOnly, Value::nil(), Value::record("OfOccupation", {})}));
        lookUp(h, "312");
        // The three entries make two rows, Ito and a blank one. Next has to wait for a tap, as the
        // choice made for 205 does not count here.
        QCOMPARE(h.rows(), Table({{"Ito"}, {}}));
        QVERIFY(!h.control("Next"));
        h.tap({"Ito", "Next"});
        post(h, "Cola", "1");
        h.tap({"OK", "Yes", "Back", "Back"});

        h.hotel.answerNext("getOccupationsByRoom", Value::array("OfOccupation", {})); // asks no question
        lookUp(h, "418");
        post(h, "Cola", "1");
        h.tap({"OK", "Yes", "Back"});
        // From index 6 on a call carries the two guest fields. They must be nil for 312 and 418
        // alike; a value there would charge the guest chosen in 205.
        for (const QStringList &call : h.hotel.callsOf("postConsumption2"))
            QCOMPARE(call.mid(6), QStringList(2, demo::nil));

        h.hotel.answerNext("getOccupationsByRoom", // whoever follows a nil, nobody is in
                           Value::array("OfOccupation", {Value::nil(), lastNameOnly, lastNameOnly}));
        lookUp(h, "312");
        h.tap("No");
        QCOMPARE(h.screen(), "InspectView");
    }

    void aLateLookupAsksNothing()
    {
        Handheld h;
        openMinibar(h, toGuest);
        h.hotel.hold("getOccupationsByRoom");
        h.tap({"102", "Next"}); // vacant, which would ask whether to go on
        h.waitForCalls("getOccupationsByRoom");
        // The first back closes the busy box and the second leaves the wizard, so the answer
        // arrives with nobody waiting for it.
        h.back();
        h.back();
        h.hotel.release("getOccupationsByRoom");
        h.waitForChains();
        QVERIFY(h.boxCount() == 0 && h.screen() == "InspectView");
    }

    void aQuantityIsAWholeNumberFromOne()
    {
        Handheld h;
        // An article whose name is nil is listed by its short code, here WAT.
        h.hotel.data().articles[0].name = demo::nil;
        openMinibar(h, toRoom);
        lookUp(h, "101");
        h.tap({"WAT", "Next"});
        // The limit is that of a signed 32-bit integer: 2147483647 is accepted below, one more is
        // refused here.
        for (const char *text : {"", " ", "0", "0.5", "-2", "abc", "2.5", "Infinity", "1e12", "2147483648"}) {
            h.fill("value", text);
            QVERIFY2(!h.control("Finish"), text);
        }
        h.fill("value", "2147483647");
        QVERIFY(h.control("Finish"));
    }

    void reloadedArticlesReplaceTheFile()
    {
        Handheld h;
        openMinibar(h, toRoom);
        lookUp(h, "101");
        h.hotel.failNext("getPMSArticles", demo::Mishap::Fault);
        h.tap({"Cola", "refreshBtn", "Yes", "OK"});
        // A reload that fails keeps the list and the row chosen in it; one that succeeds replaces
        // the list, and Next goes with the lost choice.
        QCOMPARE(h.selectedRow(), "Cola");
        h.hotel.data().articles = {{1, "TEA", "Tea"}};
        h.tap({"refreshBtn", "Yes"});
        h.waitIdle();
        QVERIFY(h.rows() == Table{{"Tea"}} && !h.control("Next") && CachedLists::loadArticles().size() == 1);

        // Cut to 20 bytes, the file no longer yields any articles, and the page opens empty until
        // a reload fills it again.
        QFile(Directories::storage().filePath(Constants::pmsArticlesFileName)).resize(20);
        h.back();
        h.tap("Minibar");
        lookUp(h, "101");
        QVERIFY(h.rows().isEmpty());
        h.tap({"refreshBtn", "Yes", "Tea"});
        QVERIFY(h.control("Next"));
    }

    void aStatusThatIsNoNumberIsNotShownAsDone()
    {
        Handheld h;
        openMinibar(h, toRoom);
        lookUp(h, "101");
        h.hotel.answerNext("postConsumption2", demo::Value::text("ERROR"));
        post(h, "Cola", "1");
        // answer() reads a box and closes it, so these two calls look at two boxes in turn: first
        // the error, then the warning that the posting may have gone through. The question comes
        // third.
        QCOMPARE(h.answer()[0], "Error");
        QVERIFY(h.answer()[1].contains("may have been carried out"));

        QCOMPARE(h.box()[0], "Question");
        // A view pushed from elsewhere takes the open question away with it.
        h.app().navigator->pushView(AvailableClasses::settingsView); // as a notification would
        h.settle();
        QVERIFY(h.boxCount() == 0 && h.screen() == "SettingsView");
    }

    void aMissingStatusIsNotShownAsDone()
    {
        Handheld h;
        openMinibar(h, toRoom);
        lookUp(h, "101");
        h.hotel.answerNext("postConsumption2", demo::Value::nil());
        post(h, "Cola", "1");
        // Kept in a variable, because a second answer() would look at the next box.
        QStringList box = h.answer();
        QVERIFY(box[0] == "Information" && box[1].contains("may have been carried out"));
        h.tap("No");

        h.hotel.answerNext("setRoomState", demo::Value::nil());
        h.tap({"Room status", "102", "Next", "Inspected", "Finish"});
        box = h.answer();
        QVERIFY(box[0] == "Information" && box[1].contains("may have been carried out"));
        QVERIFY(h.screen() == "RoomStatusView" && h.control("Finish")); // to be tried again, as after a fault
    }

    void aGuestIsNeverChargedTwice()
    {
        Handheld h;
        openMinibar(h, toGuest);
        h.hotel.hold("getOccupationsByRoom");
        h.tap({"101", "Next"});
        h.waitForCalls("getOccupationsByRoom");
        // Back closes the busy box but does not withdraw the lookup. Until its answer is there,
        // the taps on 103 and Next must change nothing, or the guest of 101 could be paired with
        // room 103.
        h.back();
        h.tapOn(h.item("103")); // the answer on its way is about 101
        h.tapOn(h.item("Next"));
        h.hotel.release("getOccupationsByRoom");

        h.hotel.hold("postConsumption2");
        post(h, "Cola", "1");
        h.waitForCalls("postConsumption2");
        h.back();
        // The posting is still on its way, so Finish must not send it again and Back must not turn
        // the page.
        for (const char *button : {"Finish", "Back", "Finish"})
            h.tapOn(h.item(button));
        QVERIFY(h.boxCount() == 0 && h.item("Finish"));

        h.back();
        h.hotel.release("postConsumption2");
        QCOMPARE(h.answer(), QStringList({"Information", "Done."})); // although the wizard is gone
        h.waitForChains();
        QVERIFY(h.boxCount() == 0 && h.screen() == "InspectView");
        QVERIFY(h.hotel.data().postings.size() == 1 && h.hotel.data().postings[0].room == "101");
    }
};

QTEST_MAIN(InspectionTest)
#include "InspectionTest.moc"
