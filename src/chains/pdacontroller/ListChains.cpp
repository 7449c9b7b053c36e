#include "chains/pdacontroller/ListChains.h"

#include "service/pdacontroller/PDAServiceClient.h"

namespace velk {

RequestChain::Token ChainLoadLocations::call()
{
    return app.pdaServiceClient().getServiceLocations();
}

RequestChain::Token ChainLoadPMSArticles::call()
{
    return app.pdaServiceClient().getPMSArticles();
}

RequestChain::Token ChainLoadAvailableRoomStatuses::call()
{
    return app.pdaServiceClient().getAvailableRoomStatuses();
}

RequestChain::Token ChainLoadLoggedOnUsers::call()
{
    return app.pdaServiceClient().getUsers();
}

} // namespace velk
