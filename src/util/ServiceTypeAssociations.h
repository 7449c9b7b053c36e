#pragma once

#include "service/common/Records.h"

namespace velk {

/// Which of the server's service types belongs to which work area. An area is named by its server property.
struct ServiceTypeAssociations {
    QList<Ref<GeneralProperty>>
        properties; ///< Complaints, requests, engineering; empty where the server has none.
    Ref<ArrayOf_tns2_IdBean> serviceTypes;

    /// Whether a task of `serviceType` belongs to the area.
    bool isItemForServiceType(const Text &serviceType, const QString &property) const;

    /// -1 when the area has no service type.
    qint64 serviceTypeId(const QString &property) const;
};

} // namespace velk
