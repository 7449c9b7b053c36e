#pragma once

#include "events/Event.h"
#include "soap/Value.h"

namespace velk {

/// The base of an operation's result event, which its facade dispatches for every result.
template <class Result>
struct TypedResultEvent : Event {
    using Event::Event;

    Result result{};
    SoapHeaders headers;
};

} // namespace velk
