/*
 * Holds the fixed differences between the three work areas in one table: service type, title keys,
 * details layout and the four menu tiles. Code that serves several areas can ask for an entry by
 * id instead of branching on the area. The entries are constant and shared, so a caller gets a
 * reference and not a copy of its own.
 */
#include "views/WorkArea.h"

#include "util/Constants.h"

namespace velk {

const WorkArea &WorkArea::of(Area::Id id)
{
    // Entries must stand in the order of the Area::Id values, because the id is the index. Being
    // static, the table outlives each call, so the returned reference stays valid. As constexpr it
    // needs members that can be built at compile time, which rules out QString, and designated
    // initialisers must follow the order in which the members are declared.
    static constexpr WorkArea areas[] = {
        {
            .serviceType = Constants::SERVICE_TYPE_REQUESTS,
            .titleKey = "stapp.rr.title",
            .listTitleKey = "stapp.rr.mytasks.title",
            .newTaskTitleKey = "stapp.rr.newtask.title",
            .detailsLayout = "Views/rapidresponse/TaskDetailsView",
            .myTasks = {"views.rapidresponse.MyTasksView", "Icon_RR_my_tasks", "stapp.rr.mytasks.title"},
            .newTask = {"views.rapidresponse.NewTaskView", "Icon_RR_new_task", "stapp.rr.newtask.title"},
            .otherLocations = {"views.rapidresponse.OtherLocationsView", "Icon_RR_other_tasks",
                               "stapp.rr.otherlocations.title"},
            .popups = {"views.rapidresponse.PopupsView", "Icon_Common_popups", "stapp.rr.popups.title"},
        },
        {
            .serviceType = Constants::SERVICE_TYPE_ENGINEERING,
            .titleKey = "mobile.engineering.title",
            .listTitleKey = "stapp.rr.mytasks.title",
            .newTaskTitleKey = "stapp.rr.newtask.title",
            .detailsLayout = "Views/engineering/TaskDetailsView",
            .myTasks = {"views.engineering.MyTasksView", "Icon_EN_my_tasks", "mobile.en.mytasks.title"},
            .newTask = {"views.engineering.NewTaskView", "Icon_EN_new_task", "mobile.en.newtask.title"},
            .otherLocations = {"views.engineering.OtherLocationsView", "Icon_EN_other_tasks",
                               "mobile.en.otherlocations.title"},
            .popups = {"views.engineering.PopupsView", "Icon_Common_popups", "stapp.rr.popups.title"},
        },
        {
            .serviceType = Constants::SERVICE_TYPE_COMPLAINTS,
            .titleKey = "mobile.complaints.title",
            .listTitleKey = "mobile.cp.mycomplaints.title",
            .newTaskTitleKey = "mobile.cp.newcomplaint.title",
            .detailsLayout = "Views/complaints/TaskDetailsView",
            .myTasks = {"views.complaints.MyComplaintsView", "Icon_CP_my_complaints",
                        "mobile.cp.mycomplaints.title"},
            .newTask = {"views.complaints.NewComplaintView", "Icon_CP_new_complaint",
                        "mobile.cp.newcomplaint.title"},
            .otherLocations = {"views.complaints.OtherLocationsView", "Icon_CP_other_complaints",
                               "mobile.cp.otherlocations.title"},
            .popups = {"views.complaints.PopupsView", "Icon_Common_popups", "stapp.rr.popups.title"},
        },
    };
    // The id must be 0, 1 or 2; with 2 this returns the complaints entry.
    return areas[id];
}

} // namespace velk
