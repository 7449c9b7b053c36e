#pragma once

#include "service/common/ServiceClient.h"
#include "service/str/webservices/AppServiceTrackingService.h"

namespace velk {

/// The client of the service-tracking service: service types and options, satisfactions and compensations.
class StrServiceClient final : public ServiceClient<StrServiceClient, AppServiceTrackingService>
{
public:
    using ServiceClient::ServiceClient;
};

} // namespace velk
