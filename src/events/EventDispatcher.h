#pragma once

#include "events/Event.h"

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace velk {

/// A source of events. Listeners hear those of their type in the order of registration.
///
/// Every listener belongs to a QObject, its context, and falls silent when that is destroyed. During a
/// dispatch a listener may add listeners (they hear the next event), remove listeners (they hear no more)
/// and even destroy the source.
class EventDispatcher
{
public:
    EventDispatcher() = default;
    Q_DISABLE_COPY_MOVE(EventDispatcher)

    /// Calls `listener` for every event of `type` that is an `E`.
    template <std::derived_from<Event> E = Event>
    void addEventListener(const QString &type, const QObject *context,
                          std::invocable<const E &> auto listener)
    {
        add(type, context, [listener = std::move(listener)](const Event &event) mutable {
            if (const auto *typed = dynamic_cast<const E *>(&event))
                listener(*typed);
        });
    }

    /// Removes the listeners that `context` added for `type`.
    void removeEventListener(const QString &type, const QObject *context);

    /// Whether `context`, or without one anybody, listens for `type`.
    bool hasEventListener(const QString &type, const QObject *context = nullptr) const;

    void dispatchEvent(const Event &event);

private:
    struct Listener {
        QString type;
        QPointer<const QObject> context;
        std::function<void(const Event &)> call;
    };

    void add(const QString &type, const QObject *context, std::function<void(const Event &)> call);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};

} // namespace velk
