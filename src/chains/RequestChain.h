#pragma once

#include "chains/Chain.h"
#include "soap/CallToken.h"

namespace velk {

class BusyBoxClass;

/// The frame of a chain that calls the server: a busy box while it waits, a message box when it has failed,
/// and its completion once that box is closed.
class RequestChain : public Chain
{
public:
    /// Runs the chain. Answers 0, or 1 when a guard has completed it within this call.
    int execute(bool force = false);

protected:
    using Token = std::shared_ptr<CallToken>;

    /// Whether there is nothing to ask the server for.
    virtual bool guard() const { return false; }
    virtual QString busyText() const;
    virtual Token call() = 0;
    virtual void onResult(const Value &reply) = 0;
    virtual void onFault(const ServiceFault &fault);
    /// What a run that does not count as failed changes in the application.
    virtual void onSuccess() {}
    virtual void dispatchCompletion() = 0;

    void send();
    void succeed();
    void fail(const QString &titleKey, const QString &text);
    static QString failureText(const ServiceFault &fault);

    QString failureTitleKey = "error.title";
    bool suppressResultBox = false; ///< Quiet mode: the run never counts as failed, though its error stays.
    std::optional<Error> error;

private:
    void closeBusyBox();

    QPointer<BusyBoxClass> m_busyBox;
};

} // namespace velk
