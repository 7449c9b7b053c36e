/*
 * Removing a listener clears its record's context, and the next add() sweeps out such records
 * along with those whose object has died. A dispatch walks a copy of the list, but the records are
 * shared, so a removal made meanwhile still takes effect.
 */
#include "events/EventDispatcher.h"

#include <algorithm>

namespace velk {

void EventDispatcher::add(const QString &type, const QObject *context,
                          std::function<void(const Event &)> call)
{
    Q_ASSERT(context);
    std::erase_if(m_listeners, [](const auto &listener) { return listener->context.isNull(); });
    m_listeners.push_back(std::make_shared<Listener>(Listener{type, context, std::move(call)}));
}

void EventDispatcher::removeEventListener(const QString &type, const QObject *context)
{
    for (const auto &listener : m_listeners) {
        if (listener->type == type && listener->context == context)
            listener->context.clear();
    }
}

bool EventDispatcher::hasEventListener(const QString &type, const QObject *context) const
{
    return std::ranges::any_of(m_listeners, [&](const auto &listener) {
        return listener->context && listener->type == type && (!context || listener->context == context);
    });
}

void EventDispatcher::dispatchEvent(const Event &event)
{
    const auto listeners = m_listeners; // a listener may change the list, or destroy it
    for (const auto &listener : listeners) {
        // Tested just before the call, since an earlier listener may have cleared this context or
        // destroyed its object.
        if (listener->context && listener->type == event.type())
            listener->call(event);
    }
}

} // namespace velk
