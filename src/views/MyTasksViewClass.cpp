/*
 * Lists the tasks of one work area and opens the picked one. listData() reduces what the view was
 * opened with to one TaskListData, which decides the titles, the request and whether the details
 * can be edited. The reply passes through showTasks(), which keeps the area's tasks, into m_tasks.
 */
#include "views/MyTasksViewClass.h"

#include "renderer/TaskTexts.h"

namespace velk {
namespace {

// Adapts a function on a task record to the Ref that a row holds. It dereferences without a test
// and so relies on showTasks() to keep null tasks out of the rows.
auto text(QString (*of)(const OfServiceRequest &))
{
    return [of](const Ref<OfServiceRequest> &task) { return of(*task); };
}

} // namespace

MyTasksViewClass::MyTasksViewClass()
    : m_tasks{
        {"titleValue", text(TaskTexts::location)},      {"statusValue", text(TaskTexts::status)},
        {"statusTone", text(TaskTexts::statusTone)},    {"descriptionValue", text(TaskTexts::description)},
        {"personValue", text(TaskTexts::initiator)},    {"vipLevelValue", text(TaskTexts::vipLevel)},
        {"assignedToValue", text(TaskTexts::assignee)}, {"date", text(TaskTexts::created)},
    }
{
    connect(&m_tasks, &SelectionList::picked, this, &MyTasksViewClass::openDetails);
}

void MyTasksViewClass::onViewActivate()
{
    const TaskListData data = listData();
    setTitles(data);
    app.notificationManager.cancelNotification(MobileNotifier::NOTIFICATION_CODE_TASK);
    // News can push this view without checking for a login, in which case it shows its titles and
    // requests nothing.
    if (!app.loggedIn)
        return;

    auto &chain = Chain::create<ChainLoadTasks>(this, [this](const auto &event) { showTasks(event.result); });
    chain.taskType = data.taskType;
    chain.staffId = app.staffId();
    chain.attendantUsername = data.attendant;
    chain.locationName = data.location;
    chain.loadTasks();
}

// OtherLocationsViewClass passes a complete TaskListData, while a tile brings at most a task type.
// A view opened with neither, as from a notification, gets the default values.
TaskListData MyTasksViewClass::listData() const
{
    if (const auto *data = viewData<TaskListData>())
        return *data;
    const auto *tile = viewData<TileData>();
    return tile && tile->taskType ? TaskListData{*tile->taskType} : TaskListData{};
}

void MyTasksViewClass::setTitles(const TaskListData &data)
{
    if (data.taskType == ChainLoadTasks::TASKS_STAFFID) {
        m_titleLine = strings().getText(WorkArea::of(m_area).listTitleKey);
        setTitle(m_titleLine);
    } else {
        m_titleLine = strings().getText("stapp.rr.otherlocations.title");
        m_secondLine = data.taskType == ChainLoadTasks::TASKS_ATTENDANT
                           ? strings().getText("pda.w19") + ": " + data.attendant
                           : strings().getText("pda.w41") + ": " + data.location;
        // For an attendant Brown the second line is the text of pda.w19 followed by ": Brown", and
        // the title adds it in brackets to the first line.
        setTitle(m_titleLine + " (" + m_secondLine + ')');
    }
    emit titleLinesChanged();
}

void MyTasksViewClass::showTasks(const Ref<ArrayOf_tns2_OfServiceRequest> &tasks)
{
    if (!tasks)
        return;
    const QString serviceTypeName = WorkArea::of(m_area).serviceType;
    QList<Ref<OfServiceRequest>> kept;
    for (const Ref<OfServiceRequest> &task : *tasks) {
        // The request names no area, so the reply is sorted here, using the associations loaded at
        // login.
        if (task && app.strMobileAssoc.isItemForServiceType(task->serviceType, serviceTypeName))
            kept.append(task);
    }
    m_tasks.setRows(std::move(kept));
}

// The runner's own tasks can be edited and a location's cannot. An attendant's can be edited only
// if that attendant is the logged-in user, and in the complaints area not even then.
bool MyTasksViewClass::detailsReadOnly() const
{
    const TaskListData data = listData();
    if (data.taskType == ChainLoadTasks::TASKS_ATTENDANT && m_area != Area::Complaints)
        return !app.loggedInData || app.loggedInData->staffId != data.attendantId;
    return data.taskType != ChainLoadTasks::TASKS_STAFFID;
}

void MyTasksViewClass::openDetails()
{
    navigator().pushView(WorkArea::of(m_area).detailsLayout,
                         TaskDetailsData{detailsReadOnly(), **m_tasks.selectedItem()});
}

} // namespace velk
