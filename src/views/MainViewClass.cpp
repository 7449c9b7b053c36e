/*
 * Builds the main menu, whose tiles name the view they open and the right they need. Break and
 * logout have callbacks of their own, which ask first and act only on a yes.
 */
#include "views/MainViewClass.h"

#include "chains/pdacontroller/RunnerChains.h"
#include "components/QuestionBoxClass.h"

namespace velk {

void MainViewClass::onViewActivate()
{
    const auto opens = [](const char *className, const char *right) {
        return TileData{className, {}, right};
    };
    // In room mode the label is global.enterRoom whether or not a room has been entered, and only
    // the target changes: the room selection while app.inRoom is false, the inspection hub once it
    // is true.
    const bool roomMode = app.settings.roomStatsEnabled;
    const char *inspection =
        roomMode && !app.inRoom ? "views.other.RoomSelectView" : "views.inspect.InspectView";

    setTitle(strings().getText("mobile.global.title"));
    setTiles({
        {"Icon_main_Rapid_Response_menu", "stapp.rr.title",
         opens("views.rapidresponse.RapidResponseView", "MobileRapidResponse")},
        {"Icon_main_Engineering_menu", "mobile.engineering.title",
         opens("views.engineering.EngineeringView", "MobileEngineering")},
        {"Icon_main_Complaints_menu", "mobile.complaints.title",
         opens("views.complaints.ComplaintsView", "MobileComplaints")},
        {"Icon_main_Inspect_menu", roomMode ? "global.enterRoom" : "mobile.inspect.title",
         opens(inspection, "MobileInspect")},
        {"Icon_RR_break", "pda.w60", opens("views.main.BreakView", "MobileBreak"),
         [this](const TileData &data) { askToBreak(data); }},
        {"Icon_RR_logout", "global.action.logout", {}, [this](const TileData &) { askToLogOut(); }},
    });
}

void MainViewClass::askToBreak(const TileData &data)
{
    // The tile's data is copied into the callback, because the answer comes after this method has
    // returned and its reference may no longer be valid.
    QuestionBoxClass::ask(strings().getText("pda.w60") + '?').whenAccepted(this, [this, data] {
        checkLoggedInAndOpenView(data);
    });
}

void MainViewClass::askToLogOut()
{
    QuestionBoxClass::ask(strings().getText("pda.w24")).whenAccepted(this, [this] {
        auto &chain = Chain::create<ChainLogoutRunner>(this, [this](const auto &) {
            // The event is not looked at, so a failed logout leads to the login screen too. If
            // another view has become active by then, the stack is left as it is.
            if (isActive())
                navigator().setFirstView(AvailableClasses::loginView);
        });
        chain.suppressResultBox = true;
        chain.logoffRunner();
    });
}

} // namespace velk
