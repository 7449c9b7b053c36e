/*
 * Accepts plain or TLS connections, gathers what arrives into whole requests and queues them for
 * the test. take() hands them out in order of arrival, and answer() replies on the socket that a
 * request came from. Set `tls` before the client connects, since it is read as the connection
 * comes in.
 */
#pragma once

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

namespace velk {

/// An HTTP server that notes every request and leaves the answer, down to the bytes, to the test.
class LoopbackServer : public QTcpServer
{
public:
    struct Request {
        QPointer<QTcpSocket> socket;
        QByteArray head;
        QByteArray body;

        QByteArray header(const QByteArray &name) const
        {
            // Names match in any case and the first match wins. Trimming drops the carriage return
            // that the split leaves.
            for (const QByteArray &line : head.split('\n')) {
                if (line.toLower().startsWith(name.toLower() + ':'))
                    return line.sliced(name.size() + 1).trimmed();
            }
            return {};
        }

        void answer(const QByteArray &content, int status = 200, const QByteArray &moreHeaders = {}) const
        {
            socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + moreHeaders
                          + "Content-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
        }
    };

    LoopbackServer() { listen(QHostAddress::LocalHost); }

    /// Waits for the first request that has not been taken yet.
    Request take()
    {
        // Requests stay in the list after being taken; m_taken is the index of the next one.
        if (!QTest::qWaitFor([this] { return requests.size() > m_taken; }, 20'000))
            qFatal("No request arrived");
        return requests.at(m_taken++);
    }

    QList<Request> requests;
    std::optional<QSslConfiguration> tls;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket *socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QIODevice::readyRead, this, [this, socket] { read(socket); });
        // Encryption needs the descriptor, so it starts after that is set.
        if (auto *secure = qobject_cast<QSslSocket *>(socket)) {
            secure->setSslConfiguration(*tls);
            secure->startServerEncryption();
        }
    }

private:
    void read(QTcpSocket *socket)
    {
        // Peeking leaves an incomplete request in the buffer, to be looked at again in full when
        // more arrives.
        const QByteArray arrived = socket->peek(socket->bytesAvailable());
        // Without a blank line indexOf gives -1, hence 3 here, which the test below catches.
        const qsizetype headSize = arrived.indexOf("\r\n\r\n") + 4;
        if (headSize < 4)
            return;
        const Request request{socket, arrived.first(headSize), arrived.sliced(headSize)};
        // A missing Content-Length reads as 0, so such a request is complete with its head.
        if (request.body.size() < request.header("Content-Length").toLongLong())
            return;
        socket->skip(arrived.size());
        requests << request;
    }

    qsizetype m_taken = 0;
};

} // namespace velk
