/*
 * Looks up runners by staff id and guests by room, taking the first match in list order.
 */
#include "demo-hotel/HotelData.h"

namespace velk::demo {

Runner *HotelData::runner(qint64 staffId)
{
    return find(runners, &Runner::staffId, staffId);
}

std::optional<Person> HotelData::guestOf(const QString &room) const
{
    const Occupation *occupation = find(occupations, &Occupation::room, room);
    return occupation ? std::optional(occupation->guest) : std::nullopt;
}

} // namespace velk::demo
