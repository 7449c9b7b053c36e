#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <future>

namespace velk {

/// An HTTP server on a thread of its own that answers one request with a head and then the same piece
/// again and again, as fast as the client takes them, until the client closes the connection or `limit`
/// bytes are out. The client's event loop may stand still meanwhile.
class StreamingServer
{
public:
    StreamingServer(QByteArray head, QByteArray piece, qint64 limit)
        : m_thread(QThread::create([=, this] { serve(head, piece, limit); }))
    {
        m_thread->start();
        m_port = m_listening.get_future().get();
    }

    ~StreamingServer()
    {
        m_stopping = true;
        start();
        m_thread->wait();
    }

    quint16 port() const { return m_port; }
    QString url() const { return "http://127.0.0.1:" + QString::number(m_port) + "/service"; }

    /// Whether a request has come.
    bool isAsked() const { return m_asked; }

    /// Sends the reply, and comes back once the client has taken nothing of it for a second, or it has ended.
    void stream()
    {
        start();
        m_held.wait(false);
    }

    /// The bytes that the client's side has taken so far.
    qint64 sent() const { return m_sent; }

    /// Whether the client has closed the connection.
    bool isClosed() const { return m_closed; }

private:
    void serve(const QByteArray &head, const QByteArray &piece, qint64 limit)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        m_listening.set_value(server.serverPort());
        std::unique_ptr<QTcpSocket> socket;
        while (!socket && !m_stopping) {
            if (server.waitForNewConnection(100))
                socket.reset(server.nextPendingConnection());
        }
        while (socket && !m_asked && !m_stopping) {
            socket->waitForReadyRead(100);
            m_asked = socket->peek(socket->bytesAvailable()).contains("\r\n\r\n");
        }
        m_streaming.wait(false);

        qint64 written = socket ? socket->write(head) : 0;
        while (socket && !m_stopping && socket->state() == QAbstractSocket::ConnectedState) {
            if (m_sent < limit) {
                if (socket->bytesToWrite() < piece.size())
                    written += socket->write(piece);
                if (!socket->waitForBytesWritten(1000))
                    hold();
            } else {
                hold();
                socket->waitForReadyRead(100); // learns of the end of the connection
            }
            m_sent = written - socket->bytesToWrite();
        }
        m_closed = socket && !m_stopping;
        hold();
    }

    void start()
    {
        m_streaming = true;
        m_streaming.notify_all();
    }

    /// The client takes no more, for now or for good.
    void hold()
    {
        m_held = true;
        m_held.notify_all();
    }

    std::unique_ptr<QThread> m_thread;
    std::promise<quint16> m_listening;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_asked = false;
    std::atomic<bool> m_streaming = false;
    std::atomic<bool> m_held = false;
    std::atomic<qint64> m_sent = 0;
    std::atomic<bool> m_closed = false;
};

} // namespace velk
