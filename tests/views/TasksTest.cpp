/*
 * Checks the task lists, the single task with its changes of status, and the messages, as a
 * simulated handheld shows them. Each test arranges the demo hotel's data before it opens a
 * screen, or queues an odd answer for the next call, and then compares the visible texts with the
 * calls that the hotel received. The client must show a new status only when the hotel has
 * confirmed it, so many checks look at both sides. Tests that fix the clock or the time zone do so
 * through Device, which makes the expected times exact.
 */
#include "platform/Device.h"
#include "support/client/Handheld.h"

#include <QTest>

using namespace velk;
using namespace velk::test;

class TasksTest : public QObject
{
    Q_OBJECT

private:
    // Takes the second text of a row, which follows "Location:". For a task without a room that
    // would be the next label, since empty texts are left out of a row.
    static QStringList roomsIn(const Handheld &h)
    {
        QStringList rooms;
        for (const QStringList &row : h.rows())
            rooms.append(row.value(1));
        return rooms;
    }

    // Finds the value as the text right after the label. Without the label indexOf() gives -1, and
    // the first text of the screen is returned.
    static QString statusShown(const Handheld &h) { return h.texts().value(h.texts().indexOf("Status") + 1); }

private slots:
    void eachAreaListsItsOwnTasks()
    {
        Handheld h;
        // The area's name in capitals belongs to no area, so room "x" must appear in none of the
        // three lists.
        h.hotel.data().tasks.append(
            {6000, h.hotel.data().areas[0].serviceType.name.toUpper(), "x", "", "1", demo::Task::Sent, 301});
        h.logIn();
        const std::tuple<const char *, const char *, QStringList> areas[] = {
            {"Rapid response", "My tasks", {"205", "101", "Lobby", "312"}},
            {"Engineering", "My tasks", {"418", "205", "Spa"}},
            {"Complaints", "My complaints", {"312", "205", "523"}},
        };
        for (const auto &[area, list, rooms] : areas) {
            h.tap({"logoButton", area, list});
            h.waitIdle();
            QCOMPARE(roomsIn(h), rooms);
        }
        // The three calls carry the same staff id and no area, so the client itself sorts the
        // tasks into areas after the reply.
        QCOMPARE(h.hotel.callsOf("getOpenTasksByStaff"), Table(3, {Handheld::staffId}));
    }

