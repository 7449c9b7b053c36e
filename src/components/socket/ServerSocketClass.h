#pragma once

#include "components/socket/SocketDataEvent.h"
#include "events/EventDispatcher.h"

#include <QTcpServer>

namespace velk {

/// Listens for the server's push codes, and dispatches a SocketDataEvent for every chunk of data.
///
/// Only the server that the settings in force name is heard. Nothing is ever sent.
class ServerSocketClass : public QObject, public EventDispatcher
{
public:
    enum Code { NEWTASKRECEIVED = 1, NEWPOPUPRECEIVED = 2, NEWURLTOSHOW = 3 };

    quint16 port = 53124; ///< Read by start(); 0 takes any free port.

    ServerSocketClass();

    /// Listens on every IPv4 interface. Fails when the port is taken or not allowed.
    [[nodiscard]] bool start();

    /// 0 while not listening.
    quint16 listeningPort() const { return m_server.serverPort(); }

private:
    void clientConnectHandler(QTcpSocket *socket);
    void admit(QTcpSocket *socket);
    void socketDataHandler(QTcpSocket *socket);

    QTcpServer m_server{this};
};

} // namespace velk
