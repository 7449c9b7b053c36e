#pragma once

#include "events/ChainedEvent.h"
#include "soap/Value.h"

#include <algorithm>

namespace velk {

/// A string literal as a template argument.
template <std::size_t size>
struct EventType {
    constexpr EventType(const char (&literal)[size]) { std::copy_n(literal, size, text); }

    char text[size];
};

/// A completion event with its type string and the type of its result.
template <EventType eventType, class ResultType>
struct CompleteEvent : ChainedEvent {
    using Result = ResultType;

    static constexpr const char *EVENT_DONE = eventType.text;

    CompleteEvent(std::optional<Error> error, Result result)
        : ChainedEvent(EVENT_DONE, std::move(error)), result(std::move(result))
    {}

    Result result;
};

/// The completion event of a chain whose result is the server's reply: none after a fault or a failed test.
template <EventType eventType, class ReplyType>
struct ReplyEvent : CompleteEvent<eventType, decltype(Value().as<ReplyType>())> {
    using Reply = ReplyType;
    using ReplyEvent::CompleteEvent::CompleteEvent;
};

/// The reply of an operation that answers with a status number; 0 is success.
using Status = qint64;

} // namespace velk
