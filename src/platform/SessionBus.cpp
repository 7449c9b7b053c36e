/*
 * Takes the address variable first, then the runtime directory's socket.
 */
#include "platform/SessionBus.h"

#include <QFile>
#include <QUrl>

namespace velk {

std::optional<QString> sessionBusAddress()
{
    // An empty variable counts as unset, whereas "disabled:" also rules out the socket.
    if (const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"); !address.isEmpty())
        return address == "disabled:" ? std::nullopt : std::optional(address);
    if (const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus"; QFile::exists(socket))
        return "unix:path=" + QString(QUrl::toPercentEncoding(socket, "/"));
    return std::nullopt;
}

} // namespace velk
