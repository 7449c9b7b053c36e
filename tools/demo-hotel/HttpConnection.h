#pragma once

#include <QHash>
#include <QObject>

#include <optional>

class QTcpSocket;

namespace velk::demo {

/// One HTTP request, with the names of its headers in lower case.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

/// One HTTP response, whose body is XML.
struct HttpResponse {
    enum Status { Ok = 200, Unauthorized = 401, ServerError = 500 };

    Status status = Ok;
    QByteArray body = {};
};

/// Just enough HTTP/1.1 for SOAP on one kept-alive connection. It lives as long as its socket is open.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    explicit HttpConnection(QTcpSocket *socket);

    void respond(const HttpResponse &response);
    void hangUp();

signals:
    void requested(const velk::demo::HttpRequest &request);

private:
    std::optional<HttpRequest> takeRequest();

    QTcpSocket *m_socket;
    QByteArray m_unread;
    bool m_closeAfterResponse = false;
};

} // namespace velk::demo
