#pragma once

#include "demo-hotel/HttpConnection.h"
#include "demo-hotel/services/Service.h"

namespace velk::demo {

/// A request that names an operation of a service and gives it the arguments that it declares.
struct Request {
    const Service &service;
    const Operation &operation;
    QStringList arguments;
};

/// Why a request is not one that the hotel serves.
struct BadRequest {
    QString reason;
};

/// Reads a SOAP request as strictly as a real server does. Throws BadRequest.
Request readRequest(const HttpRequest &http);

} // namespace velk::demo
