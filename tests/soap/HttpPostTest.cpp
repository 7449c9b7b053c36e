/*
 * Tests HttpPost against servers on the loopback interface that answer, fall silent, hang up or
 * send too much. Each request is wrapped in an Outcome, which records what the callbacks were
 * told, so a test can check both the result and that it came only once. Most tests create the
 * Outcome first, then take the request from the server and answer it by hand, and finally await
 * the result. The main rules checked are that a request is not repeated, that time and size are
 * bounded, and that a fault tells whether the request may have been carried out.
 */
#include "soap/HttpPost.h"
#include "support/LoopbackServer.h"
#include "support/StreamingServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSslKey>
#include <QTimer>

#include <deque>

using namespace velk;
using namespace std::chrono_literals;

namespace {

/// Everything that the callbacks of one request were told: "200 body", "200 too large", another status, or a
/// fault's code.
class Outcome
{
public:
    // Both callbacks capture this, so an Outcome must stay at its address until one of them has
    // been called.
    Outcome(HttpPost &http, const QString &url, const QByteArray &body = "charge")
    {
        http.send(
            {url, {{"Content-Type", "text/xml"}}, body},
            [this](const HttpPost::Reply &reply) {
                const QByteArray body = reply.tooLarge ? "too large" : reply.body;
                // Only a reply with status 200 shows its body; for others the number is enough.
                heard << (reply.status == 200 ? "200 " + body : QByteArray::number(reply.status));
            },
            [this](const ServiceFault &failure) {
                heard << failure.code;
                text = failure.text;
            });
    }

    QString await()
    {
        // Waits while the event loop runs, for at most 20 seconds. Joining the entries makes a
        // second callback visible in the comparison, instead of hiding it behind the first.
        return QTest::qWaitFor([this] { return !heard.isEmpty(); }, 20'000) ? heard.join('|') : "nothing";
    }

    QStringList heard;
    QString text;
};

QString urlOf(const LoopbackServer &server, const QString &start = "http://127.0.0.1")
{
    return start + ':' + QString::number(server.serverPort()) + "/service";
}

/// A new self-signed certificate for 127.0.0.1, with its key.
QSslConfiguration selfSigned()
{
    QProcess openssl;
    // With "-keyout -" the key goes to the standard output along with the certificate, so one PEM
    // text holds both, and "-nodes" leaves the key without a passphrase. The certificate names
    // only the IP address, which the test of host names relies on.
    openssl.start("openssl",
                  QString("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout - "
                          "-subj /CN=hotel -addext subjectAltName=IP:127.0.0.1")
                      .split(' '));
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(pem));
    tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
    // This is the server's side: it asks the client for no certificate. The client's own checks
    // are not affected.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace

class HttpPostTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every row, and turns any warning that Qt prints into a failure.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }

    void aRequestReachesTheServerAtMostOnce_data()
    {
        QTest::addColumn<bool>("reused");
        QTest::addColumn<QByteArray>("lastWords");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("expected");

        // The line may carry further headers after a line break, as the redirect does. The length
        // of 4 belongs to "body".
        const auto status = [](const QByteArray &line) -> QByteArray {
            return "HTTP/1.1 " + line + "\r\nContent-Length: 4\r\n\r\nbody";
        };
        // A kept connection that closes without a reply is a common reason for HTTP clients to
        // send a request again, so each ending is tried on a new and on a reused connection.
        for (const bool reused : {false, true}) {
            const auto row = [&](const char *name, const QByteArray &words, bool reset,
                                 const QString &expected) {
                QTest::addRow("%s, %s connection", name, reused ? "reused" : "new")
                    << reused << words << reset << expected;
            };
            row("hangs up", "", false, ServiceFault::NoReply);
            row("aborts", "", true, ServiceFault::NoReply);
            row("stops in the status line", "HTTP/1.", false, ServiceFault::NoReply);
            row("only says to continue", "HTTP/1.1 100 Continue\r\n\r\n", false, ServiceFault::NoReply);
            row("speaks no HTTP", "220 mail ready\r\n", false, ServiceFault::NoReply);
            // Two of the four promised bytes are missing, but the status has arrived. The reply is
            // passed on with what came of the body, not reported as a fault.
            row("stops in the body", status("200 OK").chopped(2), false, "200 bo");
            // Redirects and requests for a password are handed over as plain statuses, since
            // following them would mean sending the request a second time.
            row("redirects", status("307 Moved\r\nLocation: /elsewhere"), false, "307");
            row("asks for a password", status("401 No\r\nWWW-Authenticate: Basic realm=\"x\""), false, "401");
            row("asks for a proxy's password", status("407 No\r\nProxy-Authenticate: Basic"), false, "407");
        }
    }

