/*
 * Asks for a status, and outside room mode first for the room, then sends both to be set.
 */
#include "views/RoomStatusViewClass.h"

#include "chains/resman/ResManChains.h"

namespace velk {

void RoomStatusViewClass::build()
{
    setTitle(strings().getText("mobile.inspect.roomstatus.title"));
    if (!app.settings.roomStatsEnabled) {
        // Either page fits the one pointer, so the rest of the class need not know which was
        // added.
        m_location = app.settings.broadbandMode
                         ? &addPage<LocationSelectWithRoomStatusTaskItemClass>("pda.w71")
                         : &addPage<LocationSelectTaskItemClass>("pda.w71");
        m_location->bookableLocations = true;
    }
    m_status = &addPage<RoomStatusSelectTaskItemClass>("pda.w72");
}

void RoomStatusViewClass::doFinishWizard()
{
    // In room mode the room comes from RoomSelectViewClass. A login clears it, and with no room
    // nothing is sent.
    const auto room = m_location ? m_location->list()->selectedItem() : app.lastSelectedLocation;
    if (!room)
        return;
    auto &chain = createFinish<ChainSetRoomState>();
    chain.staffId = app.staffId();
    chain.roomNumber = room->name;
    chain.statusCode = m_status->list()->selectedItem()->attr;
    chain.setRoomState();
}

} // namespace velk
