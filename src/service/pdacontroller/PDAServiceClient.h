#pragma once

#include "service/common/ServiceClient.h"
#include "service/pdacontroller/webservices/GuiPdaControllerService.h"

namespace velk {

/// The client of the task-dispatch service: login, breaks, tasks, pop-up messages and the hotel's lists.
class PDAServiceClient final : public ServiceClient<PDAServiceClient, GuiPdaControllerService>
{
public:
    using ServiceClient::ServiceClient;
};

} // namespace velk
