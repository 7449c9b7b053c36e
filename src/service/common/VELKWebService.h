#pragma once

#include "soap/CallToken.h"
#include "soap/HttpPost.h"

namespace velk {

struct OperationDescriptor;

/// The transport under every binding: turns a call into one HTTP request, and the reply or its absence
/// into the completion of the call's token. Calls that are pending when it is destroyed never complete.
class VELKWebService
{
public:
    QString endpointURI; ///< Where the next call goes.
    bool useProxy;       ///< A destination was named. Calls go straight to the endpoint all the same.

protected:
    VELKWebService(const Text &destination, const Text &rootURL);
    ~VELKWebService() = default;

    /// Sends a call, with one argument for each part. Throws EncodingError, and then sends nothing.
    void call(const OperationDescriptor &operation, std::span<const Value> arguments,
              std::shared_ptr<CallToken> token);

private:
    struct PendingCall {
        const OperationDescriptor *operation;
        std::shared_ptr<CallToken> token;
    };

    static void setupWebAuthentication(HttpPost::Request &request);
    static void processResult(const PendingCall &call, const HttpPost::Reply &reply);
    static void faultResult(const PendingCall &call, const ServiceFault &failure);

    HttpPost m_http;
};

} // namespace velk
