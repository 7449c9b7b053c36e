/*
 * Makes the faults that stand for an HTTP status or an unreadable reply, and turns a fault into an
 * Error.
 */
#include "soap/ServiceFault.h"

namespace velk {

using namespace Qt::StringLiterals;

ServiceFault ServiceFault::forStatus(int httpStatus)
{
    const QString number = QString::number(httpStatus);
    // Status 503 gives "503" as both code and text.
    return {number, httpStatus == 401 ? u"Authentication required"_s : number, {}};
}

ServiceFault ServiceFault::undecodable(const QString &reason)
{
    return {Undecodable,
            u"The server's reply cannot be read: %1. The request may have been carried out."_s.arg(reason),
            u"DecodingError"_s};
}

Error ServiceFault::toError() const
{
    // An undecodable reply gives the code 1000, and "Transport.Timeout" gives 0.
    return {detail.isEmpty() ? text : u"%1 (%2)"_s.arg(text, detail), code.toInt()};
}

} // namespace velk
