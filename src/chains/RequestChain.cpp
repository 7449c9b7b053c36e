#include "chains/RequestChain.h"

#include "components/BusyBoxClass.h"
#include "components/MessageBoxClass.h"
#include "soap/EncodingError.h"

namespace velk {

int RequestChain::execute(bool force)
{
    if (!force && guard()) {
        dispatchCompletion();
        return 1;
    }
    send();
    m_busyBox = &BusyBoxClass::open(busyText());
    return 0;
}

QString RequestChain::busyText() const
{
    return strings().getText("admin.common.msg.loading");
}

void RequestChain::send()
{
    try {
        call()->addResponder(
            this, [this](const ResultEvent &event) { onResult(event.result); },
            [this](const FaultEvent &event) { onFault(strings().translated(event.fault)); });
    } catch (const EncodingError &) {
        // Nothing was sent. The run fails as for a fault, and as late: never inside the step method. The
        // encoder's reason is in English, so the runner reads only their own language's sentence.
        const ServiceFault fault{{}, strings().getText("velk.request.notsent"), {}};
        QMetaObject::invokeMethod(
            this, [this, fault] { onFault(fault); }, Qt::QueuedConnection);
    }
}

void RequestChain::onFault(const ServiceFault &fault)
{
    error = fault.toError();
    fail(failureTitleKey, failureText(fault));
}

QString RequestChain::failureText(const ServiceFault &fault)
{
    return strings().getText("admin.common.msg.operationFailure") + "\r\n\r\n" + fault.text
           + (fault.detail.isEmpty() ? QString() : ' ' + fault.detail);
}

void RequestChain::succeed()
{
    closeBusyBox();
    onSuccess();
    dispatchCompletion();
}

void RequestChain::fail(const QString &titleKey, const QString &text)
{
    if (suppressResultBox)
        return succeed();
    closeBusyBox();
    connect(&MessageBoxClass::open(strings().getText(titleKey), text), &MessageBoxClass::removed, this,
            &RequestChain::dispatchCompletion);
}

void RequestChain::closeBusyBox()
{
    if (m_busyBox) // the back key may have closed it
        m_busyBox->close();
}

} // namespace velk
