#pragma once

#include "service/common/ServiceClient.h"
#include "service/guiclientcontroller/webservices/GuiClientControllerService.h"

namespace velk {

/// The client of the client-controller service, which has the language files.
class GuiControllerServiceClient final
    : public ServiceClient<GuiControllerServiceClient, GuiClientControllerService>
{
public:
    using ServiceClient::ServiceClient;
};

} // namespace velk
