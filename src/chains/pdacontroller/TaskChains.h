#pragma once

// The chains of the runner's task work and messages.

#include "chains/CallChain.h"
#include "platform/Device.h"

namespace velk {

using ChainedLoadTasksCompleteEvent =
    ReplyEvent<"onChainedLoadTasksCompleteEvent", ArrayOf_tns2_OfServiceRequest>;
using ChainedNewTaskCompleteEvent = ReplyEvent<"onChainedNewTaskCompleteEvent", Status>;
using ChainedChangeTaskStatusCompleteEvent = ReplyEvent<"onChainedChangeTaskStatusCompleteEvent", Status>;
using ChainedLoadPopupsCompleteEvent = ReplyEvent<"onChainedLoadPopupsCompleteEvent", ArrayOf_soapenc_string>;

/// Loads the open tasks of a staff member, of an attendant by name, or of a location.
class ChainLoadTasks : public CallChain<ChainedLoadTasksCompleteEvent>
{
public:
    enum TaskType { TASKS_STAFFID, TASKS_ATTENDANT, TASKS_LOCATION };

    TaskType taskType = TASKS_STAFFID;
    Long staffId;
    Text attendantUsername;
    Text locationName;

    int loadTasks() { return execute(); }

private:
    Token call() override;
};

/// Raises a task.
class ChainNewTask : public CallChain<ChainedNewTaskCompleteEvent>
{
public:
    Long staffId;
    Text serviceText;
    Text serviceLocation;
    Text serviceDetails;

    int newTask() { return execute(); }

private:
    Token call() override;
};

/// Moves a task on to its next state.
class ChainChangeTaskStatus : public CallChain<ChainedChangeTaskStatusCompleteEvent>
{
public:
    Long staffId;
    Long taskId;
    int status = 0;
    Text comment;
    QDateTime date = Device::current().now();

    int changeTaskStatus() { return execute(); }

private:
    Token call() override;
};

/// Moves a complaint on, with the guest's satisfaction and compensation; -1 is none.
class ChainChangeTaskStatus3 : public ChainChangeTaskStatus
{
public:
    qint64 satisfactionId = -1;
    qint64 compensationId = -1;

    int changeTaskStatus3() { return execute(); }

private:
    Token call() override;
};

/// Loads the runner's pop-up messages, four texts each.
class ChainLoadPopups : public CallChain<ChainedLoadPopupsCompleteEvent>
{
public:
    ChainLoadPopups() { requireAtLeast(1, {"global.no.popups.found", "information.title"}); }

    Long staffId;

    int loadPopups() { return execute(); }

private:
    Token call() override;
};

} // namespace velk
