/*
 * Gathers the bytes of a socket until they hold a whole HTTP request, emits it through requested()
 * and writes back the reply given to respond(). Unread bytes carry over from one arrival to the
 * next, and the request's Connection header decides whether the reply also ends the connection.
 */
#include "demo-hotel/HttpConnection.h"

#include <QTcpSocket>

namespace velk::demo {

namespace {

QByteArray headStart(HttpResponse::Status status)
{
    switch (status) {
    case HttpResponse::Ok:
        return "HTTP/1.1 200 OK\r\n";
    case HttpResponse::Unauthorized:
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"Demo hotel\"\r\n";
    case HttpResponse::ServerError:
        return "HTTP/1.1 500 Internal Server Error\r\n";
    }
    Q_UNREACHABLE();
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket) : QObject(socket), m_socket(socket)
{
    // The socket is this object's parent, so deleting it deletes the connection too.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this] {
        m_unread += m_socket->readAll();
        if (const auto request = takeRequest()) {
            // Set before the signal, as a slot may respond while it is being emitted.
            m_closeAfterResponse = request->headers.value("connection").toLower() == "close";
            emit requested(*request);
        }
    });
}

void HttpConnection::respond(const HttpResponse &response)
{
    if (m_socket->state() != QTcpSocket::ConnectedState)
        return;
    m_socket->write(headStart(response.status) + "Content-Type: text/xml; charset=utf-8\r\nContent-Length: "
                    + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
    // Unlike abort(), this lets the written bytes go out before the socket closes.
    if (m_closeAfterResponse)
        m_socket->disconnectFromHost();
}

void HttpConnection::hangUp()
{
    m_socket->abort();
}

std::optional<HttpRequest> HttpConnection::takeRequest()
{
    const QByteArrayView blankLine = "\r\n\r\n";
    const qsizetype headSize = m_unread.indexOf(blankLine);
    if (headSize < 0)
        return {};

    QByteArrayList lines = m_unread.first(headSize).split('\n');
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    HttpRequest request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }

    // With the blank line at 200 and a Content-Length of 50, the body starts at 204 and the
    // request is whole at 254 bytes. Short of that nothing is removed, and the next arrival parses
    // the head again. Without the header, the body counts as empty.
    const qsizetype bodyStart = headSize + blankLine.size();
    const qsizetype bodySize = request.headers.value("content-length").toUInt();
    if (m_unread.size() < bodyStart + bodySize)
        return {};
    request.body = m_unread.sliced(bodyStart, bodySize);
    m_unread.remove(0, bodyStart + bodySize);
    return request;
}

} // namespace velk::demo
