#pragma once

#include "events/EventDispatcher.h"

#include <any>

namespace velk {

/// A facade's request record or last result has been replaced. Both values are of the property's type.
struct PropertyChangeEvent : Event {
    static constexpr QLatin1StringView PROPERTY_CHANGE{"propertyChange"};

    PropertyChangeEvent(const EventDispatcher *source, QString property, std::any oldValue, std::any newValue)
        : Event(PROPERTY_CHANGE), source(source), property(std::move(property)),
          oldValue(std::move(oldValue)), newValue(std::move(newValue))
    {}

    const EventDispatcher *source;
    QString property;
    std::any oldValue;
    std::any newValue;
};

} // namespace velk
