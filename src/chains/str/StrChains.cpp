#include "chains/str/StrChains.h"

#include "service/str/StrServiceClient.h"

namespace velk {

RequestChain::Token ChainLoadCompensations::call()
{
    return app.appStrClient().getServiceRequestCompensations();
}

RequestChain::Token ChainLoadSatisfactions::call()
{
    return app.appStrClient().getServiceRequestSatisfactions();
}

RequestChain::Token ChainLoadServiceOptions::call()
{
    return app.appStrClient().getAssignedToFieldOptions(assignedToField, departmentId, subDepartmentId,
                                                        staffId, serviceTypeId, serviceId);
}

} // namespace velk
