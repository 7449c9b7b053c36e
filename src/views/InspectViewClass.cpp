/*
 * Fills the inspection menu with a tile for room status and one for minibar posting, and in room
 * mode with a third that leaves the room.
 */
#include "views/InspectViewClass.h"

namespace velk {

void InspectViewClass::onViewActivate()
{
    QList<Tile> tiles{
        {"Icon_Inspect_roomstatus", "mobile.inspect.roomstatus.title", {"views.inspect.RoomStatusView"}},
        {"Icon_Inspect_minibar", "mobile.inspect.minibar.title", {"views.inspect.MinibarPostingView"}},
    };
    if (app.settings.roomStatsEnabled)
        tiles.append({"Icon_RR_logout", "global.exitRoom", {}, [this](const TileData &) { exitRoom(); }});

    setTitle(strings().getText("mobile.inspect.title"));
    setTiles(tiles);
}

void InspectViewClass::exitRoom()
{
    // MainViewClass reads this flag to choose between the room selection and this menu.
    app.inRoom = false;
    close();
}

} // namespace velk
