#include "service/common/VELKWebService.h"

#include "domain/AppSettings.h"
#include "platform/Deployment.h"
#include "soap/RequestEncoder.h"
#include "soap/ResponseDecoder.h"

namespace velk {

using namespace Qt::StringLiterals;

VELKWebService::VELKWebService(const Text &destination, const Text &rootURL)
    : endpointURI(rootURL.value_or(QString())), useProxy(destination.has_value())
{}

void VELKWebService::call(const OperationDescriptor &operation, std::span<const Value> arguments,
                          std::shared_ptr<CallToken> token)
{
    HttpPost::Request request{
        endpointURI,
        {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", OperationDescriptor::SoapAction}},
        encodeRequest(operation, arguments)};
    setupWebAuthentication(request);

    const PendingCall pending{&operation, std::move(token)};
    m_http.send(request, std::bind_front(processResult, pending), std::bind_front(faultResult, pending));
}

void VELKWebService::setupWebAuthentication(HttpPost::Request &request)
{
    const AppSettings &settings = AppSettings::current();
    if (!settings.secureConnection && !settings.forceServicesAuth)
        return;

    const Deployment &deployment = Deployment::current();
    const bool hasOwnAccount = !settings.servicesUsername.isEmpty() && !settings.servicesPassword.isEmpty();
    const QString credentials = hasOwnAccount ? settings.servicesUsername + u':' + settings.servicesPassword
                                              : deployment.serviceUser + u':' + deployment.servicePassword;
    request.headers.append({"Authorization", "Basic " + credentials.toUtf8().toBase64()});
}

void VELKWebService::processResult(const PendingCall &call, const HttpPost::Reply &reply)
{
    if (reply.status != 200) {
        call.token->fail(ServiceFault::forStatus(reply.status));
        return;
    }
    Response response = reply.tooLarge ? Response{.fault = ServiceFault::undecodable(u"it is too large"_s)}
                                       : decodeResponse(*call.operation, reply.body);
    if (response.fault)
        call.token->fail(*response.fault);
    else
        call.token->complete(std::move(response.result), std::move(response.headers));
}

void VELKWebService::faultResult(const PendingCall &call, const ServiceFault &failure)
{
    call.token->failInTransport(failure);
}

} // namespace velk
