#pragma once

#include "events/Error.h"

namespace velk {

/// Why a call failed: an HTTP status, a SOAP Fault, or one of the client's own codes below.
struct ServiceFault {
    /// No connection came about. Nothing was sent.
    static constexpr QLatin1StringView Unreachable{"Transport.Unreachable"};
    /// The secure connection failed, as over a certificate that cannot be trusted. Nothing was sent.
    static constexpr QLatin1StringView Insecure{"Transport.Insecure"};

    // After each of these the request may have been carried out.
    /// The connection broke before the reply came.
    static constexpr QLatin1StringView NoReply{"Transport.NoReply"};
    /// The server kept silent for too long.
    static constexpr QLatin1StringView Timeout{"Transport.Timeout"};
    /// The reply is not one to this call, or is cut off, malformed or too large.
    static constexpr QLatin1StringView Undecodable{"1000"};

    QString code;
    QString text;
    QString detail;

    static ServiceFault forStatus(int httpStatus);
    static ServiceFault undecodable(const QString &reason);

    /// "text (detail)", or the text alone where there is no detail, with the code read as a whole number, 0
    /// when it is none.
    Error toError() const;

    bool operator==(const ServiceFault &) const = default;
};

} // namespace velk
