#pragma once

#include "events/Error.h"
#include "events/Event.h"

#include <optional>

namespace velk {

/// The base of every request chain's completion event. Test `error` first, and only then the result.
struct ChainedEvent : Event {
    ChainedEvent(QString type, std::optional<Error> error) : Event(std::move(type)), error(std::move(error))
    {}

    std::optional<Error> error;
};

} // namespace velk
