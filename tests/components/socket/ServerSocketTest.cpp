/*
 * Checks the listener that receives one-byte codes from the server over TCP. Real sockets on
 * loopback addresses play the senders, and Listener collects the events that the socket raises.
 * Who may be heard depends on the server setting and the device's addresses, so tests vary both
 * the setting and the address a sender connects from.
 */
#include "components/socket/ServerSocketClass.h"
#include "domain/AppSettings.h"
#include "platform/Device.h"

#include <QTcpSocket>
#include <QTest>

using namespace velk;
using Result = std::optional<SocketDataEvent::Result>;

namespace {

/// A started listener, with what it has heard.
struct Listener : QObject {
    ServerSocketClass socket;
    QList<Result> heard;

    // Sets the server, starts on a free port and then subscribes. The subscription comes before
    // the event loop runs again, so no chunk is missed.
    explicit Listener(const QString &server)
    {
        AppSettings::current().server = server;
        // Port 0 lets the system choose a free one, which listeningPort() then tells.
        socket.port = 0;
        // Called directly rather than through the macro, a failure is recorded without leaving the
        // constructor early.
        QTest::qVerify(socket.start(), "start()", "", __FILE__, __LINE__);
        socket.addEventListener<SocketDataEvent>(SocketDataEvent::EVENT_DATA, this,
                                                 [this](const auto &event) {
                                                     QVERIFY(!event.error);
                                                     heard += event.result;
                                                 });
    }

    /// Connects and sends without letting the listener run.
    std::unique_ptr<QTcpSocket> push(const QByteArray &chunk, const QString &from = "127.0.0.1") const
    {
        // Binding to another loopback address before connecting makes the peer appear as a
        // different sender.
        auto peer = std::make_unique<QTcpSocket>();
        peer->bind(QHostAddress(from));
        peer->connectToHost(QHostAddress::LocalHost, socket.listeningPort());
        peer->waitForConnected();
        peer->write(chunk);
        peer->waitForBytesWritten();
        return peer;
    }

    // Accepted connections are children of the listener, so the count falls once they are disposed
    // of.
    qsizetype connectionCount() const { return socket.findChildren<QTcpSocket *>().size(); }
};

} // namespace

class ServerSocketTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Device::current().networkInterfaces = [] {
            return QList<NetworkInterface>{{true, true, {QHostAddress("127.0.0.1")}},
                                           {true, false, {QHostAddress("127.0.0.2")}}};
        };
    }

    void everyChunkIsOneEvent()
    {
        Listener listener("localhost");
        const auto peer = listener.push("\x01");
        QTRY_COMPARE(listener.heard, QList<Result>{{{1}}});

        // The first byte decides: 1 followed by 2 is still one event with code 1. Code 3 carries
        // the whole chunk as text, its first byte included. The bytes 0 and 0xff give an event
        // without a result.
        const std::pair<QByteArray, Result> chunks[] = {
            {"\x02", {{2}}},         {"\x01\x02", {{1}}},
            {"\x03", {{3, "\x03"}}}, {"\x03https://hôtel.example", {{3, "\x03https://hôtel.example"}}},
            {QByteArray(1, 0), {}},  {"\xff\x01", {}},
        };
        for (const auto &[chunk, result] : chunks) {
            listener.heard.clear();
            // The next chunk is written only after this one was heard, as TCP could otherwise
            // merge the two into one.
            peer->write(chunk);
            QTRY_COMPARE(listener.heard, QList<Result>{result});
        }
        QCOMPARE(peer->state(), QTcpSocket::ConnectedState);
        // The listener never writes back.
        QCOMPARE(peer->bytesAvailable(), 0);

        peer->close();
        QTRY_COMPARE(listener.connectionCount(), 0);
    }

    void aSenderMayLeaveBeforeItsNameIsResolved()
    {
        Listener listener("LocalHost"); // a spelling that no earlier lookup has cached
        // Each peer is destroyed as soon as it has sent. All twenty codes must still be heard once
        // the listener gets to run, and no connection may stay behind.
        for (int i = 0; i < 20; ++i)
            listener.push("\x01");
        QTRY_COMPARE(listener.heard, QList<Result>(20, {{1}}));
        QTRY_COMPARE(listener.connectionCount(), 0);
    }

    void onlyTheServerIsHeard_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("isHeard");
        const auto row = [](const char *server, const char *sender, bool isHeard) {
            QTest::addRow("%s from %s", server, sender) << server << sender << isHeard;
        };
        row("127.0.0.3", "127.0.0.3", true);
        row("::ffff:127.0.0.3", "127.0.0.3", true);
        row("localhost", "127.0.0.2", true); // the device's own network address
        row("localhost", "127.0.0.3", false);
        row("192.0.2.1", "127.0.0.1", false);
        row("", "127.0.0.1", false);
    }

    void onlyTheServerIsHeard()
    {
        QFETCH(QString, server);
        QFETCH(QString, sender);
        QFETCH(bool, isHeard);
        Listener listener("192.0.2.9");
        AppSettings::current().server = server; // the setting counts as it is when the connection arrives

        const auto peer = listener.push("\x02", sender);
        // The system completes the connection before the listener has judged the sender, so even a
        // stranger is connected at first.
        QCOMPARE(peer->state(), QTcpSocket::ConnectedState);
        // Either outcome ends the wait: a code was heard, or the listener hung up on the sender.
        QTRY_VERIFY(!listener.heard.isEmpty() || peer->state() == QTcpSocket::UnconnectedState);
        QCOMPARE(listener.heard.size(), isHeard ? 1 : 0);
        QCOMPARE(listener.connectionCount(), isHeard ? 1 : 0);
    }

    void aTakenPortFailsTheStart()
    {
        const Listener first("localhost");
        ServerSocketClass second;
        second.port = first.socket.listeningPort();
        QVERIFY(!second.start());
    }
};

QTEST_GUILESS_MAIN(ServerSocketTest)
#include "ServerSocketTest.moc"