    void aRequestReachesTheServerAtMostOnce()
    {
        QFETCH(bool, reused);
        QFETCH(QByteArray, lastWords);
        QFETCH(bool, reset);
        QFETCH(QString, expected);
        LoopbackServer server;
        HttpPost http;
        const auto exchangeHello = [&] {
            Outcome hello(http, urlOf(server), "hello");
            const auto request = server.take();
            request.answer("hi");
            QCOMPARE(request.body, "hello");
            QCOMPARE(hello.await(), "200 hi");
        };
        if (reused)
            exchangeHello();

        Outcome outcome(http, urlOf(server));
        const auto request = server.take();
        // Makes sure that a row for a reused connection really reuses the one that carried the
        // first hello. For a new connection this holds by itself.
        QCOMPARE(request.socket, server.requests.first().socket);
        request.socket->write(lastWords);
        // abort() drops the connection at once, while disconnectFromHost() first sends what was
        // written.
        reset ? request.socket->abort() : request.socket->disconnectFromHost();
        QCOMPARE(outcome.await(), expected);
        QCOMPARE(outcome.text.contains("may have been carried out"), expected == ServiceFault::NoReply);

        exchangeHello(); // a repetition would have come before it
        // With a reused connection there are two hellos and the request itself, otherwise one
        // hello less. A repeated request would raise the count.
        QCOMPARE(server.requests.size(), reused ? 3 : 2);
        QCOMPARE(outcome.heard.size(), 1);
    }

