#pragma once

// The records with which screens are opened.

#include "chains/pdacontroller/TaskChains.h"

namespace velk {

/// What a menu tile carries, and hands on to the screen that it opens.
struct TileData {
    QString className; ///< The screen's name in the view registry.
    std::optional<ChainLoadTasks::TaskType> taskType = {};
    QString requiredRights = {}; ///< Comma-separated; the user must hold one of them to see the tile.
};

/// Whose open tasks a task list shows.
struct TaskListData {
    ChainLoadTasks::TaskType taskType = ChainLoadTasks::TASKS_STAFFID;
    QString attendant = {};
    QString attendantId = {};
    QString location = {};
};

/// The task that a details screen shows.
struct TaskDetailsData {
    bool readOnly = true;
    OfServiceRequest data;
};

} // namespace velk
