#pragma once

#include "events/Error.h"
#include "events/Event.h"

#include <optional>

namespace velk {

/// The end of a language update.
struct UpdateLanguagesEvent : Event {
    static inline const QString EVENT_DONE = QStringLiteral("onUpdateLanguagesDone");

    explicit UpdateLanguagesEvent(std::optional<Error> error) : Event(EVENT_DONE), error(std::move(error)) {}

    std::optional<Error> error; ///< None when every language was stored.
};

} // namespace velk
