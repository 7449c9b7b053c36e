#include "chains/pdacontroller/RunnerChains.h"

#include "service/pdacontroller/PDAServiceClient.h"
#include "util/Helper.h"
#include "util/Replies.h"

#include <QCryptographicHash>

namespace velk {

ChainLoginRunner::ChainLoginRunner()
{
    failureTitleKey = "login.failed";
    requireAtLeast(2, {"editplugindb.invalidpassuser", "login.failed"});
}

QString ChainLoginRunner::busyText() const
{
    return strings().getText("login.progress.message");
}

RequestChain::Token ChainLoginRunner::call()
{
    const QString digest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex();
    return app.pdaServiceClient().loginRunner(username, digest,
                                              ipAddress ? ipAddress : Helper::getLocalIpAddress());
}

void ChainLoginRunner::onSuccess()
{
    // The late answer to an abandoned attempt must not replace whoever has logged in since.
    if (app.loggedIn && !hasOwner())
        return;
    app.loggedIn = true;
    ++app.loginCount;
    app.loggedInData = User::setUser(textsOf(result));
}

ChainLogoutRunner::ChainLogoutRunner()
{
    require([](const Result &status) { return status.value_or(0) == 0; },
            {"admin.common.msg.operationFailure", "login.failed"});
}

QString ChainLogoutRunner::busyText() const
{
    return strings().getText("global.action.logout") + "...";
}

RequestChain::Token ChainLogoutRunner::call()
{
    return app.pdaServiceClient().logoffRunner(Helper::toId(staffId));
}

void ChainLogoutRunner::onSuccess()
{
    if (app.loginCount == m_login)
        app.forgetLogin();
}

RequestChain::Token ChainRunnerBreak::call()
{
    return app.pdaServiceClient().runnerBreak(Helper::toId(staffId), onBreak);
}

} // namespace velk
