#pragma once

#include "chains/CompleteEvent.h"
#include "events/EventDispatcher.h"
#include "util/AppBase.h"
#include "util/LocalisationStrings.h"

namespace velk {

/// One server action: made with create(), given its inputs, started by its step method, and ended by exactly
/// one completion event. A chain keeps itself alive until then, whatever becomes of its owner.
class Chain : public QObject, public EventDispatcher, public LocalisationStrings
{
public:
    /// A chain whose completion calls `onComplete`, if `owner` still exists by then.
    template <std::derived_from<Chain> C>
    static C &create(const QObject *owner, std::invocable<const typename C::Completion &> auto onComplete)
    {
        auto *chain = new C;
        chain->Chain::m_owner = owner;
        chain->template addEventListener<typename C::Completion>(C::Completion::EVENT_DONE, owner,
                                                                 std::move(onComplete));
        return *chain;
    }

protected:
    Chain();

    bool hasOwner() const { return !m_owner.isNull(); }
    void complete(const ChainedEvent &event);

    AppBase &app = AppBase::current();

private:
    QPointer<const QObject> m_owner;
};

} // namespace velk
