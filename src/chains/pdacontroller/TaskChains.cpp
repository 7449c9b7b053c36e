#include "chains/pdacontroller/TaskChains.h"

#include "service/pdacontroller/PDAServiceClient.h"
#include "soap/EncodingError.h"

namespace velk {

RequestChain::Token ChainLoadTasks::call()
{
    switch (taskType) {
    case TASKS_ATTENDANT:
        return app.pdaServiceClient().getOpenTasksByStaffName(attendantUsername);
    case TASKS_LOCATION:
        return app.pdaServiceClient().getOpenTasksByRoomNr(locationName);
    case TASKS_STAFFID:
        break;
    }
    return app.pdaServiceClient().getOpenTasksByStaff(staffId);
}

RequestChain::Token ChainNewTask::call()
{
    // This operation takes the staff id as text, so the encoder would not notice that there is none.
    if (!staffId)
        throw EncodingError("The staff id is not a number.");
    return app.pdaServiceClient().newServiceTask(QString::number(*staffId), -1, serviceText, serviceLocation,
                                                 serviceDetails);
}

RequestChain::Token ChainChangeTaskStatus::call()
{
    return app.pdaServiceClient().taskStatusEvent2(staffId, taskId, status, date, comment);
}

RequestChain::Token ChainChangeTaskStatus3::call()
{
    return app.pdaServiceClient().taskStatusEvent3(staffId, taskId, status, date, comment, satisfactionId,
                                                   compensationId);
}

RequestChain::Token ChainLoadPopups::call()
{
    return app.pdaServiceClient().getPopups(staffId);
}

} // namespace velk
