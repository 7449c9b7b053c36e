#pragma once

#include "events/Event.h"

#include <optional>

namespace velk {

/// Announces a newly picked refresh period, in minutes.
struct RefreshDataTimerEvent : Event {
    static inline const QString INTERVAL_CHANGED = QStringLiteral("interval_changed");

    RefreshDataTimerEvent(std::optional<double> oldValue, std::optional<double> newValue)
        : Event(INTERVAL_CHANGED), oldValue(oldValue), newValue(newValue)
    {}

    std::optional<double> oldValue;
    std::optional<double> newValue;
};

} // namespace velk
