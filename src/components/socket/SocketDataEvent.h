#pragma once

#include "events/Error.h"
#include "events/Event.h"

#include <optional>

namespace velk {

/// One chunk of data that the server pushed.
struct SocketDataEvent : Event {
    static inline const QString EVENT_DATA = QStringLiteral("onSocketDataEvent");

    /// What a chunk with a known code says.
    struct Result {
        int code = 0;
        std::optional<QString> text = {}; ///< For a web address: the whole chunk, its code byte included.

        bool operator==(const Result &) const = default;
    };

    explicit SocketDataEvent(QString type, std::optional<Error> error = {}, std::optional<Result> result = {})
        : Event(std::move(type)), error(std::move(error)), result(std::move(result))
    {}

    std::optional<Error> error;   ///< Why the chunk could not be read.
    std::optional<Result> result; ///< None after an error, and for a code without a meaning.
};

} // namespace velk
