#pragma once

// The chains that carry the runner's presence on the server: login, logout and break.

#include "chains/CallChain.h"

namespace velk {

using ChainedLoginRunnerCompleteEvent =
    ReplyEvent<"onChainedLoginRunnerCompleteEvent", ArrayOf_soapenc_string>;
using ChainedLogoutRunnerCompleteEvent = ReplyEvent<"onChainedLogoutRunnerCompleteEvent", Status>;
using ChainedRunnerBreakCompleteEvent = ReplyEvent<"onChainedRunnerBreakCompleteEvent", Status>;

/// Logs the runner in. A refusal is no error: it leaves the application's `loggedIn` as it was.
class ChainLoginRunner : public CallChain<ChainedLoginRunnerCompleteEvent>
{
public:
    ChainLoginRunner();

    Text username;
    QString password; ///< The PIN as typed. Only its digest is sent.
    Text ipAddress;   ///< By default the device's own.

    int loginRunner(bool force = false) { return execute(force); }

private:
    bool guard() const override { return app.loggedIn; }
    QString busyText() const override;
    Token call() override;
    void onSuccess() override;
};

/// What logout and break share: they are for the logged-in runner, and may be quiet.
template <class CompletionEvent>
class LoggedInChain : public CallChain<CompletionEvent>
{
public:
    LoggedInChain() { this->failureTitleKey = "login.failed"; }

    Text staffId = this->app.loggedInData ? this->app.loggedInData->staffId : Text("0");
    using RequestChain::suppressResultBox;

private:
    bool guard() const override { return !this->app.loggedIn; }
};

/// Logs the runner off. In quiet mode the login ends on the device whatever the server answers.
class ChainLogoutRunner : public LoggedInChain<ChainedLogoutRunnerCompleteEvent>
{
public:
    ChainLogoutRunner();

    int logoffRunner(bool force = false) { return execute(force); }

private:
    QString busyText() const override;
    Token call() override;
    void onSuccess() override;

    int m_login = app.loginCount;
};

/// Tells the server that a break starts or ends. Whatever the server answers, short of a fault, is taken as
/// done: the runner must not be left on break for a reply that cannot be read.
class ChainRunnerBreak : public LoggedInChain<ChainedRunnerBreakCompleteEvent>
{
public:
    ChainRunnerBreak() { acceptAnyReply(); }

    bool onBreak = false;

    int runnerBreak(bool force = false) { return execute(force); }

private:
    QString busyText() const override { return RequestChain::busyText() + "..."; }
    Token call() override;
};

} // namespace velk
