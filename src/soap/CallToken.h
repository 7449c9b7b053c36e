#pragma once

#include "events/EventDispatcher.h"
#include "soap/EncodingError.h"
#include "soap/ServiceFault.h"
#include "soap/Value.h"

namespace velk {

class CallToken;

/// A call has been answered.
struct ResultEvent : Event {
    static inline const QString RESULT = QStringLiteral("result");

    ResultEvent(Value result, SoapHeaders headers, const CallToken *token)
        : Event(RESULT), result(std::move(result)), headers(std::move(headers)), token(token)
    {}

    Value result; ///< None for a nil reply and for an operation that returns nothing.
    SoapHeaders headers;
    const CallToken *token;
};

/// A call has failed.
struct FaultEvent : Event {
    static inline const QString FAULT = QStringLiteral("fault");

    FaultEvent(ServiceFault fault, const CallToken *token)
        : Event(FAULT), fault(std::move(fault)), token(token)
    {}

    ServiceFault fault;
    const CallToken *token; ///< Null in what listeners, unlike responders, hear of a transport failure.
};

/// The handle of one call. It completes once, never before the operation has returned it: first to its
/// responders, then to its listeners of "result" or "fault". The transport keeps it alive until then.
class CallToken : public EventDispatcher
{
public:
    /// One of the two callbacks will run, unless `context` is destroyed first.
    void addResponder(const QObject *context, std::function<void(const ResultEvent &)> onResult,
                      std::function<void(const FaultEvent &)> onFault);

    void complete(Value result, SoapHeaders headers = {});
    void fail(const ServiceFault &fault);
    /// Fails a call to which no reply came.
    void failInTransport(const ServiceFault &fault);

private:
    void deliver(const Event &toResponders, const Event &toListeners);

    std::unique_ptr<EventDispatcher> m_responders =
        std::make_unique<EventDispatcher>(); ///< Null once complete.
};

} // namespace velk
