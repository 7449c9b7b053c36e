#pragma once

#include "chains/RequestChain.h"

namespace velk {

/// What a chain tells the runner about a reply that fails its result test.
struct NoData {
    const char *textKey = nullptr;
    const char *titleKey = "error.title";
};

/// A chain of a single call, whose reply is its result. A subclass says its inputs, its call and its test.
template <class CompletionEvent>
class CallChain : public RequestChain
{
public:
    using Completion = CompletionEvent;

protected:
    using Result = typename Completion::Result;

    /// Sets the result test. Without one, every reply passes, also an absent one.
    void require(std::function<bool(const Result &)> passes, NoData otherwise)
    {
        m_passes = std::move(passes);
        m_noData = otherwise;
    }

    /// The result test for a list, which an absent list always fails.
    void requireAtLeast(qsizetype size, NoData otherwise)
    {
        require([size](const auto &list) { return list && std::ssize(*list) >= size; }, otherwise);
    }

    /// Takes every reply without a fault, whatever it holds, as success.
    void acceptAnyReply() { m_anyReply = true; }

    void dispatchCompletion() override { complete(Completion(error, result)); }

    Result result;

private:
    void onResult(const Value &value) final
    {
        Result reply = value.as<typename Completion::Reply>();
        // A status that is no number must not pass for an absent one, which reads as success.
        if (std::same_as<typename Completion::Reply, Status> && !reply && !value.isNone() && !m_anyReply)
            return onFault(strings().translated(ServiceFault::undecodable("its status is not a number")));
        if (m_passes && !m_passes(reply))
            return fail(m_noData.titleKey, strings().getText(m_noData.textKey));
        result = std::move(reply);
        succeed();
    }

    std::function<bool(const Result &)> m_passes;
    NoData m_noData;
    bool m_anyReply = false;
};

} // namespace velk
