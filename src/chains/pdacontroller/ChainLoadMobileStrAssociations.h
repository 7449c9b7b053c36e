#pragma once

#include "chains/RequestChain.h"

namespace velk {

using ChainedLoadMobileStrAssociationsCompleteEvent =
    CompleteEvent<"onChainedLoadMobileStrAssociationsCompleteEvent", ServiceTypeAssociations>;

/// Loads the three areas' server properties and then the service types, under one busy box.
///
/// All four calls are made whatever fails. The completion carries the last fault's error, and what came
/// before the first.
class ChainLoadMobileStrAssociations : public RequestChain
{
public:
    using Completion = ChainedLoadMobileStrAssociationsCompleteEvent;

    int loadMobileStrAssociations() { return execute(); }

private:
    enum Phase { PHASE_COMPLAINT, PHASE_REQUEST, PHASE_ENGINEERING, PHASE_SERVICETYPES };

    Token call() override;
    void onResult(const Value &reply) override;
    void onFault(const ServiceFault &fault) override;
    void dispatchCompletion() override { complete(Completion(error, m_result)); }
    void nextPhase();

    int m_phase = PHASE_COMPLAINT;
    ServiceTypeAssociations m_result;
};

} // namespace velk
