/*
 * Wraps both periods in one event and dispatches it synchronously, before the call returns.
 */
#include "events/dispatcher/RefreshDataTimerEventDispatcher.h"

namespace velk {

void RefreshDataTimerEventDispatcher::notifyObservers(std::optional<double> oldValue,
                                                      std::optional<double> newValue)
{
    dispatchEvent(RefreshDataTimerEvent(oldValue, newValue));
}

} // namespace velk
