#pragma once

#include "renderer/ListPage.h"
#include "util/CachedLists.h"

namespace velk {

/// The page of the services that the server offers for a work area.
class StrServiceSelectTaskItemClass : public velk::ListPage
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto layout = "StrServiceSelectTaskItem";

    enum AssignedToField : char {
        ASSIGNEDTOFIELD_DEPARTMENT,
        ASSIGNEDTOFIELD_SUBDEPARTMENT,
        ASSIGNEDTOFIELD_NAME,
        ASSIGNEDTOFIELD_SERVICETYPE,
        ASSIGNEDTOFIELD_SERVICE,
    };

    StrServiceSelectTaskItemClass();

    QString serviceType; ///< The server property that names the area's service type.

    RowList<ServiceRow> *list() override { return &m_list; }

private:
    void refresh() override;

    RowList<ServiceRow> m_list;
};

} // namespace velk
