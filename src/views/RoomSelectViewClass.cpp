/*
 * Lets the user pick a room, records it in app and gives way to the inspection hub.
 */
#include "views/RoomSelectViewClass.h"

namespace velk {

void RoomSelectViewClass::build()
{
    setTitle(strings().getText("mobile.inspect.roomstatus.title"));
    m_location = &addPage<LocationSelectTaskItemClass>("pda.w71");
    m_location->bookableLocations = true;
    m_location->loadsFromServer = app.settings.broadbandMode;
}

void RoomSelectViewClass::doFinishWizard()
{
    // RoomStatusViewClass later takes its room from here, and MainViewClass reads the flag.
    app.lastSelectedLocation = m_location->list()->selectedItem();
    app.inRoom = true;
    if (const auto layout = AvailableClasses::find("views.inspect.InspectView"))
        navigator().replaceView(*layout);
}

} // namespace velk