    void rowsShowWhateverTheServerSendsAsPlainText()
    {
        Handheld h;
        QList<demo::Task> &tasks = h.hotel.data().tasks;
        tasks = tasks.first(3);
        tasks[0].scheduledAt = QDateTime({2026, 12, 26}, {9, 14});
        // A task without room or initiator, with markup as its details and a state outside the
        // usual ones. The row must keep its labels, show the markup letter by letter and name a
        // status.
        tasks[1] = {5002,      tasks[0].serviceType, demo::nil, "<img src='http://127.0.0.1:1/x'>",
                    demo::nil, demo::Task::State(7), 301};
        h.logIn();
        h.tap({"Rapid response", "My tasks"});
        h.waitIdle();
        QCOMPARE(h.rows().value(0),
                 QStringList({"Location:", "205", "Status:", "Sent", "Extra towels - two large, one small",
                              "Initiator: Dr Ann Brown", "VIP 2", "Assigned to:", "Me (anna)",
                              "2026/12/26 09:14:00"}));
        QCOMPARE(h.rows().value(1), QStringList({"Location:", "Status:", "Failed", tasks[1].details,
                                                 "Initiator: ", "VIP ", "Assigned to:", "Me (anna)"}));
        QCOMPARE(h.rows().value(2).mid(6, 3), QStringList({"VIP 0", "Assigned to:", "Front office"}));

        h.tap(tasks[1].details);
        // Checked on the opened task too, since one label that detects rich text would be enough
        // to load the picture.
        for (const QQuickItem *label : Finger::itemsIn(&h.app(), "QQuickText"))
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));

        using demo::Value;
        const Value odd =
            Value::record("OfServiceRequest",
                          {{"serviceType", Value::text(tasks[0].serviceType)}, {"state", Value::number(12)}});
        // An empty entry and a record with just two fields. The first must not stop the second
        // from being listed and opened, and the state 12, which has no name, is shown as its
        // number.
        h.hotel.answerNext("getOpenTasksByStaff", Value::array("OfServiceRequest", {Value::nil(), odd}));
        h.back();
        h.tap("12");
        QVERIFY(h.shows("Unknown") && statusShown(h) == "12");
    }

    void aRowKeepsItsLabelsAtEveryWidth()
    {
        Handheld h;
        demo::HotelData &hotel = h.hotel.data();
        hotel.tasks[2].room = "Restaurant terrace, south wing";
        hotel.tasks[2].department = "Housekeeping, floors one to three";
        // The runner's department is renamed with the task's, so that the two still match.
        std::ranges::find(hotel.runners, "anna", &demo::Runner::username)->department =
            hotel.tasks[2].department;
        h.logIn();
        h.tap({"Rapid response", "My tasks"});
        h.waitIdle();
        const QList<QQuickItem *> rows =
            Finger::itemsIn(h.app().navigator->activeView(), "QQuickAbstractButton");
        QCOMPARE(rows.size(), 4);
        // The row items are collected once and measured again at each width, so the layout must
        // adapt in place.
        for (const int width : {540, 479, 360, 300}) {
            h.resize({width, 960});
            for (QQuickItem *row : rows) {
                const QStringList texts = Finger::textsIn(row);
                const QString shown = QString::number(width) + " wide: " + texts.join(" | ");
                for (const QString label : {"Status:", "Assigned to:"}) {
                    // A label and its value may share one text, so only the beginning is compared.
                    const auto isLabel = [&](const QString &text) { return text.startsWith(label); };
                    QVERIFY2(std::ranges::any_of(texts, isLabel), qPrintable(shown));
                }
                // Whole labels; values cut short where they would overlap or leave the row.
                QList<QRectF> seen;
                for (QQuickItem *label : Finger::itemsIn(row, "QQuickText")) {
                    const QString text = Finger::textsIn(label).value(0);
                    // Takes 2 off the left and right and 4 off the top and bottom, so a label of
                    // 100 by 20 counts as 96 by 12. Labels may thus touch with their empty
                    // margins, but not with their letters.
                    const QRectF area = label->mapRectToScene(label->boundingRect().adjusted(2, 4, -2, -4));
                    if (text.isEmpty())
                        continue;
                    QVERIFY2(row->mapRectToScene(row->boundingRect()).contains(area)
                                 && std::ranges::none_of(
                                     seen, [&](const QRectF &other) { return other.intersects(area); }),
                             qPrintable(text + " at " + shown));
                    // Text that ends with a colon is a label and must be shown whole; other text
                    // may be cut short.
                    QVERIFY2(!text.endsWith(':') || !label->property("truncated").toBool(),
                             qPrintable(text + " at " + shown));
                    seen.append(area);
                }
            }
        }
    }

    void aTaskIsAcceptedAndFinished()
    {
        Handheld h;
        Device::current().now = [] { return QDateTime({2026, 12, 26}, {9, 30}, Qt::UTC); };
        // This is 2^62 + 1, more than a double can hold: a detour through one would round it to a
        // number ending in 904, and the hotel would get the wrong task.
        h.hotel.data().tasks[0].id = 4611686018427387905;
        h.logIn();
        h.tap({"Rapid response", "My tasks", "205", "Status"});
        QCOMPARE(h.rows(), Table({{"Accept"}, {"Reject"}}));
        // Cancel sends nothing, so the calls below contain a single acceptance.
        h.tap({"Accept", "Cancel", "Status", "Accept", "OK"});
        h.waitIdle();
        QCOMPARE(statusShown(h), "Accepted");

        h.tap({"Status", "Done"});
        h.type("left inside");
        h.tap("OK");
        h.waitIdle();
        // A finished task offers no further step, so this tap must open no box.
        h.tap("Status");
        QVERIFY(statusShown(h) == "Done" && h.boxCount() == 0);
        const QString id = "4611686018427387905", time = "2026-12-26T09:30:00.000Z";
        // Accepting is sent as 3 and finishing as 5, both with the time of the fixed clock; the
        // remark goes only with the second.
        QCOMPARE(h.hotel.callsOf("taskStatusEvent2"),
                 Table({{"301", id, "3", time, ""}, {"301", id, "5", time, "left inside"}}));

        h.back();
        h.waitIdle();
        // The finished task in room 205 has left the list, which shows the state at the hotel and
        // not an old copy.
        QCOMPARE(roomsIn(h), QStringList({"101", "Lobby", "312"}));
    }

    void aChangeThatFailedIsNotShownAsDone()
    {
        Handheld h;
        h.logIn();
        h.tap({"Rapid response", "My tasks", "205"});
        // One answer for each attempt: a connection cut off, a status of 1 and no status at all.
        // In the last two cases the hotel does run the change, yet the client can go only by the
        // reply, and keeps "Sent".
        h.hotel.failNext("taskStatusEvent2", demo::Mishap::HangUp);
        h.hotel.answerNext("taskStatusEvent2", demo::Value::number(1));
        h.hotel.answerNext("taskStatusEvent2", demo::Value::nil());
        h.tap({"Status", "Accept", "OK"});
        // Only the cut connection brings a box to close; after the other two replies none is left
        // open.
        h.answer();
        h.tap({"Status", "Accept", "OK", "Status", "Accept", "OK"});
        h.waitIdle();
        QVERIFY(statusShown(h) == "Sent" && h.boxCount() == 0);
    }

    void aComplaintIsClosedWithSatisfactionAndCompensation()
    {
        Handheld h;
        h.logIn();
        h.tap({"Complaints", "My complaints", "312", "Status", "Accept", "OK", "Status", "Done"});
        // Each list is opened and a choice made; the second choice of satisfaction replaces the
        // first, so only the last one is sent.
        h.tap(
            {"Satisfaction", "Delighted", "Satisfaction", "Satisfied", "Compensation", "Spa voucher", "OK"});
        h.waitIdle();
        const Table calls = h.hotel.callsOf("taskStatusEvent3");
        // Complaints use a call with two more arguments at the end. Accepting has no choices to
        // send, so both are -1.
        QCOMPARE(calls.value(0).mid(5), QStringList({"-1", "-1"}));
        QCOMPARE(calls.value(1).mid(5), QStringList({"42", "53"}));
        QCOMPARE(statusShown(h), "Done");
    }

    void messagesAreResolvedAndAnEmptyListLeaves()
    {
        Handheld h;
        // The language has just two texts, so the other labels appear below as their bare keys.
        h.hotel.data().languages = {
            {"XX",
             {"message.content.lift=Lift $1 stops at $2$3", "stapp.dateformat.datetime=d.M.yy 'at' H:mm"}}};
        h.logIn();
        Device::current().timeZone = QTimeZone("Europe/Berlin");
        h.tap({"actionButton", "Settings", "Update languages", "Yes", "OK", "logoButton", "Engineering"});
        // Four values make one message, so the two at the end are dropped. In the first text
        // "lift" picks the pattern, and "2;noon" fills $1 and $2, while $3 has no value and
        // vanishes. 1700000000000 ms is 22:13 UTC, which is 23:13 in Berlin in November. The
        // second text has too few parts and is shown as it is, and "soon" is no time, so its date
        // stays blank.
        h.hotel.answerNext("getPopups",
                           demo::Value::strings({"a|lift|c|2;noon|e", "High", "1700000000000", "unread",
                                                 "a|b|c", demo::nil, "soon", "", "incomplete", "Low"}));
        // Switched only now, because the taps before this go by the English labels.
        h.app().settings.language = "XX";
        h.tap("Messages");
        h.waitIdle();
        QCOMPARE(h.rows(),
                 Table({{"Lift 2 stops at noon", "str.service.status.created: 14.11.23 at 23:13",
                         "popup.message:", "global.priority: High"},
                        {"a|b|c", "str.service.status.created: ", "popup.message:", "global.priority: "}}));

        h.app().settings.language = "EN";
        h.back();
        h.tap("Messages"); // the hotel's own, for this runner alone
        h.waitIdle();
        QCOMPARE(h.rows().size(), 2);
        QCOMPARE(h.rows().value(1).value(0), "Team briefing at 15:00 in the staff room.");
        QCOMPARE(h.hotel.callsOf("getPopups"), Table(2, {Handheld::staffId}));

        h.back();
        h.hotel.data().messages.clear();
        // An empty list has nothing to show: it says so in a box, and OK leads back to the hub.
        h.tap({"Messages", "OK"});
        QCOMPARE(h.screen(), "HubView");
    }

    void lateRepliesTouchNoOtherScreen()
    {
        Handheld h;
        h.hotel.data().messages.clear();
        h.logIn();
        h.tap("Rapid response");
        // Leaves two screens while their requests are held: the first back() closes the busy box,
        // the second the screen.
        for (const auto &[tile, operation] :
             {std::pair{"Messages", "getPopups"}, {"My tasks", "getOpenTasksByStaff"}}) {
            h.hotel.hold(operation);
            h.tap(tile);
            h.waitForCalls(operation);
            h.back();
            h.back();
        }
        h.hotel.release("getOpenTasksByStaff");
        h.hotel.release("getPopups");
        // The empty message list still brings its box, but closing it must not leave the screen
        // that is open now.
        h.answer();
        h.waitForChains();
        QCOMPARE(h.screen(), "HubView");

        h.hotel.hold("taskStatusEvent2");
        h.tap({"My tasks", "205", "Status", "Accept", "OK"});
        h.waitForCalls("taskStatusEvent2");
        h.back();
        h.back();
        // Opens another task before the reply for room 205 arrives; the acceptance must not show
        // up on this one.
        h.tap("Lobby");
        h.hotel.release("taskStatusEvent2");
        h.waitForChains();
        QCOMPARE(statusShown(h), "Sent");
    }
};

QTEST_MAIN(TasksTest)
#include "TasksTest.moc"
