/*
 * Answers the calls about users, rooms, stays and consumption. The lookups turn a record of the
 * hotel's data into a Value, or return a typed nil when nothing matches. The two operations that
 * change data check everything first and write last, so a refused call leaves the hotel as it was;
 * asNumber turns their Outcome into the number that is sent.
 */
#include "demo-hotel/DemoHotel.h"
#include "demo-hotel/Records.h"
#include "demo-hotel/services/Service.h"

namespace velk::demo {

namespace {

Value getUser(DemoHotel &hotel, const QStringList &in)
{
    // This looks for the user id, not the staff id: in the sample 11 finds Anna, while 301 finds
    // nobody.
    const Runner *runner = find(hotel.data().runners, &Runner::userId, in[0].toLongLong());
    return runner ? ofUser(*runner) : Value::nil("OfUser");
}

Value getOfRoom(DemoHotel &hotel, const QStringList &in)
{
    const Room *room = find(hotel.data().rooms, &Room::id, in[0].toLongLong());
    return room ? ofRoom(*room) : Value::nil("OfRoom");
}

Value getOccupationsByRoom(DemoHotel &hotel, const QStringList &in)
{
    const Room *room = find(hotel.data().rooms, &Room::id, in[0].toLongLong());
    std::vector<Value> occupations;
    for (const Occupation &occupation : hotel.data().occupations) {
        // Stays know their room by name only, hence the lookup of the room by id first. An unknown
        // id gives the same nil as a vacant room.
        if (room && occupation.room == room->name)
            occupations.push_back(ofOccupation(occupation));
    }
    return occupations.empty() ? Value::nil("service:ArrayOf_tns2_OfOccupation")
                               : Value::array("OfOccupation", std::move(occupations));
}

Outcome setRoomState(DemoHotel &hotel, const QStringList &in)
{
    HotelData &data = hotel.data();
    Room *room = find(data.rooms, &Room::name, in[2]);
    const int status = in[3].toInt();
    if (!data.runner(in[0].toLongLong()))
        return UnknownStaff;
    if (!room)
        return UnknownRoom;
    // The default covers numbers outside the list, so -1 and 6 are refused just like 3, whose
    // entry in the sample is nil.
    if (data.roomStatuses.value(status, nil) == nil)
        return NotAllowed;
    room->status = status;
    return Done;
}

Outcome postConsumption2(DemoHotel &hotel, const QStringList &in)
{
    HotelData &data = hotel.data();
    const Posting posting{
        .room = in[2], .articleNumber = in[3].toInt(), .amount = in[4].toInt(), .guestCode = in[6]};
    const QString &reservationNo = in[7];
    // A posting that names neither a guest code nor a reservation is charged to the room alone,
    // and no stay is needed. As soon as one of them is given, both must match the same stay in
    // that room: G801 with R-4101 fits room 101, but G801 with a nil reservation is an
    // UnknownGuest.
    const bool toGuest = posting.guestCode != nil || reservationNo != nil;
    const auto isCharged = [&](const Occupation &stay) {
        return stay.room == posting.room && stay.guestCode == posting.guestCode
               && stay.reservationNo == reservationNo;
    };

    if (!data.runner(in[0].toLongLong()))
        return UnknownStaff;
    if (!find(data.rooms, &Room::name, posting.room))
        return UnknownRoom;
    if (!find(data.articles, &Article::number, posting.articleNumber))
        return UnknownItem;
    if (toGuest && std::ranges::none_of(data.occupations, isCharged))
        return UnknownGuest;
    // The checks run in a fixed order, so a call with several mistakes reports the first one only.
    if (posting.amount < 1)
        return NotAllowed;
    data.postings.append(posting);
    return Done;
}

} // namespace

Service appResourceManagement()
{
    using enum Part;
    return {"/qarn_resman/services/AppResourceManagement",
            "qarn:resman",
            {
                {"getUser", {Long}, getUser},
                {"getOfRoom", {Long}, getOfRoom},
                {"getOccupationsByRoom", {Long}, getOccupationsByRoom},
                {"setRoomState", {Long, String, String, Int}, asNumber<setRoomState>},
                {"postConsumption2",
                 {Long, String, String, String, Int, Double, String, String},
                 asNumber<postConsumption2>},
            }};
}

} // namespace velk::demo