    void overlappingRequestsNeitherWaitForNorFailEachOther()
    {
        constexpr int Count = 12;
        LoopbackServer server;
        HttpPost http;
        // A deque does not move its elements when it grows at the end, which keeps the addresses
        // captured by the callbacks valid.
        std::deque<Outcome> outcomes;
        for (int i = 0; i < Count; ++i)
            outcomes.emplace_back(http, urlOf(server), QByteArray::number(i));
        // No request is answered before all have arrived, so a client that queued some behind
        // others would be stuck here until the time runs out.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), Count, 20'000);

        // Without a length, a reply ends with its connection.
        for (const auto &request : std::as_const(server.requests)) {
            request.socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + request.body);
            request.socket->disconnectFromHost();
        }
        for (int i = 0; i < Count; ++i)
            QCOMPARE(outcomes[i].await(), "200 " + QString::number(i));
    }

    void anUnusableAddressFailsLaterAndSaysThatNothingWasSent()
    {
        // Only 127.0.0.1 listens on this port.
        const LoopbackServer server;
        HttpPost http;
        // These are an address where nobody listens, a missing host, a host followed by a blank
        // and a port that is not a number.
        for (const QString &url :
             {urlOf(server, "http://127.0.0.2"), urlOf(server, "http://"), urlOf(server, "http://127.0.0.1 "),
              QString("http://127.0.0.1:port/service")}) {
            Outcome outcome(http, url);
            // Even an address that is plainly wrong is not reported from within send(): the
            // callback comes later, from the event loop, so callers need not expect it before
            // send() returns.
            QVERIFY(outcome.heard.isEmpty());
            QCOMPARE(outcome.await(), ServiceFault::Unreachable);
        }
    }

    void silenceAndSizeAreBounded()
    {
        LoopbackServer server;
        HttpPost http;
        http.limits.bodySize = 1000;
        // The limit itself is still allowed: 1000 bytes arrive whole and 1001 are refused.
        for (const int size : {1001, 1000}) {
            Outcome outcome(http, urlOf(server));
            server.take().answer(QByteArray(size, 'x'));
            QCOMPARE(outcome.await(), size > 1000 ? "200 too large" : "200 " + QString(size, 'x'));
        }
        // A compressed body comes as it is: inflating it would read past the limit.
        const QByteArray deflated = qCompress(QByteArray(100'000, 'x')).sliced(4);
        // qCompress puts four bytes with the length in front of its zlib stream, and sliced(4) has
        // removed them, which leaves what HTTP calls deflate.
        Outcome compressed(http, urlOf(server));
        server.take().answer(deflated, 200, "Content-Encoding: deflate\r\n");
        QCOMPARE(compressed.await(), "200 " + deflated);

        // Checks the defaults, so it has to come before the next lines shorten the silence.
        QCOMPARE(http.limits.silence, 60s);
        QCOMPARE(http.limits.progress, 1024);
        http.limits.silence = 500ms;
        // The server receives this request but never answers it.
        Outcome outcome(http, urlOf(server));
        QCOMPARE(outcome.await(), ServiceFault::Timeout);
        QVERIFY(outcome.text.contains("may have been carried out"));
    }

    void aReplyIsReadNoFurtherThanTheLimit_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("piece");
        const QByteArray piece(64 << 10, 'x');
        // The piece has 64 KiB, that is 65536 bytes or 10000 in hexadecimal, which is the size
        // written before each chunk.
        QTest::newRow("chunks without end")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            << "10000\r\n" + piece + "\r\n";
        QTest::newRow("a length of 10 GB")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10000000000\r\n\r\n") << piece;
    }

    void aReplyIsReadNoFurtherThanTheLimit()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, piece);
        constexpr qint64 Limit = 1 << 20;
        constexpr qint64 Buffers = 64 << 20; // more than Qt and the kernel hold between the server and us
        StreamingServer server(head, piece, Limit + Buffers);
        HttpPost http;
        http.limits.bodySize = Limit;
        Outcome outcome(http, server.url());
        QTRY_VERIFY_WITH_TIMEOUT(server.isAsked(), 20'000);
        server.stream(); // while the event loop stands still, as it does under a long layout
        QCOMPARE(outcome.await(), "200 too large");
        QTRY_VERIFY_WITH_TIMEOUT(server.isClosed(), 20'000);
        // If the client went on reading, the server could send everything. Stopping short of that
        // shows that the client left the rest unread.
        QCOMPARE_LT(server.sent(), Limit + Buffers);
        QCOMPARE(outcome.heard.size(), 1);
    }

    void aReplyThatTricklesEndsAsSilenceDoes_data()
    {
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trickling") << 1 << QString(ServiceFault::Timeout);
        // 30 KiB in pieces of 512 bytes take 60 ticks of 50 ms, about 3 seconds and so longer than
        // the silence of 1 second. A reply may last longer than that as long as it makes enough
        // progress.
        QTest::newRow("slow but steady") << 512 << "200 " + QString(30 << 10, 'x');
    }

    void aReplyThatTricklesEndsAsSilenceDoes()
    {
        QFETCH(int, pieceSize);
        QFETCH(QString, expected);
        constexpr qsizetype Size = 30 << 10;
        LoopbackServer server;
        HttpPost http;
        http.limits.silence = 1s;
        Outcome outcome(http, urlOf(server));
        // The pointer turns null if the socket is deleted, which the timer below checks before it
        // writes.
        const QPointer<QTcpSocket> socket = server.take().socket;
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(Size) + "\r\n\r\n");
        qsizetype written = 0;
        QTimer pieces;
        connect(&pieces, &QTimer::timeout, [&] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState && written < Size)
                written += socket->write(QByteArray(pieceSize, 'x'));
        });
        pieces.start(50ms); // ten times the least progress a second, or a fiftieth of it

        QCOMPARE(outcome.await(), expected);
        QVERIFY(outcome.text.isEmpty() || outcome.text.contains("did not answer in time"));
        // After the fault, the client must also close the connection instead of leaving it to the
        // server to go on.
        if (expected == ServiceFault::Timeout)
            QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QAbstractSocket::UnconnectedState, 20'000);
    }

    void theCertificateAndHostNameAreVerified()
    {
        LoopbackServer server;
        server.tls = selfSigned();
        HttpPost distrustful;
        // The temporary Outcome lives until the end of the whole statement, and so through
        // await().
        QCOMPARE(Outcome(distrustful, urlOf(server, "https://127.0.0.1")).await(), ServiceFault::Insecure);

        QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
        // The default configuration applies to the whole process, so it is put back at the end.
        // The guard copies it before the certificate is added below, and must stay ahead of that
        // line.
        const auto restore = qScopeGuard([trust] { QSslConfiguration::setDefaultConfiguration(trust); });
        trust.addCaCertificate(server.tls->localCertificate());
        QSslConfiguration::setDefaultConfiguration(trust);
        HttpPost http;
        QCOMPARE(Outcome(http, urlOf(server, "https://localhost")).await(), ServiceFault::Insecure);
        // Both attempts failed before any request was sent.
        QVERIFY(server.requests.isEmpty());

        Outcome answered(http, urlOf(server, "https://127.0.0.1"));
        server.take().answer("done");
        QCOMPARE(answered.await(), "200 done");
        Outcome lost(http, urlOf(server, "https://127.0.0.1"));
        server.take().socket->disconnectFromHost();
        // Once the connection is secured, hanging up counts as a missing reply and not as a
        // problem with the certificate.
        QCOMPARE(lost.await(), ServiceFault::NoReply);
        QCOMPARE(server.requests.size(), 2);
    }
};

QTEST_GUILESS_MAIN(HttpPostTest)
#include "HttpPostTest.moc"
