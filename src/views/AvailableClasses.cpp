/*
 * Resolves the names of screens to layout paths through one fixed table, and registers the alias
 * that the language files' string lists are stored under.
 */
#include "views/AvailableClasses.h"

#include "platform/amf/Value.h"
#include "util/LanguageFile.h"

namespace velk {
namespace {

// The class name alone finds a screen only where hasShortName is set. Names such as PopupsView
// occur in several areas, so they need the dotted form to be unambiguous.
struct Screen {
    const char *area;
    const char *className;
    bool hasShortName = false;
};

constexpr Screen screens[] = {
    {"rapidresponse", "MyTasksView"},
    {"rapidresponse", "NewTaskView"},
    {"rapidresponse", "OtherLocationsView"},
    {"rapidresponse", "PopupsView"},
    {"engineering", "MyTasksView"},
    {"engineering", "NewTaskView"},
    {"engineering", "OtherLocationsView"},
    {"engineering", "PopupsView"},
    {"complaints", "MyComplaintsView"},
    {"complaints", "NewComplaintView"},
    {"complaints", "OtherLocationsView"},
    {"complaints", "PopupsView"},
    {"main", "BreakView", true},
    {"inspect", "RoomStatusView", true},
    {"inspect", "MinibarPostingView", true},
    {"rapidresponse", "RapidResponseView", true},
    {"complaints", "ComplaintsView", true},
    {"engineering", "EngineeringView", true},
    {"inspect", "InspectView", true},
    {"main", "MainView", true},
    {"other", "RoomSelectView", true},
};

} // namespace

AvailableClasses::AvailableClasses()
{
    amf::registerClassAlias(LanguageFile::classAlias);
}

std::optional<QString> AvailableClasses::find(const QString &name)
{
    for (const auto &[area, className, hasShortName] : screens) {
        // Both "views.main.BreakView" and "BreakView" give "Views/main/BreakView", while
        // "MyTasksView" alone gives none. The comparison is case-sensitive.
        if (name == QString("views.%1.%2").arg(area, className) || (hasShortName && name == className))
            return QString("Views/%1/%2").arg(area, className);
    }
    return {};
}

} // namespace velk
