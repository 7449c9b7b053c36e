/*
 * Builds the title and four tiles of a work area's hub from the area's record whenever the view is
 * activated. Only the first tile carries a task type.
 */
#include "views/HubViewClass.h"

namespace velk {

void HubViewClass::onViewActivate()
{
    const auto tile = [](const WorkArea::Screen &screen,
                         std::optional<ChainLoadTasks::TaskType> taskType = {}) {
        return Tile{screen.icon, screen.labelKey, {screen.className, taskType}};
    };
    const WorkArea &area = WorkArea::of(m_area);
    setTitle(strings().getText(area.titleKey));
    setTiles({tile(area.myTasks, ChainLoadTasks::TASKS_STAFFID), tile(area.newTask),
              tile(area.otherLocations), tile(area.popups)});
}

} // namespace velk
