#pragma once

#include "soap/OperationDescriptor.h"
#include "soap/ServiceFault.h"
#include "soap/Value.h"

namespace velk {

/// What the body of a reply says.
struct Response {
    Value result = {};
    SoapHeaders headers = {};
    std::optional<ServiceFault> fault = {}; ///< Its first SOAP Fault, or why it cannot be decoded.
};

/// Decodes the reply to a call of `operation`. Any bytes at all may be given.
Response decodeResponse(const OperationDescriptor &operation, const QByteArray &body);

} // namespace velk
