/*
 * Asks whether to look by attendant or by location, and fits the second page to the answer.
 * Between calls exactly one of m_attendant and m_location is set once build() has run, and
 * doFinishWizard() tells from this which was chosen.
 */
#include "views/OtherLocationsViewClass.h"

#include "views/ViewData.h"

namespace velk {

void OtherLocationsViewClass::build()
{
    setTitle(strings().getText("stapp.rr.otherlocations.title"));
    m_choice = &addPage<SimpleSelectTaskItemClass>("velk.page.choice");
    m_choice->setRows(
        {{strings().getText("pda.w19"), "attendant"}, {strings().getText("pda.w41"), "location"}});
    m_attendant = &addPage<AttendantSelectTaskItemClass>("pda.w70");
}

void OtherLocationsViewClass::goForward()
{
    // The null tests keep a page that already fits, along with its selection. After a change the
    // new page is added before the old one is removed.
    const bool byAttendant = m_choice->list()->selectedItem()->data == "attendant";
    if (byAttendant && !m_attendant) {
        m_attendant = &addPage<AttendantSelectTaskItemClass>("pda.w70");
        removePage(std::exchange(m_location, nullptr));
    } else if (!byAttendant && !m_location) {
        m_location = &addPage<LocationSelectTaskItemClass>("pda.w71");
        removePage(std::exchange(m_attendant, nullptr));
    }
    WizardView::goForward();
}

void OtherLocationsViewClass::doFinishWizard()
{
    TaskListData data;
    if (m_attendant) {
        // The id lets MyTasksViewClass recognise an attendant who is the logged-in user.
        const auto [name, id] = *m_attendant->list()->selectedItem();
        data = {.taskType = ChainLoadTasks::TASKS_ATTENDANT, .attendant = name, .attendantId = id};
    } else {
        data = {.taskType = ChainLoadTasks::TASKS_LOCATION,
                .location = m_location->list()->selectedItem()->name};
    }
    if (const auto layout = AvailableClasses::find(WorkArea::of(m_area).myTasks.className))
        navigator().pushView(*layout, data);
}

} // namespace velk
