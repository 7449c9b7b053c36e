#include "chains/resman/ResManChains.h"

#include "service/resman/ResManServiceClient.h"
#include "util/Helper.h"

namespace velk {
namespace {

Long roomIdToSend(const Text &roomId)
{
    return Helper::isEmptyNull(roomId) ? 0 : Helper::toId(roomId);
}

} // namespace

RequestChain::Token ChainGetUser::call()
{
    return app.appResManClient().getUser(userId);
}

RequestChain::Token ChainGetOfRoom::call()
{
    return app.appResManClient().getOfRoom(roomIdToSend(roomId));
}

RequestChain::Token ChainSetRoomState::call()
{
    return app.appResManClient().setRoomState(staffId, "", roomNumber, statusCode);
}

RequestChain::Token ChainGetOccupationsByRoomId::call()
{
    return app.appResManClient().getOccupationsByRoom(roomIdToSend(roomId));
}

RequestChain::Token ChainPostConsumption2::call()
{
    return app.appResManClient().postConsumption2(staffId, "", roomNumber, productNumber, productAmount,
                                                  totalCharge, guestNumber, reservationNumber);
}

} // namespace velk
