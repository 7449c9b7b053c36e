#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The names by which a layout says whose screen it is.
namespace Area {
Q_NAMESPACE
QML_ELEMENT

enum Id { RapidResponse, Engineering, Complaints };
Q_ENUM_NS(Id)
} // namespace Area

/// All that differs between the three areas of tasks, whose screens are otherwise the same.
struct WorkArea {
    /// A screen of the area, and its tile in the area's hub.
    struct Screen {
        const char *className;
        const char *icon;
        const char *labelKey;
    };

    static const WorkArea &of(Area::Id id);

    const char *serviceType; ///< The server property whose value names the area's service type.
    const char *titleKey;
    const char *listTitleKey;
    const char *newTaskTitleKey;
    const char *detailsLayout;
    Screen myTasks;
    Screen newTask;
    Screen otherLocations;
    Screen popups;
};

} // namespace velk
