#pragma once

#include "service/common/ServiceClient.h"
#include "service/resman/webservices/AppResourceManagementService.h"

namespace velk {

/// The client of the resource-management service: users and rights, rooms, occupations and postings.
class ResManServiceClient final : public ServiceClient<ResManServiceClient, AppResourceManagementService>
{
public:
    using ServiceClient::ServiceClient;
};

} // namespace velk
