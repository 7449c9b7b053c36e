#include "soap/CallToken.h"

namespace velk {

void CallToken::addResponder(const QObject *context, std::function<void(const ResultEvent &)> onResult,
                             std::function<void(const FaultEvent &)> onFault)
{
    if (!m_responders)
        return;
    m_responders->addEventListener<ResultEvent>(ResultEvent::RESULT, context, std::move(onResult));
    m_responders->addEventListener<FaultEvent>(FaultEvent::FAULT, context, std::move(onFault));
}

void CallToken::complete(Value result, SoapHeaders headers)
{
    const ResultEvent event(std::move(result), std::move(headers), this);
    deliver(event, event);
}

void CallToken::fail(const ServiceFault &fault)
{
    const FaultEvent event(fault, this);
    deliver(event, event);
}

void CallToken::failInTransport(const ServiceFault &fault)
{
    deliver(FaultEvent(fault, this), FaultEvent(fault, nullptr));
}

void CallToken::deliver(const Event &toResponders, const Event &toListeners)
{
    if (const auto responders = std::move(m_responders)) {
        responders->dispatchEvent(toResponders);
        dispatchEvent(toListeners);
    }
}

} // namespace velk
