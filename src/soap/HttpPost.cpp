#include "soap/HttpPost.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace velk {
namespace {

using namespace Qt::StringLiterals;

/// A request body that can be read once. When a connection closes before the reply, Qt sends the request
/// again if it can rewind the body, and a guest would be charged twice.
class OneWayBody : public QIODevice
{
public:
    explicit OneWayBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    /// Whether any of it has been taken for sending.
    bool isTouched() const { return m_position > 0; }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_position; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (bytesAvailable() == 0)
            return -1;
        const qint64 size = std::min(maxSize, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_position, size, data);
        m_position += size;
        return size;
    }

    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};

ServiceFault unreachable(const QString &detail)
{
    return {ServiceFault::Unreachable, u"The server cannot be reached. Nothing was sent."_s, detail};
}

bool isIdle(const QNetworkAccessManager *network)
{
    return std::ranges::none_of(network->children(), [](const QObject *child) {
        const auto *reply = qobject_cast<const QNetworkReply *>(child);
        return reply && reply->isRunning();
    });
}

/// One request on its way.
class Exchange : public QObject
{
public:
    Exchange(HttpPost *owner, QNetworkReply *reply, const OneWayBody *body, HttpPost::OnReply onReply,
             HttpPost::OnFailure onFailure)
        : m_owner(owner), m_limits(owner->limits), m_reply(reply), m_body(body),
          m_onReply(std::move(onReply)), m_onFailure(std::move(onFailure))
    {
        m_silence.setTimerType(Qt::PreciseTimer);
        m_silence.start(m_limits.silence);
        connect(&m_silence, &QTimer::timeout, this, &Exchange::giveUp);
        connect(reply, &QNetworkReply::metaDataChanged, this, &Exchange::begin);
        connect(reply, &QNetworkReply::readyRead, this, &Exchange::receive);
        connect(reply, &QNetworkReply::finished, this, &Exchange::finish);
        // The network layer reads ahead of the event loop as far as the reply's buffer lets it. Qt passes a
        // size to the network thread only once the request is there, from the next turn of this loop on:
        // one set now would hold back the reply and not the reading.
        QMetaObject::invokeMethod(
            reply, [reply] { reply->setReadBufferSize(ReadAhead); }, Qt::QueuedConnection);
    }

private:
    static constexpr qint64 ReadAhead = 64 << 10;
    static constexpr qint64 LargeBody = 1 << 20;

    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void begin()
    {
        if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_limits.bodySize)
            deliver(true);
        else
            moving();
    }

    void receive()
    {
        const qint64 size = m_reply->bytesAvailable();
        if (m_received.size() + size > m_limits.bodySize) {
            deliver(true);
            return;
        }
        // Grown step by step, a large body would be copied, and held twice for a moment.
        if (m_received.size() + size > LargeBody && m_received.capacity() < m_limits.bodySize)
            m_received.reserve(m_limits.bodySize);
        m_received += m_reply->readAll();
        m_unproven += size;
        if (m_unproven >= m_limits.progress)
            moving();
    }

    /// The head, or the least progress since the reply last moved, has come: the time starts anew.
    void moving()
    {
        m_unproven = 0;
        m_silence.start();
    }

    void finish()
    {
        const QString cause = m_reply->errorString();
        if (status() >= 200) {
            deliver();
        } else if (m_body->isTouched()) {
            // Qt's words for its refusal to repeat a request would only mislead.
            const bool closed = m_reply->error() == QNetworkReply::ContentReSendError;
            fail(
                {ServiceFault::NoReply,
                 u"The connection broke before the server answered. The request may have been carried out."_s,
                 closed ? u"Connection closed"_s : cause});
        } else if (m_reply->error() == QNetworkReply::SslHandshakeFailedError) {
            fail({ServiceFault::Insecure,
                  u"No secure connection to the server can be made. Nothing was sent."_s, cause});
        } else {
            fail(unreachable(cause));
        }
    }

    void giveUp()
    {
        if (m_body->isTouched()) {
            fail({ServiceFault::Timeout,
                  u"The server did not answer in time. The request may have been carried out."_s,
                  u"Timed out"_s});
        } else {
            fail(unreachable(u"Timed out"_s));
        }
    }

    void deliver(bool tooLarge = false)
    {
        HttpPost::Reply reply{status(), tooLarge ? QByteArray() : std::move(m_received), tooLarge};
        end(std::bind_front(m_onReply, std::move(reply)));
    }

    void fail(const ServiceFault &fault)
    {
        if (status() > 200)
            deliver(); // the status is the answer, whatever becomes of the body
        else
            end(std::bind_front(m_onFailure, fault));
    }

    void end(std::function<void()> callback)
    {
        m_silence.stop();
        m_reply->disconnect(this);
        m_reply->abort(); // which closes the connection of a reply that has not ended
        m_reply->deleteLater();
        deleteLater();
        // Not from inside the reply's signal: the callback may destroy the owner, and with it the reply.
        QMetaObject::invokeMethod(m_owner, std::move(callback), Qt::QueuedConnection);
    }

    HttpPost *m_owner;
    const HttpPost::Limits m_limits;
    QNetworkReply *m_reply;
    const OneWayBody *m_body;
    HttpPost::OnReply m_onReply;
    HttpPost::OnFailure m_onFailure;
    QTimer m_silence;
    qint64 m_unproven = 0; ///< Bytes since the reply last moved.
    QByteArray m_received;
};

} // namespace

void HttpPost::send(const Request &request, OnReply onReply, OnFailure onFailure)
{
    const QUrl url(request.url, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        const ServiceFault fault = unreachable(u"The server's name or port is not valid"_s);
        QMetaObject::invokeMethod(this, std::function<void()>(std::bind_front(onFailure, fault)),
                                  Qt::QueuedConnection);
        return;
    }

    QNetworkRequest post(url);
    for (const auto &[name, value] : request.headers)
        post.setRawHeader(name, value);
    post.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
    // Left to itself, Qt inflates a compressed body in steps that no read buffer bounds, and a reply that
    // inflates without end never finishes.
    post.setRawHeader("Accept-Encoding", "identity");
    post.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    post.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    post.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    auto *body = new OneWayBody(request.body);
    QNetworkReply *reply = network().post(post, body);
    body->setParent(reply);
    auto *exchange = new Exchange(this, reply, body, std::move(onReply), std::move(onFailure));
    exchange->setParent(&m_exchanges);
}

// Requests that share a manager wait for each other from the seventh on, and when one's connection closes,
// even as the proper end of its reply, Qt fails the next in line. So each gets a manager that is idle.
QNetworkAccessManager &HttpPost::network()
{
    constexpr qsizetype MaxManagers = 32; // each has a thread; any further requests share the last
    if (const auto idle = std::ranges::find_if(m_networks, isIdle); idle != m_networks.end())
        return **idle;
    if (m_networks.size() < MaxManagers)
        m_networks.emplace_back(new QNetworkAccessManager(this))->setProxy(QNetworkProxy::NoProxy);
    return *m_networks.last();
}

} // namespace velk
