/*
 * Builds a three-page wizard whose title and service type come from the work area, and sends the
 * answers as one new task.
 */
#include "views/NewTaskViewClass.h"

#include "chains/pdacontroller/TaskChains.h"

namespace velk {

void NewTaskViewClass::build()
{
    const WorkArea &area = WorkArea::of(m_area);
    setTitle(strings().getText(area.newTaskTitleKey));
    m_location = &addPage<LocationSelectTaskItemClass>("pda.w71");
    m_service = &addPage<StrServiceSelectTaskItemClass>("velk.page.service");
    m_service->serviceType = area.serviceType;
    m_details = &addPage<DetailsSelectTaskItemClass>("velk.page.details");
}

void NewTaskViewClass::doFinishWizard()
{
    auto &chain = createFinish<ChainNewTask>();
    chain.staffId = app.staffId();
    // The location and the service are dereferenced, so both pages need a selection by now. The
    // details are passed on without a check here.
    chain.serviceLocation = m_location->list()->selectedItem()->name;
    chain.serviceText = m_service->list()->selectedItem()->serviceText;
    chain.serviceDetails = m_details->value();
    chain.newTask();
}

} // namespace velk
