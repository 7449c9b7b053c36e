/*
 * Serves the runners' mobile client: login and breaks, lists to show, and the life of a task.
 * Several lists are sent flat, as strings in groups of fixed size, so the order within a group is
 * part of the protocol. Operations that change something check their arguments, act on the shared
 * hotel data and return an Outcome, which asNumber turns into a number. New tasks and messages go
 * through the DemoHotel, not straight into the lists.
 */
#include "demo-hotel/DemoHotel.h"
#include "demo-hotel/Records.h"
#include "demo-hotel/services/Service.h"

#include <QCryptographicHash>

namespace velk::demo {

namespace {

Value loginRunner(DemoHotel &hotel, const QStringList &in)
{
    Runner *runner = find(hotel.data().runners, &Runner::username, in[0]);
    // The client sends the MD5 hash of the pin as lower-case hex, and the comparison is
    // case-sensitive. An unknown name and a wrong pin give the same empty list, so the client
    // cannot tell them apart.
    if (!runner || in[1] != QCryptographicHash::hash(runner->pin.toUtf8(), QCryptographicHash::Md5).toHex())
        return Value::strings({});
    // A login also ends a break left over from before. From here on getUsers lists the runner,
    // until logoffRunner.
    runner->loggedOn = true;
    runner->onBreak = false;
    return Value::strings({runner->username, QString::number(runner->userId),
                           QString::number(runner->staffId), runner->language,
                           QString::number(runner->person.id)});
}

Outcome logoffRunner(DemoHotel &hotel, const QStringList &in)
{
    Runner *runner = hotel.data().runner(in[0].toLongLong());
    if (!runner)
        return UnknownStaff;
    runner->loggedOn = false;
    return Done;
}

Outcome runnerBreak(DemoHotel &hotel, const QStringList &in)
{
    Runner *runner = hotel.data().runner(in[0].toLongLong());
    if (!runner)
        return UnknownStaff;
    // XML allows both true and 1 for a boolean; anything else ends the break.
    runner->onBreak = in[1] == "true" || in[1] == "1";
    return Done;
}

Value getUsers(DemoHotel &hotel, const QStringList &)
{
    QStringList pairs;
    for (const Runner &runner : hotel.data().runners) {
        // Each runner who is logged on adds two strings, the username and the staff id.
        if (runner.loggedOn)
            pairs << runner.username << QString::number(runner.staffId);
    }
    return Value::strings(pairs);
}

Value getPopups(DemoHotel &hotel, const QStringList &in)
{
    QStringList groups;
    for (const Message &message : hotel.data().messages) {
        // Four strings make up one message, with the time in milliseconds since 1970. Messages
        // stay in the list after they are read, so a second call returns them again.
        if (message.staffId == in[0].toLongLong())
            groups << message.text << message.priority
                   << QString::number(message.createdAt.toMSecsSinceEpoch()) << "0";
    }
    return Value::strings(groups);
}

Value getServiceLocations(DemoHotel &hotel, const QStringList &)
{
    QStringList groups;
    // Each room takes four strings: name, id, status and whether it can be booked. Room 101 of the
    // sample starts with 101, 9101 and 1.
    for (const Room &room : hotel.data().rooms)
        groups << room.name << QString::number(room.id) << QString::number(room.status)
               << (room.bookable ? "true" : "false");
    return Value::strings(groups);
}

Value getAvailableRoomStatuses(DemoHotel &hotel, const QStringList &)
{
    // Value::strings turns the nil entry into a nil item and does not drop it, so the position
    // still equals the status number.
    return Value::strings(hotel.data().roomStatuses);
}

Value getPMSArticles(DemoHotel &hotel, const QStringList &)
{
    std::vector<Value> articles;
    for (const Article &article : hotel.data().articles)
        articles.push_back(ofPMSArticle(article));
    return Value::array("OfPMSArticle", std::move(articles));
}

Value getGeneralProperty(DemoHotel &hotel, const QStringList &in)
{
    const Area *area = find(hotel.data().areas, &Area::property, in[1]);
    // The property must belong to an area and the group must be ServiceTracking; otherwise the
    // answer is a nil.
    return area && in[0] == "ServiceTracking" ? generalProperty(in[0], *area)
                                              : Value::nil("domain:GeneralProperty");
}

// The common part of the three task queries: closed tasks are dropped first, then isWanted
// decides. No match gives an empty array, not a nil.
Value openTasks(const HotelData &data, auto isWanted)
{
    std::vector<Value> tasks;
    for (const Task &task : data.tasks) {
        if (task.isOpen() && isWanted(task))
            tasks.push_back(ofServiceRequest(task));
    }
    return Value::array("OfServiceRequest", std::move(tasks));
}

/// A runner's own tasks, and those that wait for anyone of the runner's department.
Value openTasksOf(const HotelData &data, const Runner *runner)
{
    // Without a runner no task matches, so an unknown id or name gives an empty array. In the
    // sample, the luggage task of the front office has no runner of its own and therefore reaches
    // Anna, who works there.
    return openTasks(data, [runner](const Task &task) {
        return runner
               && (task.staffId == Task::nobody ? task.department == runner->department
                                                : task.staffId == runner->staffId);
    });
}

Value getOpenTasksByStaff(DemoHotel &hotel, const QStringList &in)
{
    return openTasksOf(hotel.data(), hotel.data().runner(in[0].toLongLong()));
}

Value getOpenTasksByStaffName(DemoHotel &hotel, const QStringList &in)
{
    return openTasksOf(hotel.data(), find(hotel.data().runners, &Runner::username, in[0]));
}

Value getOpenTasksByRoomNr(DemoHotel &hotel, const QStringList &in)
{
    // The room query ignores who the task belongs to, so it also shows the tasks of other runners.
    return openTasks(hotel.data(), [&](const Task &task) { return task.room == in[0]; });
}

/// The task goes to the runner who raised it, so that one person can try both ends.
Outcome newServiceTask(DemoHotel &hotel, const QStringList &in)
{
    HotelData &data = hotel.data();
    const Runner *runner = data.runner(in[0].toLongLong());
    const QString &serviceText = in[2];
    const QString &room = in[3];
    // The service type is derived from the service text: Dripping tap leads to Repairs. The result
    // is an iterator, which must be compared with the end before it is used below.
    const auto area = std::ranges::find_if(
        data.areas, [&](const Area &area) { return find(area.services, &Choice::name, serviceText); });
    if (!runner)
        return UnknownStaff;
    if (area == data.areas.end())
        return UnknownItem;
    if (!find(data.rooms, &Room::name, room))
        return UnknownRoom;

    const QDateTime now = QDateTime::currentDateTime();
    // The new id is one above the highest, 5016 for the untouched sample. The empty list is
    // handled separately because std::ranges::max needs at least one element. The claimer is a
    // guest of the room or, if there is none, the runner.
    hotel.sendTask({.id = data.tasks.isEmpty() ? 1 : std::ranges::max(data.tasks, {}, &Task::id).id + 1,
                    .serviceType = area->serviceType.name,
                    .serviceText = serviceText,
                    .details = in[4],
                    .room = room,
                    .staffId = runner->staffId,
                    .department = runner->department,
                    .claimer = data.guestOf(room).value_or(runner->person),
                    .scheduledAt = now,
                    .modifiedAt = now});
    return Done;
}

/// A rejection is answered with a message, which is the way to try a pushed one.
Outcome taskStatusEvent2(DemoHotel &hotel, const QStringList &in)
{
    const Runner *runner = hotel.data().runner(in[0].toLongLong());
    Task *task = find(hotel.data().tasks, &Task::id, in[1].toLongLong());
    const int state = in[2].toInt();
    if (!runner)
        return UnknownStaff;
    // A task that is already closed is reported like one that does not exist.
    if (!task || !task->isOpen())
        return UnknownTask;
    // A task moves one step at a time: it must be accepted before it can be done, and accepting it
    // twice is not allowed. A rejection is possible from either open state.
    if (state != Task::Rejected && state != (task->state == Task::Accepted ? Task::Done : Task::Accepted))
        return NotAllowed;

    task->state = state;
    // The task passes to whoever reports on it, even if it was waiting for a department or
    // belonged to another runner.
    task->staffId = runner->staffId;
    task->modifiedAt = QDateTime::fromString(in[3], Qt::ISODate);
    if (state == Task::Rejected) {
        hotel.sendMessage({runner->staffId, QString("The dispatcher will find someone else for %1 (%2).")
                                                .arg(task->serviceText, task->room)});
    }
    return Done;
}

Outcome taskStatusEvent3(DemoHotel &hotel, const QStringList &in)
{
    // The client sends -1 when nothing was chosen; any other id must be in the list.
    const auto isNoneOrIn = [](const QList<Choice> &choices, const QString &id) {
        return id == "-1" || find(choices, &Choice::id, id.toLongLong());
    };
    // Both ids are checked before the task is touched, since taskStatusEvent2 changes it. With a
    // wrong id the task keeps its state.
    if (!isNoneOrIn(hotel.data().satisfactions, in[5]) || !isNoneOrIn(hotel.data().compensations, in[6]))
        return UnknownItem;
    // The first four arguments have the same places in both operations, so the whole list can be
    // passed on.
    return taskStatusEvent2(hotel, in);
}

} // namespace

Service guiPdaController()
{
    using enum Part;
    // Each entry gives the parts in the order in which the operation indexes its arguments, so a
    // change to one needs the same change to the other.
    return {
        "/qarn_pdacontroller/services/GuiPdaController",
        "qarn_pdacontroller",
        {
            {"loginRunner", {String, String, String}, loginRunner},
            {"logoffRunner", {Long}, asNumber<logoffRunner>},
            {"runnerBreak", {Long, Boolean}, asNumber<runnerBreak>},
            {"getUsers", {}, getUsers},
            {"getPopups", {Long}, getPopups},
            {"getServiceLocations", {}, getServiceLocations},
            {"getAvailableRoomStatuses", {}, getAvailableRoomStatuses},
            {"getPMSArticles", {}, getPMSArticles},
            {"getGeneralProperty", {String, String}, getGeneralProperty},
            {"getOpenTasksByStaff", {Long}, getOpenTasksByStaff},
            {"getOpenTasksByStaffName", {String}, getOpenTasksByStaffName},
            {"getOpenTasksByRoomNr", {String}, getOpenTasksByRoomNr},
            {"newServiceTask", {String, Int, String, String, String}, asNumber<newServiceTask>},
            {"taskStatusEvent2", {Long, Long, Int, DateTime, String}, asNumber<taskStatusEvent2>},
            {"taskStatusEvent3", {Long, Long, Int, DateTime, String, Long, Long}, asNumber<taskStatusEvent3>},
        }};
}

} // namespace velk::demo
