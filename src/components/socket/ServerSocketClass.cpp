#include "components/socket/ServerSocketClass.h"

#include "domain/AppSettings.h"
#include "platform/Device.h"

#include <QHostInfo>
#include <QTcpSocket>

namespace velk {
namespace {

/// How much a peer can make us hold before we know who it is.
constexpr qint64 uncheckedBufferSize = 64 << 10;

bool isServer(const QHostAddress &peer, QList<QHostAddress> serverAddresses)
{
    // A server on this device may send from any of the device's addresses.
    if (std::ranges::any_of(serverAddresses, &QHostAddress::isLoopback)) {
        for (const NetworkInterface &interface : Device::current().networkInterfaces())
            serverAddresses += interface.addresses;
    }
    return std::ranges::any_of(serverAddresses, [&](const QHostAddress &address) {
        return address.isEqual(peer, QHostAddress::ConvertV4MappedToIPv4);
    });
}

std::optional<SocketDataEvent::Result> interpret(const QByteArray &chunk)
{
    switch (const int code = chunk.isEmpty() ? 0 : chunk.front()) {
    case ServerSocketClass::NEWTASKRECEIVED:
    case ServerSocketClass::NEWPOPUPRECEIVED:
        return SocketDataEvent::Result{code};
    case ServerSocketClass::NEWURLTOSHOW:
        return SocketDataEvent::Result{code, QString::fromUtf8(chunk.constData(), chunk.size())};
    default:
        return std::nullopt;
    }
}

} // namespace

ServerSocketClass::ServerSocketClass()
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            clientConnectHandler(socket);
    });
}

bool ServerSocketClass::start()
{
    return m_server.listen(QHostAddress::AnyIPv4, port);
}

void ServerSocketClass::clientConnectHandler(QTcpSocket *socket)
{
    socket->setReadBufferSize(uncheckedBufferSize);
    // The peer's address is taken now: it may have sent its code and left before the name is resolved.
    const auto checkSender = [this, socket, peer = socket->peerAddress()](const QList<QHostAddress> &server) {
        if (isServer(peer, server))
            admit(socket);
        else
            socket->deleteLater();
    };

    const QString &server = AppSettings::current().server;
    if (const QHostAddress address(server); !address.isNull())
        checkSender({address}); // a lookup would wait for the address's name
    else
        QHostInfo::lookupHost(server, socket, [=](const QHostInfo &host) { checkSender(host.addresses()); });
}

void ServerSocketClass::admit(QTcpSocket *socket)
{
    socket->setReadBufferSize(0);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { socketDataHandler(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

    if (socket->state() == QTcpSocket::UnconnectedState)
        socket->deleteLater();
    if (socket->bytesAvailable() > 0)
        socketDataHandler(socket);
}

void ServerSocketClass::socketDataHandler(QTcpSocket *socket)
{
    QByteArray chunk(socket->bytesAvailable(), Qt::Uninitialized);
    if (socket->read(chunk.data(), chunk.size()) == chunk.size())
        dispatchEvent(SocketDataEvent(SocketDataEvent::EVENT_DATA, std::nullopt, interpret(chunk)));
    else
        dispatchEvent(SocketDataEvent(SocketDataEvent::EVENT_DATA, Error{socket->errorString()}));
}

} // namespace velk
