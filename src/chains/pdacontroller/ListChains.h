#pragma once

// The chains that load the task-dispatch service's lists for the wizards' pages.

#include "chains/CallChain.h"

namespace velk {

using ChainedLoadLocationsCompleteEvent =
    ReplyEvent<"onChainedLoadLocationsCompleteEvent", ArrayOf_soapenc_string>;
using ChainedLoadPMSArticlesCompleteEvent =
    ReplyEvent<"onChainedLoadPMSArticlesCompleteEvent", ArrayOf_tns2_OfPMSArticle>;
using ChainedLoadAvailableRoomStatusesCompleteEvent =
    ReplyEvent<"onChainedLoadAvailableRoomStatusesCompleteEvent", ArrayOf_soapenc_string>;
using ChainedLoadLoggedOnUsersCompleteEvent =
    ReplyEvent<"onChainedLoadLoggedOnUsersCompleteEvent", ArrayOf_soapenc_string>;

/// Loads the locations, four texts each.
class ChainLoadLocations : public CallChain<ChainedLoadLocationsCompleteEvent>
{
public:
    ChainLoadLocations() { requireAtLeast(2, {"no.locations.found"}); }

    int loadLocations() { return execute(); }

private:
    Token call() override;
};

/// Loads the minibar articles.
class ChainLoadPMSArticles : public CallChain<ChainedLoadPMSArticlesCompleteEvent>
{
public:
    ChainLoadPMSArticles() { requireAtLeast(1, {"global.no.data.found"}); }

    int loadPMSArticles() { return execute(); }

private:
    Token call() override;
};

/// Loads the room statuses by their numbers; one that is not on offer is none.
class ChainLoadAvailableRoomStatuses : public CallChain<ChainedLoadAvailableRoomStatusesCompleteEvent>
{
public:
    ChainLoadAvailableRoomStatuses() { requireAtLeast(1, {"global.no.data.found"}); }

    int loadAvailableRoomStatuses() { return execute(); }

private:
    Token call() override;
};

/// Loads the attendants who are logged on, as pairs of user name and id.
class ChainLoadLoggedOnUsers : public CallChain<ChainedLoadLoggedOnUsersCompleteEvent>
{
public:
    ChainLoadLoggedOnUsers() { requireAtLeast(2, {"global.no.attendants.found"}); }

    int loadLoggedOnUsers() { return execute(); }

private:
    Token call() override;
};

} // namespace velk
