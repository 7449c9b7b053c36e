/*
 * Matches service type names against the property and value pairs of the associations.
 */
#include "util/ServiceTypeAssociations.h"

#include "util/Replies.h"

#include <algorithm>

namespace velk {

bool ServiceTypeAssociations::isItemForServiceType(const Text &serviceType, const QString &property) const
{
    return serviceType && std::ranges::any_of(properties, [&](const Ref<GeneralProperty> &association) {
               return association && association->property == property && association->value == serviceType;
           });
}

qint64 ServiceTypeAssociations::serviceTypeId(const QString &property) const
{
    // The first match in list order wins. A type without a name never matches, even if an
    // association's value is missing too.
    for (const IdBean &type : recordsOf(serviceTypes)) {
        if (isItemForServiceType(type.name, property))
            return type.id;
    }
    return -1;
}

} // namespace velk
