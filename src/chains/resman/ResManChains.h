#pragma once

// The chains of the resource-management service. None tests its reply: the caller judges it.

#include "chains/CallChain.h"

namespace velk {

using ChainedGetUserCompleteEvent = ReplyEvent<"onChainedGetUserCompleteEvent", OfUser>;
using ChainedGetOfRoomCompleteEvent = ReplyEvent<"onChainedGetOfRoomCompleteEvent", OfRoom>;
using ChainedSetRoomStateCompleteEvent = ReplyEvent<"onChainedSetRoomStateCompleteEvent", Status>;
using ChainedGetOccupationsByRoomIdCompleteEvent =
    ReplyEvent<"onChainedGetOccupationsByRoomIdCompleteEvent", ArrayOf_tns2_OfOccupation>;
using ChainedPostConsumption2CompleteEvent = ReplyEvent<"onChainedPostConsumption2CompleteEvent", Status>;

/// Loads a user with their rights.
class ChainGetUser : public CallChain<ChainedGetUserCompleteEvent>
{
public:
    Long userId;

    int getUser() { return execute(); }

private:
    Token call() override;
};

/// Loads a room.
class ChainGetOfRoom : public CallChain<ChainedGetOfRoomCompleteEvent>
{
public:
    Text roomId;

    int getOfRoom() { return execute(); }

private:
    Token call() override;
};

/// Sets a room's status.
class ChainSetRoomState : public CallChain<ChainedSetRoomStateCompleteEvent>
{
public:
    Long staffId;
    Text roomNumber;
    int statusCode = 0;

    int setRoomState() { return execute(); }

private:
    Token call() override;
};

/// Loads who stays in a room.
class ChainGetOccupationsByRoomId : public CallChain<ChainedGetOccupationsByRoomIdCompleteEvent>
{
public:
    Text roomId;

    int getOccupationsByRoomId() { return execute(); }

private:
    Token call() override;
};

/// Charges a minibar article to a room or, given a guest number and a reservation, to one of its guests.
class ChainPostConsumption2 : public CallChain<ChainedPostConsumption2CompleteEvent>
{
public:
    Long staffId;
    Text roomNumber;
    Text productNumber;
    int productAmount = 0;
    double totalCharge = 0;
    Text guestNumber;
    Text reservationNumber;

    int postConsumption2() { return execute(); }

private:
    Token call() override;
};

} // namespace velk
