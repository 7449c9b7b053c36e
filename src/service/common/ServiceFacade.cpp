#include "service/common/ServiceFacade.h"

#include "service/common/PropertyChangeEvent.h"

namespace velk {

void ServiceFacade::listenTo(CallToken &token, std::function<void(const ResultEvent &)> onResult)
{
    token.addEventListener<ResultEvent>(ResultEvent::RESULT, &m_context, std::move(onResult));
    token.addEventListener<FaultEvent>(FaultEvent::FAULT, &m_context,
                                       std::bind_front(&ServiceFacade::throwFault, this));
}

void ServiceFacade::throwFault(const FaultEvent &event)
{
    dispatchEvent(event);
}

bool ServiceFacade::isObserved() const
{
    return hasEventListener(PropertyChangeEvent::PROPERTY_CHANGE);
}

void ServiceFacade::announce(const char *property, std::any oldValue, std::any newValue)
{
    dispatchEvent(
        PropertyChangeEvent(this, QString::fromLatin1(property), std::move(oldValue), std::move(newValue)));
}

} // namespace velk
