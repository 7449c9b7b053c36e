/*
 * Gives everyone who calls getInstance() the same listener list, to which notifyObservers()
 * reports a period without comparing old and new.
 */
#pragma once

#include "events/EventDispatcher.h"
#include "events/RefreshDataTimerEvent.h"
#include "events/Singleton.h"

namespace velk {

/// The process-wide source of RefreshDataTimerEvent.
class RefreshDataTimerEventDispatcher : public Singleton<RefreshDataTimerEventDispatcher>,
                                        public EventDispatcher
{
public:
    void notifyObservers(std::optional<double> oldValue, std::optional<double> newValue);
};

} // namespace velk
