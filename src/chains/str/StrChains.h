#pragma once

// The chains of the service-tracking service.

#include "chains/CallChain.h"

namespace velk {

using ChainedLoadCompensationsCompleteEvent =
    ReplyEvent<"onChainedLoadCompensationsCompleteEvent", ArrayOf_tns2_IdBean>;
using ChainedLoadSatisfactionsCompleteEvent =
    ReplyEvent<"onChainedLoadSatisfactionsCompleteEvent", ArrayOf_tns2_IdBean>;
using ChainedLoadServiceOptionsCompleteEvent =
    ReplyEvent<"onChainedLoadServiceOptionsCompleteEvent", ArrayOfArrayOf_tns2_IdBean>;

/// Loads what a complaining guest can be given.
class ChainLoadCompensations : public CallChain<ChainedLoadCompensationsCompleteEvent>
{
public:
    ChainLoadCompensations() { requireAtLeast(0, {"no.locations.found"}); }

    int loadCompensations() { return execute(); }

private:
    Token call() override;
};

/// Loads the grades of a guest's satisfaction.
class ChainLoadSatisfactions : public CallChain<ChainedLoadSatisfactionsCompleteEvent>
{
public:
    ChainLoadSatisfactions() { requireAtLeast(0, {"no.locations.found"}); }

    int loadSatisfactions() { return execute(); }

private:
    Token call() override;
};

/// Loads the options of a task's fields. The list of each field stands at the index of its code.
class ChainLoadServiceOptions : public CallChain<ChainedLoadServiceOptionsCompleteEvent>
{
public:
    ChainLoadServiceOptions() { requireAtLeast(1, {"no.services.found"}); }

    std::optional<QByteArray> assignedToField; ///< One byte for each field code.
    // Filters; -1 is none.
    Long departmentId = -1;
    Long subDepartmentId = -1;
    Long staffId = -1;
    Long serviceTypeId = -1;
    Long serviceId = -1;

    int loadServiceOptions() { return execute(); }

private:
    Token call() override;
};

} // namespace velk
