#pragma once

#include "events/Error.h"
#include "util/Localisation.h"

namespace velk {

/// The text of a result box: success, or failure with the error or else the server's status number.
inline QString outcomeText(const std::optional<Error> &error, qint64 status = 0)
{
    Localisation &strings = Localisation::getInstance();
    if (!error && status == 0)
        return strings.getText("admin.common.msg.operationSuccess");
    return strings.getText("admin.common.msg.operationFailure") + "\r\n\r\n"
           + (error ? QString::number(error->code) + ' ' + error->message : QString::number(status));
}

} // namespace velk
