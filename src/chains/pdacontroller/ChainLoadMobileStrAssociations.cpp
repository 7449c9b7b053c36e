/*
 * Steps one request chain through its phases: each reply or fault before the last phase advances
 * the counter and sends the next call, and only the service types' answer ends the run.
 */
#include "chains/pdacontroller/ChainLoadMobileStrAssociations.h"

#include "service/pdacontroller/PDAServiceClient.h"
#include "service/str/StrServiceClient.h"
#include "util/Constants.h"

namespace velk {

RequestChain::Token ChainLoadMobileStrAssociations::call()
{
    if (m_phase == PHASE_SERVICETYPES)
        return app.appStrClient().getTypes();
    // Indexed by the phase, so the order must match the enum's.
    constexpr std::array properties{Constants::SERVICE_TYPE_COMPLAINTS, Constants::SERVICE_TYPE_REQUESTS,
                                    Constants::SERVICE_TYPE_ENGINEERING};
    return app.pdaServiceClient().getGeneralProperty("ServiceTracking", properties.at(m_phase));
}

void ChainLoadMobileStrAssociations::onResult(const Value &reply)
{
    if (m_phase != PHASE_SERVICETYPES) {
        // Nothing is appended after a fault, so the list has no gaps and entry i belongs to phase
        // i.
        if (!error)
            m_result.properties.append(reply.as<GeneralProperty>());
        nextPhase();
    } else if (error) {
        fail(failureTitleKey, strings().getText("global.some.data.load.failed.from.server"));
    } else {
        m_result.serviceTypes = reply.as<ArrayOf_tns2_IdBean>();
        succeed();
    }
}

void ChainLoadMobileStrAssociations::onFault(const ServiceFault &fault)
{
    if (m_phase == PHASE_SERVICETYPES)
        return RequestChain::onFault(fault);
    error = fault.toError();
    nextPhase();
}

void ChainLoadMobileStrAssociations::nextPhase()
{
    ++m_phase;
    // Calls send(), not execute(), which would open another busy box.
    send();
}

} // namespace velk
